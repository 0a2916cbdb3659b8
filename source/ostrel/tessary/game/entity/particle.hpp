#ifndef OSTREL_TESSARY_GAME_ENTITY_PARTICLE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_PARTICLE_HPP

#include <string>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

struct particle_type;

// A short-lived sprite such as a drop of blood or a shard: thrown with a
// speed, slowed by friction, pulled by gravity, bouncing off walls and
// fading out at the end of its life. It hurts and blocks nothing and no
// collision query finds it.
class particle : public entity {
public:
    // At pixel (x, y) with a speed in 1/8 pixel per step; `source` is the
    // entity that emitted it, or null.
    particle(const particle_type& type, int x, int y, int dx, int dy, ptr<entity> source);
    // A type name that the table lacks, or an object other than an entity
    // as the source, is a damaged stream.
    explicit particle(deserializer& d);

    void save(serializer& s) const override;
    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    int get_z() const override;
    // A single pixel, drawn centred on the image size of its sprite.
    int get_width() const override { return 1; }
    int get_height() const override { return 1; }
    int get_vis_width() const override;
    int get_vis_height() const override;
    int get_vis_x_offset() const override { return get_vis_width() / 2; }
    int get_vis_y_offset() const override { return get_vis_height() / 2; }
    bool is_collidable() const override { return false; }

    // Kept by the table for the whole run.
    const particle_type* type;
    // 1/8 pixel per step.
    int dx;
    int dy;
    // Steps lived; the sprite's animation frame.
    int age = 0;
    // Kept alive with the particle and saved with it.
    ptr<entity> source;
};

// A particle of the type of that name from "particles.txt" at pixel (x, y)
// with a speed in 1/8 pixel per step; the caller adds it to the game. A name
// that the table lacks raises std::runtime_error "Illegal particle type: '" +
// name + "'".
ptr<entity> create_particle(const std::string& name, int x, int y, int dx, int dy, ptr<entity> source);

}

#endif
