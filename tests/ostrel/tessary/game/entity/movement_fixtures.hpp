#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_MOVEMENT_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_MOVEMENT_FIXTURES_HPP

#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "box_entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/level_fixtures.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"

namespace lantrix_test {

// Cell sides and halves of the bounds grid.
enum : int {
    top = 0x01,
    left = 0x02,
    bottom = 0x04,
    right = 0x08,
    lower_right = 0x10,
    lower_left = 0x20,
    upper_right = 0x40,
    upper_left = 0x80,
    block = 0x0F,
};

// A mover's position (1/8 pixel) and speed after a step.
struct motion {
    int x;
    int y;
    int dx;
    int dy;
    bool operator==(const motion& o) const { return std::tie(x, y, dx, dy) == std::tie(o.x, o.y, o.dx, o.dy); }
};

inline std::ostream& operator<<(std::ostream& out, const motion& m)
{
    return out << '(' << m.x << ", " << m.y << ") speed (" << m.dx << ", " << m.dy << ')';
}

// Rooms of 32-pixel cells (256 subpixels) made current in the recorded
// game, for movers to meet; the objects a test adds leave with it.
class movement_test : public level_test {
protected:
    void TearDown() override
    {
        ostrel::tessary::game::world().level_map = nullptr;
        ostrel::tessary::game::objects().clear();
    }

    // Makes a room of a w by h map current: the bounds and flags of the
    // cells keyed by index x + w * y, the rest 0.
    void enter(const std::map<int, int>& bounds, const std::map<int, int>& flags = {}, int w = 8, int h = 6,
               bool wrap_h = false, bool wrap_v = false)
    {
        static int rooms = 0;
        const std::string name = "movement_" + std::to_string(++rooms);
        add_map(name, "tileset level_tiles\nsize " + std::to_string(w) + " " + std::to_string(h)
                          + "\nbounds" + grid(w, h, bounds) + "flags" + grid(w, h, flags));
        add_area(name, "room r:\n    layer " + name + " primary\n");
        ostrel::tessary::game::world().level = ostrel::tessary::get_level(name + "/r");
        ostrel::tessary::game::world().level->wrap_h = wrap_h;
        ostrel::tessary::game::world().level->wrap_v = wrap_v;
        ostrel::tessary::game::world().level_map = ostrel::tessary::game::world().level->primary_map;
    }

    // A mover whose collision box, in subpixels, starts at (left, top).
    static box_entity mover(int left, int top, int width = 32, int height = 32, int cutoff = 0)
    {
        box_entity e(0, 0);
        e.width = width;
        e.height = height;
        e.cutoff = cutoff;
        e.x = left + 8 * e.get_x_offset();
        e.y = top + 8 * e.get_y_offset();
        e.preupdate();
        return e;
    }
};

}

#endif
