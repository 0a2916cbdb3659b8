#include "ostrel/tessary/game/script_built_ins.hpp"

#include <boost/format.hpp>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/cutscene.hpp"
#include "ostrel/tessary/game/entity/corpse.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/game.hpp"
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

enum built_in_id {
    rand_id = 1,
    abs_id = 2,
    player_has_id = 3,
    set_flag_id = 4,
    create_monster_id = 5,
    story_box_id = 6,
    player_receive_id = 7,
    player_equip_id = 8,
    enter_level_id = 9,
    min_id = 10,
    max_id = 11,
    clear_level_flags_id = 12,
    div_round_id = 13,
    save_game_state_id = 14,
    story_box_menu_id = 15,
    play_cutscene_id = 16,
    end_game_id = 17,
    create_corpse_id = 20,
    create_monster_with_id_id = 21,
    create_item_id = 22,
    player_id = 23,
    player_has_equipped_id = 24,
    open_door_id = 25,
    create_transfer_point_id = 26,
    create_boat_id = 27,
    create_dragon_id = 28,
    pow_id = 29,
    game_frame_id = 30,
    is_current_level_overland_id = 31,
    get_objects_in_id = 32,
    get_objects_id = 33,
    create_flying_transfer_point_id = 34,
    set_overlay_text_id = 35,
    set_room_id = 36,
    buy_menu_id = 37,
    sell_menu_id = 38,
    player_unequip_id = 39,
    log_id = 40,
};

// 32-bit two's complement arithmetic that wraps instead of overflowing.
int wrap(unsigned int n)
{
    return static_cast<int>(n);
}

// The first argument, replaced by each later integer that `wins` over the
// current integer result; objects never win, and an object first stays.
template <typename Wins>
value pick(const std::vector<value>& args, Wins wins)
{
    value result = args[0];
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i].is_int() && result.is_int() && wins(args[i].to_int(), result.to_int()))
            result = args[i];
    return result;
}

// a / b rounded to the nearest integer, halves up: (2a + b) / 2b floored.
int div_round(int a, int b)
{
    const int t = wrap(2u * static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
    const int d = wrap(2u * static_cast<unsigned int>(b));
    // Scripts may divide by anything; a zero divisor is the script's error.
    if (d == 0)
        throw scripting_error("Division by zero in 'div_round'");
    const int q = t / d;
    return (t % d != 0 && (t < 0) != (d < 0)) ? q - 1 : q;
}

// a multiplied b times, wrapping; squaring gives the same product modulo
// 2^32 as b multiplications, without b steps for a large b.
int power(int a, int b)
{
    unsigned int result = 1;
    unsigned int factor = static_cast<unsigned int>(a);
    for (unsigned int e = b > 0 ? static_cast<unsigned int>(b) : 0u; e != 0; e >>= 1) {
        if (e & 1u)
            result *= factor;
        factor *= factor;
    }
    return wrap(result);
}

value object_list(const std::vector<ptr<entity>>& objects)
{
    return value(ptr<object>(new list_object(std::vector<value>(objects.begin(), objects.end()))));
}

std::vector<std::string> texts_from(const std::vector<value>& args, std::size_t first)
{
    std::vector<std::string> texts;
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
    story_box(args[1].to_string(), args[0].to_int(), false, portrait.get());
}

// The optional argument i, or the default when the call leaves it out.
int int_arg(const std::vector<value>& args, std::size_t i, int absent)
{
    return i < args.size() ? args[i].to_int() : absent;
}

int item_arg(const value& v)
{
    return item_name_to_num(v.to_string());
}

value added(const ptr<entity>& e)
{
    game::add_object(e);
    return value(e);
}

void receive(int item, int count)
{
    Inventory& inventory = game::get_inventory();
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
        boost::format line(args[0].to_string());
        for (std::size_t i = 1; i < args.size(); ++i)
            line % args[i].to_string();
        log_error(line.str());
    } catch (const boost::io::format_error& e) {
        throw scripting_error(std::string("Bad format for 'log': ") + e.what());
    }
}

}

value call_script_built_in(int id, const std::vector<value>& args)
{
    switch (id) {
    case rand_id:
        return value(game::rand(args[0].to_int()));
    case abs_id: {
        const int x = args[0].to_int();
        return value(x >= 0 ? x : wrap(0u - static_cast<unsigned int>(x)));
    }
    case player_has_id:
        return value(game::get_inventory().items[item_arg(args[0])].count);
    case set_flag_id:
        game::set_level_flag(args[0].to_int(), true);
        return value(0);
    case story_box_id:
        show_story_box(args);
        return value(0);
    case create_monster_id:
        return added(create_monster(args[0].to_int(), args[1].to_int(), args[2].to_string(), value(int_arg(args, 3, 0))));
    case player_receive_id:
        receive(item_arg(args[0]), int_arg(args, 1, 1));
        return value(0);
    case player_equip_id:
        game::get_inventory().equip(item_arg(args[0]));
        return value(0);
    case enter_level_id:
        game::queue_level(args[0].to_string(), args[1].to_int());
        return value(0);
    case min_id:
        return pick(args, [](int candidate, int current) { return candidate < current; });
    case max_id:
        return pick(args, [](int candidate, int current) { return candidate > current; });
    case clear_level_flags_id:
        game::clear_level_flags(args.empty() ? std::string() : args[0].to_string());
        return value(0);
    case div_round_id:
        return value(div_round(args[0].to_int(), args[1].to_int()));
    case save_game_state_id:
        game::hp = game::mhp;
        game::mp = game::mmp;
        game::save_state_snapshot();
        return value(0);
    case story_box_menu_id:
        return value(story_box_menu(args[1].to_string(), texts_from(args, 2), args[0].to_int(), nullptr));
    case play_cutscene_id:
        play_cutscene(args[0].to_string(), false);
        return value(0);
    case end_game_id:
        game::end();
        return value(0);
    case create_corpse_id:
        return added(ptr<entity>(new Corpse(args[0].to_int(), args[1].to_int(), args[3].to_int(), args[4].to_int(),
                                            TileSequenceId(args[5].to_string(), args[6].to_int(), 0),
                                            args[2].to_int())));
    case create_monster_with_id_id:
        return added(create_monster(args[0].to_int(), args[1].to_int(), args[2].to_int(), args[3].to_string(),
                                    value(int_arg(args, 4, 0))));
    case create_item_id:
        return added(ptr<entity>(new InventoryObject(args[0].to_int(), args[1].to_int(), args[2].to_int(),
                                                     args[3].to_string(), int_arg(args, 4, 1), int_arg(args, 5, 0),
                                                     int_arg(args, 6, 0))));
    case player_id:
        return value(game::get_player());
    case player_has_equipped_id:
        return value(game::get_inventory().items[item_arg(args[0])].equipped ? 1 : 0);
    case open_door_id: {
        // The level has doors 0 to 15 only.
        const int n = args[0].to_int();
        if (n >= 0 && n < 16)
            game::open_door(n);
        else
            log_error("Illegal door number: %d", n);
        return value(0);
    }
    case create_transfer_point_id:
    case create_boat_id:
    case create_dragon_id:
    case create_flying_transfer_point_id:
        return value(0);
    case pow_id:
        return value(power(args[0].to_int(), args[1].to_int()));
    case game_frame_id:
        return value(game::get_frame());
    case is_current_level_overland_id: {
        // Before the first level there is no overland to be on.
        const boost::shared_ptr<Level> level = game::get_level();
        return value(level && level->overland ? 1 : 0);
    }
    case get_objects_in_id:
        return object_list(game::get_collidable_objects_in(args[0].to_int(), args[1].to_int(), args[2].to_int(),
                                                           args[3].to_int()));
    case get_objects_id:
        return object_list(game::get_objects());
    case set_overlay_text_id:
        game::set_overlay_text(args[0].to_string(), args.size() >= 2 ? args[1].to_int() : 100);
        return value(0);
    case set_room_id:
        game::mini_maps.set_room(args[0].to_string(), args[1].to_int());
        return value(0);
    case buy_menu_id:
        buy_menu(game::get_inventory(), texts_from(args, 0));
        return value(0);
    case sell_menu_id:
        return value(sell_menu(game::get_inventory()) ? 1 : 0);
    case player_unequip_id: {
        const int item = item_arg(args[0]);
        Inventory& inventory = game::get_inventory();
        if (inventory.items[item].equipped)
            inventory.unequip(item);
        return value(0);
    }
    case log_id:
        write_log(args);
        return value(0);
    }
    log_error("Invalid id.");
    return value(0);
}

}
