/*
 * Provides an entity whose box size, offsets and movement traits are public fields that a test
 * sets, with each override returning its field. draw_subpixel appends the position it is given to
 * drawn_at, or throws when asked to. place_box converts a wanted pixel corner into the entity's x
 * and y, which are kept in 1/8 pixels.
 */
#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_BOX_ENTITY_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_BOX_ENTITY_HPP

#include <stdexcept>
#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/entity.hpp"

namespace lantrix_test {

// An entity whose box and movement traits a test sets, and which records
// where it was drawn.
class box_entity : public ostrel::tessary::entity {
public:
    box_entity(int x, int y, int flag_id = -1) : entity(x, y, flag_id) {}
    explicit box_entity(ostrel::tessary::deserializer& d) : entity(d) {}

    void draw_subpixel(const ostrel::tessary::game::view&, int x, int y) const override
    {
        // Lets a test check how an error thrown from drawing passes through its caller.
        if (throws_when_drawn)
            throw std::runtime_error("cannot draw");
        drawn_at.push_back({x, y});
    }

    int get_width() const override { return width; }
    int get_height() const override { return height; }
    int get_corner_cutoff() const override { return cutoff; }
    // A negative field falls back to the entity's own offset; per the field comment, half the
    // size.
    int get_x_offset() const override { return x_offset < 0 ? entity::get_x_offset() : x_offset; }
    int get_y_offset() const override { return y_offset < 0 ? entity::get_y_offset() : y_offset; }
    int get_vis_x_offset() const override { return vis_x_offset; }
    int get_vis_y_offset() const override { return vis_y_offset; }
    bool is_wall() const override { return wall; }
    bool is_restricted_to_underwater() const override { return underwater_only; }
    bool is_ceiling_crawler() const override { return ceiling_crawler; }
    bool can_leave() const override { return leaves; }
    bool ignores_obstacles() const override { return ghost; }

    // Places the collision box's top-left corner at pixel (left, top).
    void place_box(int left, int top)
    {
        // Adds the offset back to get the position from the corner, then scales to 1/8 pixels:
        // left 10 with the default offset 16 of a 32-wide box gives x = (10 + 16) * 8 = 208.
        x = (left + get_x_offset()) * 8;
        y = (top + get_y_offset()) * 8;
        // Runs preupdate after the direct write to x and y.
        preupdate();
    }

    int width = 32;
    int height = 32;
    int cutoff = 0;
    // Negative: the default of half the size.
    int x_offset = -1;
    int y_offset = -1;
    int vis_x_offset = 0;
    int vis_y_offset = 0;
    bool wall = false;
    bool underwater_only = false;
    bool ceiling_crawler = false;
    // Defaults to true, unlike the other traits, which all start false.
    bool leaves = true;
    bool ghost = false;
    bool throws_when_drawn = false;

    struct position {
        int x;
        int y;
        // Lets tests compare drawn_at with a vector of expected positions in one EXPECT_EQ.
        bool operator==(const position& o) const { return x == o.x && y == o.y; }
    };
    // Mutable because draw_subpixel is const.
    mutable std::vector<position> drawn_at;
};

}

#endif
