/*
 * Tests the script built-ins that need no created objects. These cover integer arithmetic and its
 * wraparound, min and max given an object, and calls that raise scripting_error. They also cover
 * flags, doors and level switches, the refill done by save_game_state, ending the game, listing
 * objects, the frame, the mini-map room, logging, and a call by an id the context does not know.
 * Each script runs through run_game_script over a fresh game state.
 */
#include "ostrel/tessary/game/script_built_ins.hpp"

#include <gtest/gtest.h>

#include "game_script_run.hpp"
#include "game_state_fixtures.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::make_entity;
using lantrix_test::run_game_script;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

class script_built_ins : public lantrix_test::game_state_test {};

TEST_F(script_built_ins, arithmetic)
{
    // div_round rounds a half toward positive infinity: 5 / 2 gives 3, -5 / 2 gives -2 and -3 / 2
    // gives -1. pow gives 1 for a negative exponent and wraps modulo 2^32, so pow(2, 32) is 0. abs
    // leaves the lowest int unchanged. rand gives 0 for any bound of 1 or less. The creation calls
    // at the end of the table return 0.
    const struct {
        const char* expression;
        int result;
    } rows[] = {
        {"min(3, 1, 2)", 1},           {"max(3, 1, 2)", 3},
        {"min(2, 2)", 2},              {"abs(-7)", 7},
        {"abs(0 - 2147483647 - 1)", -2147483647 - 1},
        {"div_round(5, 2)", 3},        {"div_round(-5, 2)", -2},
        {"div_round(4, 2)", 2},        {"div_round(3, 2)", 2},
        {"div_round(-3, 2)", -1},      {"div_round(7, 3)", 2},
        {"div_round(7, -3)", -2},      {"pow(2, 10)", 1024},
        {"pow(5, 0)", 1},              {"pow(5, -1)", 1},
        {"pow(2, 32)", 0},             {"rand(1)", 0},
        {"rand(0)", 0},                {"rand(-5)", 0},
        {"div_round(2000000000, 1)", -147483648},
        {"pow(-2, 31)", -2147483647 - 1},
        {"pow(3, 2147483647)", -1431655765},
        {"create_transfer_point(1, 2, 3, 4, 5)", 0},
        {"create_flying_transfer_point(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)", 0},
        {"create_boat(1, 2)", 0},      {"create_dragon(1, 2)", 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(run_game_script(std::string("return ") + r.expression + "\n").to_int(), r.result)
            << r.expression;
}

TEST_F(script_built_ins, min_and_max_let_no_object_win)
{
    // The script's player() call returns this entity.
    game::objects().player = make_entity(0, 0);
    // An object passed first comes back from both min and max, while an object passed later is
    // skipped over, as the third call shows.
    EXPECT_EQ(run_game_script("return min(player(), 1)\n").to_object_ptr(), game::objects().player);
    EXPECT_EQ(run_game_script("return max(player(), 1)\n").to_object_ptr(), game::objects().player);
    EXPECT_EQ(run_game_script("return max(1, player(), 5)\n").to_int(), 5);
}

TEST_F(script_built_ins, calls_that_cannot_give_a_result_end_the_script)
{
    // The failing cases are division by zero, division by the lowest int, abs of a list, a format
    // string with too few or too many arguments or a lone "%", and rand with no bound.
    for (const char* call : {"div_round(1, 0)", "div_round(1, 0 - 2147483647 - 1)", "abs(get_objects())",
                             "log(\"%s and %s\", 1)", "log(\"%s\", 1, 2)", "log(\"50%\")", "rand()"})
        EXPECT_THROW(run_game_script(std::string("return ") + call + "\n"), scripting_error) << call;
}

TEST_F(script_built_ins, player_is_0_without_a_game)
{
    // With no player, player() gives the integer 0 rather than an object.
    const value player = run_game_script("return player()\n");
    EXPECT_TRUE(player.is_int());
    EXPECT_EQ(player.to_int(), 0);
}

TEST_F(script_built_ins, flags_doors_and_level_switches)
{
    game::world().level_name = "keep/hall";
    // Only the last enter_level counts: its level and entry point replace those of the earlier
    // call.
    run_game_script("set_flag(24)\nopen_door(3)\nenter_level(\"keep/tower\", 2)\nenter_level(\"keep/cellar\", 5)\n");
    EXPECT_TRUE(game::get_level_flag(24));
    EXPECT_TRUE(game::is_door_open(3));
    EXPECT_EQ(game::world().new_level, "keep/cellar");
    EXPECT_EQ(game::world().new_entry, 5);
    run_game_script("clear_level_flags()\n");
    EXPECT_FALSE(game::get_level_flag(24));
}

TEST_F(script_built_ins, a_door_outside_the_table_is_logged_and_left_alone)
{
    // A door number outside the table is only logged; the script carries on.
    EXPECT_EQ(logged_lines([] { run_game_script("open_door(16)\n"); }), lines{"Illegal door number: 16"});
}

TEST_F(script_built_ins, saving_the_game_state_refills_life_and_mana_and_asks_for_a_snapshot)
{
    // hp and mp are refilled to their maxima, mhp and mmp.
    game::world().hp = 0;
    game::world().mhp = 64;
    game::world().mp = 3;
    game::world().mmp = 32;
    run_game_script("save_game_state()\n");
    EXPECT_EQ(game::world().hp, 64);
    EXPECT_EQ(game::world().mp, 32);
    EXPECT_TRUE(game::world().snapshot_requested);
}

TEST_F(script_built_ins, ending_the_game)
{
    game::objects().player = make_entity(0, 0);
    run_game_script("end_game()\n");
    EXPECT_FALSE(game::is_running());
}

TEST_F(script_built_ins, object_lists)
{
    // Only near lies inside the rectangle from 90,90 to 110,110.
    const auto near = make_entity(100, 100);
    const auto far = make_entity(500, 100);
    game::add_object(near);
    game::add_object(far);
    const value all = run_game_script("return get_objects()\n");
    const value found = run_game_script("return get_objects_in(90, 90, 110, 110)\n");
    const auto items = [](const value& v) {
        return dynamic_cast<const list_object&>(*v.to_object_ptr()).get_items();
    };
    ASSERT_EQ(items(all).size(), 2u);
    // get_objects lists the objects in the order they were added.
    EXPECT_EQ(items(all)[1].to_object_ptr(), far);
    ASSERT_EQ(items(found).size(), 1u);
    EXPECT_EQ(items(found)[0].to_object_ptr(), near);
}

TEST_F(script_built_ins, frame_overland_room_and_log)
{
    game::world().frame = 77;
    EXPECT_EQ(run_game_script("return game_frame()\n").to_int(), 77);
    EXPECT_EQ(run_game_script("return is_current_level_overland()\n").to_int(), 0);
    run_game_script("set_room(\"keep_map\", 3)\n");
    EXPECT_EQ(game::detail::session().mini_maps.current_map, "keep_map");
    EXPECT_EQ(game::detail::session().mini_maps.current_room, 3);
    // The entered rooms of a map are kept as bits, so room 3 sets bit 3 and gives 8.
    EXPECT_EQ(game::detail::session().mini_maps.entered_rooms["keep_map"], 8u);
    EXPECT_EQ(logged_lines([] { run_game_script("log(\"%s has %s\", \"hall\", 4)\n"); }), lines{"hall has 4"});
    // The mini-map state is reset so that later tests do not start with this map.
    game::detail::session().mini_maps = mini_map_data();
}

TEST_F(script_built_ins, an_unknown_id_is_logged_and_gives_0)
{
    GenericExecutionContext context{ptr<object>(), value(0)};
    value result(1);
    // Id 41 is not a known built-in, so the call logs a line and gives 0, replacing the 1 the
    // result held before.
    EXPECT_EQ(logged_lines([&] { result = context.call(41, {}); }), lines{"Invalid id."});
    EXPECT_EQ(result.to_int(), 0);
}

}
