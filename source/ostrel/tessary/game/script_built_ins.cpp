/*
 * Builds the table of built-in functions that game scripts call. Each entry gives a name, the
 * least and greatest number of arguments it takes, and a function from the argument values to a
 * result value. The mmp and mhp entries also have a second function that assigns the value. The
 * functions reach the game through the game:: accessors and the interaction screens, and those
 * with nothing to return give 0. The helpers above the table keep integer arithmetic wrapping and
 * turn errors a script can cause into scripting_error.
 */
#include "ostrel/tessary/game/script_built_ins.hpp"

#include <boost/format.hpp>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/cutscene.hpp"
#include "ostrel/tessary/game/entity/corpse.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/inventory_menus.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/interaction/story_box.hpp"
#include "ostrel/tessary/interaction/tile_set/tile.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace ostrel::tessary {

namespace {

using arguments = std::vector<value>;

// 32-bit two's complement arithmetic that wraps instead of overflowing.
int wrap(unsigned int n)
{
    // The int keeps the low bits of n, so 0x80000000u becomes -2147483648.
    return static_cast<int>(n);
}

// The first argument, replaced by each later integer that `wins` over the
// current integer result; objects never win, and an object first stays.
template <typename Wins>
value pick(const std::vector<value>& args, Wins wins)
{
    // args[0] always exists, because min and max take at least two arguments. For example, min(3,
    // 1, 2) gives 1, and min(obj, 1) keeps obj because its result is not an integer.
    value result = args[0];
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i].is_int() && result.is_int() && wins(args[i].to_int(), result.to_int()))
            result = args[i];
    return result;
}

// a / b rounded to the nearest integer, halves up: (2a + b) / 2b floored.
int div_round(int a, int b)
{
    // Worked in unsigned so the doubling wraps instead of overflowing. For example, div_round(7,
    // 2) gives t 16, d 4 and 4; div_round(-4, 3) gives t -5, d 6, q 0, and the floor step makes it
    // -1.
    const int t = wrap(2u * static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
    const int d = wrap(2u * static_cast<unsigned int>(b));
    // Scripts may divide by anything; a zero divisor is the script's error.
    if (d == 0)
        throw scripting_error("Division by zero in 'div_round'");
    const int q = t / d;
    // C++ division truncates toward zero; when there is a remainder and the signs differ, one is
    // taken off to floor.
    return (t % d != 0 && (t < 0) != (d < 0)) ? q - 1 : q;
}

// a multiplied b times, wrapping; squaring gives the same product modulo
// 2^32 as b multiplications, without b steps for a large b.
int power(int a, int b)
{
    unsigned int result = 1;
    unsigned int factor = static_cast<unsigned int>(a);
    // A negative exponent counts as 0, so the result is 1, as it is for any a with b 0. For
    // example, power(3, 5) multiplies in 3 and then 81 to give 243.
    for (unsigned int e = b > 0 ? static_cast<unsigned int>(b) : 0u; e != 0; e >>= 1) {
        if (e & 1u)
            result *= factor;
        factor *= factor;
    }
    return wrap(result);
}

value object_list(const std::vector<ptr<entity>>& objects)
{
    // Each entity becomes one value in a new list_object, in the order the vector holds them.
    return value(ptr<object>(new list_object(std::vector<value>(objects.begin(), objects.end()))));
}

std::vector<std::string> texts_from(const std::vector<value>& args, std::size_t first)
{
    std::vector<std::string> texts;
    // When first is past the end, the list is empty.
    for (std::size_t i = first; i < args.size(); ++i)
        texts.push_back(args[i].to_string());
    return texts;
}

void show_story_box(const std::vector<value>& args)
{
    // The portrait's tile stays held while the box shows it.
    boost::shared_ptr<Tile> portrait;
    if (args.size() >= 4)
        portrait = get_tile_set(args[2].to_string())->get_tile(args[3].to_int());
    // With fewer than four arguments there is no portrait, and a null tile is passed.
    story_box(args[1].to_string(), args[0].to_int(), false, portrait.get());
}

// The optional argument i, or the default when the call leaves it out.
int int_arg(const std::vector<value>& args, std::size_t i, int absent)
{
    // For example, create_item called with four arguments passes 1, 0 and 0 for the last three.
    return i < args.size() ? args[i].to_int() : absent;
}

int item_arg(const value& v)
{
    // Turns the script's item name into the number that indexes inventory.items.
    return item_name_to_num(v.to_string());
}

value added(const ptr<entity>& e)
{
    // The object joins the game before the script gets its handle.
    game::add_object(e);
    return value(e);
}

void receive(int item, int count)
{
    Inventory& inventory = game::get_inventory();
    // A count equal to the amount just added means the player held none before. For example,
    // holding 0 and receiving 3 equips the item, but holding 2 does not.
    inventory.add(item, count);
    // Only an item the player had none of before is put on.
    if (count > 0 && inventory.items[item].count == count)
        inventory.auto_equip(item);
}

void write_log(const std::vector<value>& args)
{
    // The format comes from game data: a format that does not fit its
    // arguments ends the script, not the program.
    try {
        // boost::format throws format_error types for a bad format string or a wrong number of
        // arguments, either while feeding or in str(); each argument is passed as text.
        boost::format line(args[0].to_string());
        for (std::size_t i = 1; i < args.size(); ++i)
            line % args[i].to_string();
        log_error(line.str());
    } catch (const boost::io::format_error& e) {
        throw scripting_error(std::string("Bad format for 'log': ") + e.what());
    }
}

// The built-ins that only stand in for objects this game has none of.
value nothing(const arguments&)
{
    return value(0);
}

}

// In id order from 1 (id 0 is `arg`).
const std::vector<script_built_in>& game_script_built_ins()
{
    // Built once, on the first call. The ids follow the table order, so inserting or removing a
    // row renumbers every built-in after it.
    static const std::vector<script_built_in> built_ins = {
        {"rand", 1, 1, [](const arguments& args) { return value(game::rand(args[0].to_int())); }},
        {"abs", 1, 1,
         [](const arguments& args) {
             const int x = args[0].to_int();
             // The negation is done in unsigned, so abs(-2147483648) gives -2147483648 back
             // instead of overflowing.
             return value(x >= 0 ? x : wrap(0u - static_cast<unsigned int>(x)));
         }},
        {"player_has", 1, 1,
         [](const arguments& args) { return value(game::get_inventory().items[item_arg(args[0])].count); }},
        {"set_flag", 1, 1,
         [](const arguments& args) {
             game::set_level_flag(args[0].to_int(), true);
             return value(0);
         }},
        {"create_monster", 3, 4,
         [](const arguments& args) {
             // When the fourth argument is left out, 0 is passed as a value.
             return added(
                 create_monster(args[0].to_int(), args[1].to_int(), args[2].to_string(), value(int_arg(args, 3, 0))));
         }},
        {"story_box", 2, 4,
         [](const arguments& args) {
             show_story_box(args);
             return value(0);
         }},
        {"player_receive", 1, 2,
         [](const arguments& args) {
             receive(item_arg(args[0]), int_arg(args, 1, 1));
             return value(0);
         }},
        {"player_equip", 1, 1,
         [](const arguments& args) {
             game::get_inventory().equip(item_arg(args[0]));
             return value(0);
         }},
        {"enter_level", 2, 2,
         [](const arguments& args) {
             game::queue_level(args[0].to_string(), args[1].to_int());
             return value(0);
         }},
        {"min", 2, no_upper_bound,
         [](const arguments& args) { return pick(args, [](int candidate, int current) { return candidate < current; }); }},
        {"max", 2, no_upper_bound,
         [](const arguments& args) { return pick(args, [](int candidate, int current) { return candidate > current; }); }},
        {"clear_level_flags", 0, 1,
         [](const arguments& args) {
             game::clear_level_flags(args.empty() ? std::string() : args[0].to_string());
             return value(0);
         }},
        {"div_round", 2, 2, [](const arguments& args) { return value(div_round(args[0].to_int(), args[1].to_int())); }},
        {"save_game_state", 0, 0,
         [](const arguments&) {
             // The hit points and magic points are filled before the snapshot, so the saved state
             // holds them full.
             game::world().hp = game::world().mhp;
             game::world().mp = game::world().mmp;
             game::save_state_snapshot();
             return value(0);
         }},
        {"story_box_menu", 3, no_upper_bound,
         [](const arguments& args) {
             // Every argument from index 2 on is a choice, so there is at least one; the menu's
             // result becomes the value returned.
             return value(story_box_menu(args[1].to_string(), texts_from(args, 2), args[0].to_int(), nullptr));
         }},
        {"play_cutscene", 1, 1,
         [](const arguments& args) {
             play_cutscene(args[0].to_string(), false);
             return value(0);
         }},
        {"end_game", 0, 0,
         [](const arguments&) {
             game::end();
             return value(0);
         }},
        {"mmp", 0, 0, [](const arguments&) { return value(game::world().mmp); }, [](value v) { return value(game::world().mmp = v.to_int()); }},
        {"mhp", 0, 0, [](const arguments&) { return value(game::world().mhp); }, [](value v) { return value(game::world().mhp = v.to_int()); }},
        {"create_corpse", 7, 7,
         [](const arguments& args) {
             // The third script argument is passed last to Corpse, after the tile sequence built
             // from arguments 5 and 6.
             return added(ptr<entity>(new Corpse(args[0].to_int(), args[1].to_int(), args[3].to_int(), args[4].to_int(),
                                                 TileSequenceId(args[5].to_string(), args[6].to_int(), 0),
                                                 args[2].to_int())));
         }},
        {"create_monster_with_id", 4, 5,
         [](const arguments& args) {
             return added(create_monster(args[0].to_int(), args[1].to_int(), args[2].to_int(), args[3].to_string(),
                                         value(int_arg(args, 4, 0))));
         }},
        {"create_item", 4, 7,
         [](const arguments& args) {
             return added(ptr<entity>(new InventoryObject(args[0].to_int(), args[1].to_int(), args[2].to_int(),
                                                          args[3].to_string(), int_arg(args, 4, 1), int_arg(args, 5, 0),
                                                          int_arg(args, 6, 0))));
         }},
        {"player", 0, 0, [](const arguments&) { return value(game::get_player()); }},
        {"player_has_equipped", 1, 1,
         [](const arguments& args) {
             return value(game::get_inventory().items[item_arg(args[0])].equipped ? 1 : 0);
         }},
        {"open_door", 1, 1,
         [](const arguments& args) {
             // The level has doors 0 to 15 only.
             const int n = args[0].to_int();
             // A number outside 0 to 15 is logged and the script goes on.
             if (n >= 0 && n < 16)
                 game::open_door(n);
             else
                 log_error("Illegal door number: %d", n);
             return value(0);
         }},
        {"create_transfer_point", 5, 11, nothing},
        {"create_boat", 2, 2, nothing},
        {"create_dragon", 2, 2, nothing},
        {"pow", 2, 2, [](const arguments& args) { return value(power(args[0].to_int(), args[1].to_int())); }},
        {"game_frame", 0, 0, [](const arguments&) { return value(game::get_frame()); }},
        {"is_current_level_overland", 0, 0,
         [](const arguments&) {
             // Before the first level there is no overland to be on.
             const boost::shared_ptr<Level> level = game::get_level();
             // Before any level is loaded, get_level is null and the result is 0.
             return value(level && level->overland ? 1 : 0);
         }},
        {"get_objects_in", 4, 4,
         [](const arguments& args) {
             return object_list(game::get_collidable_objects_in(args[0].to_int(), args[1].to_int(), args[2].to_int(),
                                                                args[3].to_int()));
         }},
        {"get_objects", 0, 0, [](const arguments&) { return object_list(game::get_objects()); }},
        {"create_flying_transfer_point", 5, 11, nothing},
        {"set_overlay_text", 1, 2,
         [](const arguments& args) {
             // Without a second argument, 100 is passed.
             game::set_overlay_text(args[0].to_string(), args.size() >= 2 ? args[1].to_int() : 100);
             return value(0);
         }},
        {"set_room", 2, 2,
         [](const arguments& args) {
             game::detail::session().mini_maps.set_room(args[0].to_string(), args[1].to_int());
             return value(0);
         }},
        {"buy_menu", 1, no_upper_bound,
         [](const arguments& args) {
             buy_menu(game::get_inventory(), texts_from(args, 0));
             return value(0);
         }},
        {"sell_menu", 0, 0, [](const arguments&) { return value(sell_menu(game::get_inventory()) ? 1 : 0); }},
        {"player_unequip", 1, 1,
         [](const arguments& args) {
             const int item = item_arg(args[0]);
             Inventory& inventory = game::get_inventory();
             // Unequips only an item that is equipped, so a call for an item not worn does
             // nothing.
             if (inventory.items[item].equipped)
                 inventory.unequip(item);
             return value(0);
         }},
        {"log", 1, no_upper_bound,
         [](const arguments& args) {
             write_log(args);
             return value(0);
         }},
    };
    return built_ins;
}

}
