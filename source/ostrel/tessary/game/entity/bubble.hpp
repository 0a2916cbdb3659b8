#ifndef OSTREL_TESSARY_GAME_ENTITY_BUBBLE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_BUBBLE_HPP

#include "ostrel/tessary/game/entity/entity.hpp"

namespace ostrel::tessary {

// An air bubble that a drowning creature releases: it rises a pixel a step
// and ends when it cannot rise or has left the water.
class Bubble : public entity {
public:
    // At pixel (x, y).
    Bubble(int x, int y) : entity(x, y, -1) {}
    explicit Bubble(deserializer& d) : entity(d) {}

    void draw_subpixel(const game::view& view, int x, int y) const override;
    void update() override;
    int get_z() const override { return 24; }
    int get_width() const override { return 8; }
    int get_height() const override { return 8; }
};

}

#endif
