#ifndef OSTREL_TESSARY_GAME_ENTITY_FROST_PARTICLE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_FROST_PARTICLE_HPP

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary {

// A drifting speck of cold: it slows down, fades out and, when harmful,
// hurts the first creature it touches that stops cold and does not share
// its non-zero alignment.
class frost_particle : public entity {
public:
    frost_particle(int x, int y, int vx, int vy, int life, bool harmful, int alignment);
    explicit frost_particle(deserializer& d);

    void save(serializer& s) const override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    int get_z() const override { return 20; }
    int get_width() const override { return 8; }
    int get_height() const override { return 8; }
    bool is_collidable() const override { return false; }
    int get_alignment() const override { return alignment; }

    // 1/256 pixel per step.
    int vx;
    int vy;
    // Steps left.
    int life;
    bool harmful;
    int alignment;
};

// Adds a frost particle at pixel (x, y) flying in `dir` (0 to 7): with the
// power brought to 1..8, it lives 8 steps per point and starts at 256 (along
// an axis) or 64 to 127 (each part of a diagonal) 1/256 pixels per step per
// point, an axis flight scattered sideways at random.
void fire_frost_particle(int x, int y, int dir, int power, bool harmful, int alignment);

}

#endif
