/*
 * Gives monster handlers their own functions on top of the game's. A fixed table lists each
 * function's name, its number of arguments and a function pointer that takes the run's context and
 * the arguments. The context's call asks the monster compiler whether an id belongs to that table;
 * if not, the id goes to the game's context. Most functions compare the monster with the player,
 * and every call that needs a player throws when there is none. The drawing functions use the
 * context's a, b and view, which are set only for "draw".
 */
#include "ostrel/tessary/game/entity/monster_execution_context.hpp"

#include <stdexcept>

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/monster_compiler.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/util/position_units.hpp"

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
    // An entity that is not a creature counts as facing right.
    const creature* c = dynamic_cast<const creature*>(&e);
    return !c || c->is_facing_right();
}

int subpixels(long long pixels)
{
    // Converted in long long, then brought back to int by clamped_int.
    return clamped_int(pixel_to_subpixel(pixels));
}

}

const std::vector<monster_function>& monster_functions()
{
    using arguments = std::vector<value>;
    static const std::vector<monster_function> functions = {
        {"player_is_below", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             const Monster& monster = run.monster;
             const ptr<entity> p = the_player();
             // 1 when the player's columns overlap the monster's and the player's top lies lower
             // than the monster's top. For example, a monster spanning 100..132 and a player
             // spanning 120..136 overlap.
             return value(p->get_left() < monster.get_right() && p->get_right() > monster.get_left()
                                  && p->get_top() > monster.get_top()
                              ? 1
                              : 0);
         }},
        {"face_player", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             // A player at exactly the same x counts as being to the left, so the facing becomes
             // 0.
             run.monster.facing = the_player()->get_pixel_x() > run.monster.get_pixel_x() ? 1 : 0;
             return value(0);
         }},
        {"horiz_player_dist", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             // In pixels, positive when the player is to the right; a player at 300 and a monster
             // at 250 give 50.
             return value(the_player()->get_pixel_x() - run.monster.get_pixel_x());
         }},
        {"vert_player_dist", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             return value(the_player()->get_pixel_y() - run.monster.get_pixel_y());
         }},
        {"facing_player", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             // Any facing but exactly 1 or 0 faces nobody.
             const bool player_right = the_player()->get_pixel_x() > run.monster.get_pixel_x();
             // A player at the same x counts as being on the left, so facing 0 matches.
             const int facing = run.monster.facing;
             return value((facing == 1 && player_right) || (facing == 0 && !player_right) ? 1 : 0);
         }},
        {"player_facing_self", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             const ptr<entity> p = the_player();
             const bool player_right = p->get_pixel_x() > run.monster.get_pixel_x();
             // The player faces the monster when it stands to the right and faces left, or stands
             // to the left (or at the same x) and faces right.
             return value(player_right != faces_right(*p) ? 1 : 0);
         }},
        {"draw_bar", 5,
         [](MonsterExecutionContext& run, const arguments& args) {
             // The first two arguments are pixel offsets added to the drawing position (run.a,
             // run.b, already in subpixels). The next two are a width and a height in pixels, and
             // the fifth is passed on as an unsigned value. The sums are made in long long before
             // clamping.
             game::draw_subpixel_bar(run.view, clamped_int(run.a + pixel_to_subpixel<long long>(args.at(0).to_int())),
                                     clamped_int(run.b + pixel_to_subpixel<long long>(args.at(1).to_int())),
                                     subpixels(args.at(2).to_int()), subpixels(args.at(3).to_int()),
                                     static_cast<unsigned>(args.at(4).to_int()));
             return value(0);
         }},
        {"draw_thread", 1,
         [](MonsterExecutionContext& run, const arguments& args) {
             // From the row given, taken as the monster's own anchor row, down
             // to the top of the monster as drawn; one pixel left of its
             // middle.
             const Monster& monster = run.monster;
             // Drawing x plus half the drawn width, less one pixel, in subpixels.
             const int x = clamped_int(run.a + pixel_to_subpixel<long long>(monster.get_vis_width() / 2 - 1));
             const int y = subpixels(static_cast<long long>(args.at(0).to_int()) - monster.get_vis_y_offset());
             // Two pixels wide; its height is run.b minus y, so it has no length when the given
             // row lies at or below the drawing row.
             game::draw_subpixel_bar(run.view, x, y, pixel_to_subpixel(2),
                                     clamped_int(static_cast<long long>(run.b) - y), 0x00FFFFFF);
             return value(0);
         }},
        {"there_is_no_inferno", 0,
         [](MonsterExecutionContext&, const arguments&) { return value(is_fire_attack_burning() ? 0 : 1); }},
        {"player_ducking", 0,
         [](MonsterExecutionContext&, const arguments&) { return value(the_player()->get_height() <= 32 ? 1 : 0); }},
        {"intersects_player", 0,
         [](MonsterExecutionContext& run, const arguments&) {
             // Compares the monster's box with the player's box.
             return value(check_collision(run.monster, *the_player()) ? 1 : 0);
         }},
        {"event", 0, [](MonsterExecutionContext& run, const arguments&) { return value(run.a); }},
    };
    return functions;
}

value MonsterExecutionContext::call(int id, const std::vector<value>& args)
{
    // Only ids that the monster compiler added as functions give an entry; all others, the game's
    // names, fall through.
    if (const monster_function* f = monster_compiler().function_of(id))
        return f->call(*this, args);
    return GenericExecutionContext::call(id, args);
}

}
