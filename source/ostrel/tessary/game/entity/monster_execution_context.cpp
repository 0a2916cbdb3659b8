#include "ostrel/tessary/game/entity/monster_execution_context.hpp"

#include <stdexcept>

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/monster_compiler.hpp"

namespace ostrel::tessary {

namespace {

// Handlers run while a game is played; one that runs without a player (a
// monster of a cutscene test) fails as a script error rather than the
// program.
ptr<entity> the_player()
{
    ptr<entity> player = game::get_player();
    if (!player)
        throw std::runtime_error("No player");
    return player;
}

bool faces_right(const entity& e)
{
    const creature* c = dynamic_cast<const creature*>(&e);
    return !c || c->is_facing_right();
}

int subpixels(long long pixels)
{
    return clamped_int(256 * pixels);
}

}

value MonsterExecutionContext::call(int id, const std::vector<value>& args)
{
    const int px = monster.get_pixel_x();
    switch (id) {
    case fn_player_is_below: {
        const ptr<entity> p = the_player();
        return p->get_left() < monster.get_right() && p->get_right() > monster.get_left()
                       && p->get_top() > monster.get_top()
                   ? 1
                   : 0;
    }
    case fn_face_player:
        monster.facing = the_player()->get_pixel_x() > px ? 1 : 0;
        return 0;
    case fn_horiz_player_dist:
        return the_player()->get_pixel_x() - px;
    case fn_vert_player_dist:
        return the_player()->get_pixel_y() - monster.get_pixel_y();
    case fn_facing_player: {
        // Any facing but exactly 1 or 0 faces nobody.
        const bool player_right = the_player()->get_pixel_x() > px;
        return (monster.facing == 1 && player_right) || (monster.facing == 0 && !player_right) ? 1 : 0;
    }
    case fn_player_facing_self: {
        const ptr<entity> p = the_player();
        const bool player_right = p->get_pixel_x() > px;
        return player_right != faces_right(*p) ? 1 : 0;
    }
    case fn_draw_bar:
        game::draw_subpixel_bar(view, clamped_int(a + 256LL * args.at(0).to_int()),
                                clamped_int(b + 256LL * args.at(1).to_int()), subpixels(args.at(2).to_int()),
                                subpixels(args.at(3).to_int()), static_cast<unsigned>(args.at(4).to_int()));
        return 0;
    case fn_draw_thread: {
        // From the row given, taken as the monster's own anchor row, down to
        // the top of the monster as drawn; one pixel left of its middle.
        const int x = clamped_int(a + 256LL * (monster.get_vis_width() / 2 - 1));
        const int y = subpixels(static_cast<long long>(args.at(0).to_int()) - monster.get_vis_y_offset());
        game::draw_subpixel_bar(view, x, y, 512, clamped_int(static_cast<long long>(b) - y), 0x00FFFFFF);
        return 0;
    }
    case fn_there_is_no_inferno:
        return is_fire_attack_burning() ? 0 : 1;
    case fn_player_ducking:
        return the_player()->get_height() <= 32 ? 1 : 0;
    case fn_intersects_player:
        return check_collision(monster, *the_player()) ? 1 : 0;
    case fn_event:
        return a;
    default:
        return GenericExecutionContext::call(id, args);
    }
}

}
