/*
 * Tests a Level's activation and its map codes. activate makes the primary map the world's, shows
 * the area's display name and runs the room's entry script. It returns where to place the player,
 * found from cells whose code fits the entry or, on overland rooms, from the stored
 * overland_player variables. activate_tile runs the area's map-code script for a cell unless the
 * cell's flag is set, with codes from 0xC0 depending on difficulty. run_step_script passes a
 * cell's code, and play_door_sound picks a sound from the door's picture and no_open. The
 * fixture's scripts report through game variables.
 */
#include "ostrel/tessary/game/level/level.hpp"

#include <gtest/gtest.h>

#include "level_fixtures.hpp"
#include "played_sounds.hpp"
#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_area;
using lantrix_test::add_map;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// Rooms over a 5 by 4 map of 32-pixel tiles, and one over 16-pixel tiles,
// in an area of the test's own.
class activating_levels : public lantrix_test::level_test {
protected:
    void SetUp() override
    {
        level_test::SetUp();
        lantrix_test::add_once("level_activation_test", [&] {
            lantrix_test::add_tile_set("small_tiles", 16, 16, {0xFF0000});
            add_map("spawns", "tileset level_tiles\nsize 5 4\n"
                              "code 0    0    0    0    0\n"
                              "     0    0x13 0x05 0x14 0x40\n"
                              "     0x23 0xC5 0x13 0x07 0\n"
                              "     0    0    0    0    0x21\n");
            add_map("one_spawn", "tileset level_tiles\nsize 3 3\ncode 0 0 0 0 0 0 0 0x12 0\n");
            add_map("small_spawn", "tileset small_tiles\nsize 3 3\ncode 0 0 0 0 0 0x13 0 0 0\n");
        });
        area = lantrix_test::test_area("activation");
        add_area(area,
                 "name \"Keep\"\n"
                 "on map_code 0x22: $tx = x\non map_code 0x23:\n    $tx = x\n    $ty = y\n    $tf = flag_id\n"
                 "on map_code 0x85: $hard = flag_id\non map_code 0xC5: $overland_c5 = flag_id\n"
                 "on map_code 0x13: $door_code = x\n"
                 "room doors:\n    layer spawns primary\n    entry 3 left\n"
                 "room entered:\n    layer one_spawn primary\n    on entry: $entered = arg\n"
                 "room small:\n    layer small_spawn primary\n"
                 "room land:\n    layer spawns primary\n    overland\n    on step: $step = arg\n");
    }

    // The area name shown and kept in the world, as activating shows it.
    static void expect_area_shown(const std::string& name)
    {
        const game::world_state& w = game::world();
        // Checks area_name, overlay_text and overlay_text_ticks together, so a failure shows all
        // three.
        EXPECT_EQ(std::make_tuple(w.area_name, w.overlay_text, w.overlay_text_ticks), std::make_tuple(name, name, 100));
    }

    // Built, with its maps loaded, before the test looks at the log.
    boost::shared_ptr<Level> level(const std::string& room) { return get_level(area + "/" + room); }

    std::string area;
};

// The places an activation gives, one line each: "heroine x y dir", or
// "overland x y dir on_dragon" for the overland walker.
lines spawn_lines(const std::vector<Level::spawn_point>& spawns)
{
    lines text;
    for (const Level::spawn_point& s : spawns)
        text.push_back(s.overland ? "overland " + std::to_string(s.x) + " " + std::to_string(s.y) + " "
                                        + std::to_string(s.dir) + " " + std::to_string(s.on_dragon)
                                  : "heroine " + std::to_string(s.x) + " " + std::to_string(s.y) + " "
                                        + std::to_string(s.dir));
    return text;
}

TEST_F(activating_levels, places_the_player_on_the_cell_of_the_entry_facing_its_door)
{
    const boost::shared_ptr<Level> l = level("doors");
    // Cleared first, so the check below shows that activate set the level map.
    game::world().level_map = nullptr;
    std::vector<Level::spawn_point> spawns;
    EXPECT_EQ(logged_lines([&] { spawns = l->activate(3); }),
              lines{"During level activation: multiple player spawns"});
    // Entry 3 matches the two 0x13 cells, (1, 1) and (2, 2). Each spawn is the cell corner plus
    // 16, e.g. 32 + 16 = 48, and faces 6 as 'entry 3 left' gives. Both spawns are returned
    // although the duplicate is logged.
    EXPECT_EQ(spawn_lines(spawns), (lines{"heroine 48 48 6", "heroine 80 80 6"}));
    expect_area_shown("Keep");
    EXPECT_EQ(game::world().level_map, l->primary_map);
}

TEST_F(activating_levels, spawn_is_16_pixels_into_the_cell_whatever_the_tile_size)
{
    // small_spawn has 0x13 at cell (2, 1) of 16-pixel tiles, so x is 2 * 16 + 16 = 48 and y is 1 *
    // 16 + 16 = 32; with no entry line the direction is 2.
    EXPECT_EQ(spawn_lines(level("small")->activate(3)), lines{"heroine 48 32 2"});
    expect_area_shown("Keep");
}

TEST_F(activating_levels, entry_without_spawn_cell_is_logged)
{
    const boost::shared_ptr<Level> l = level("doors");
    // None of these entries finds a spawn cell, not even 0x13, which equals the code of entry 3's
    // cells. Each logs one line, returns nothing and still shows the name.
    for (int entry : {5, 16, -1, 0x13}) {
        game::world().area_name.clear();
        std::vector<Level::spawn_point> spawns;
        EXPECT_EQ(logged_lines([&] { spawns = l->activate(entry); }),
                  lines{"Level activation error: no player spawn"})
            << entry;
        EXPECT_EQ(spawn_lines(spawns), lines{}) << entry;
        expect_area_shown("Keep");
    }
}

TEST_F(activating_levels, entry_script_runs_with_the_entry_and_records_a_higher_chapter)
{
    ConfigSection& general = get_config_section("general");
    general.set("max_chapter", "2");
    game::var("chapter") = 2;
    EXPECT_EQ(spawn_lines(level("entered")->activate(2)), lines{"heroine 48 80 2"});
    EXPECT_EQ(game::var("entered"), 2);
    EXPECT_EQ(general.get("max_chapter"), "2");
    // Chapter 2 did not exceed max_chapter 2, so the setting stayed; chapter 3 raises it to 3.
    game::var("chapter") = 3;
    EXPECT_EQ(spawn_lines(level("entered")->activate(2)), lines{"heroine 48 80 2"});
    EXPECT_EQ(general.get("max_chapter"), "3");
    expect_area_shown("Keep");
}

TEST_F(activating_levels, level_without_entry_script_records_no_chapter)
{
    ConfigSection& general = get_config_section("general");
    general.set("max_chapter", "1");
    game::var("chapter") = 5;
    // doors has no 'on entry', so chapter 5 is not recorded.
    level("doors")->activate(3);
    EXPECT_EQ(general.get("max_chapter"), "1");
}

struct overland_case {
    const char* name;
    int entry;
    int stored_x, stored_y, stored_dir;
    std::string spawn;
};

void PrintTo(const overland_case& c, std::ostream* out)
{
    *out << c.name;
}

class overland_entries : public activating_levels, public testing::WithParamInterface<overland_case> {
};

TEST_P(overland_entries, place_the_walker)
{
    const overland_case& c = GetParam();
    // The stored place is in cells: 10 * 32 + 16 = 336 and 5 * 32 + 16 = 176.
    game::var("overland_player_x") = c.stored_x;
    game::var("overland_player_y") = c.stored_y;
    game::var("overland_player_dir") = c.stored_dir;
    const boost::shared_ptr<Level> land = level("land");
    std::vector<Level::spawn_point> spawns;
    const lines log = logged_lines([&] { spawns = land->activate(c.entry); });
    EXPECT_EQ(spawn_lines(spawns), lines{c.spawn});
    expect_area_shown("Keep");
    EXPECT_EQ(log, lines{});
}

// Entry 1 turns the stored direction by four and steps one cell that way: facing 2 it ends at x
// 304 facing 6, and facing 4 it ends at y 144 facing 0. −6 has low bits 2, as 10 does. For 0x0507
// and 0x0A07, the low byte 0x07 is found at cell (3, 2), whose centre is (112, 80). High byte 0x05
// gives one cell to the right facing 2, and 0x0A gives the cell itself facing 4 with on_dragon 1.
const overland_case overland_cases[] = {
    {"entry_0_stored_place", 0, 10, 5, 2, "overland 336 176 2 0"},
    {"entry_1_turned_back_one_cell_on", 1, 10, 5, 2, "overland 304 176 6 0"},
    {"entry_1_down_turns_up", 1, 10, 5, 4, "overland 336 144 0 0"},
    // A direction outside 0..7 is taken by its low three bits.
    {"entry_1_direction_out_of_range", 1, 10, 5, 10, "overland 304 176 6 0"},
    {"entry_1_negative_direction", 1, 10, 5, -6, "overland 304 176 6 0"},
    {"spawn_code_right_one_cell_beyond", 0x0507, 0, 0, 0, "overland 144 80 2 0"},
    {"spawn_code_in_the_cell_on_the_dragon", 0x0A07, 0, 0, 0, "overland 112 80 4 1"},
};
INSTANTIATE_TEST_SUITE_P(level, overland_entries, testing::ValuesIn(overland_cases),
                         [](const testing::TestParamInfo<overland_case>& info) { return info.param.name; });

TEST_F(activating_levels, tiles_below_0x10_do_nothing_and_read_no_flag)
{
    // (2, 1) holds 0x05 and (−1, 0) lies outside the map; neither sets a variable or reads a flag.
    level("doors")->activate_tile(2, 1);
    level("doors")->activate_tile(-1, 0);
    EXPECT_TRUE(game::world().game_vars.empty());
    EXPECT_TRUE(game::world().level_flags.empty());
}

TEST_F(activating_levels, door_code_without_script_does_nothing_silently)
{
    const boost::shared_ptr<Level> l = level("doors");
    // 0x14 at (3, 1) has no script in the area and logs nothing.
    EXPECT_EQ(logged_lines([&] { l->activate_tile(3, 1); }), lines{});
    EXPECT_TRUE(game::world().game_vars.empty());
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{});
}

TEST_F(activating_levels, door_code_with_script_runs_it)
{
    level("doors")->activate_tile(1, 1);
    // 0x13 at (1, 1) runs '$door_code = x', and x is the cell centre 48.
    EXPECT_EQ(game::var("door_code"), 48);
}

TEST_F(activating_levels, other_code_without_script_is_logged_each_time)
{
    const boost::shared_ptr<Level> l = level("doors");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(logged_lines([&] { l->activate_tile(4, 1); }), lines{"Unsupported map code: 0x40"});
    EXPECT_EQ(logged_lines([&] { l->activate_tile(4, 3); }), lines{"Unsupported map code: 0x21"});
}

TEST_F(activating_levels, script_gets_the_cell_centre_and_its_flag_id)
{
    level("doors")->activate_tile(0, 2);
    EXPECT_EQ(game::var("tx"), 16);
    EXPECT_EQ(game::var("ty"), 80);
    // Cell (0, 2) holds 0x23, so x = 0 * 32 + 16 and y = 2 * 32 + 16, and the flag id is (cell x +
    // cell y * 4096) * 8 = 65536.
    EXPECT_EQ(game::var("tf"), (0 + 2 * 4096) * 8);
}

TEST_F(activating_levels, set_flag_keeps_the_script_from_running)
{
    // This is the same flag id that the cell's script would receive.
    lantrix_test::level_flags().insert((0 + 2 * 4096) * 8);
    game::var("tx") = -5;
    level("doors")->activate_tile(0, 2);
    EXPECT_EQ(game::var("tx"), -5);
}

TEST_F(activating_levels, codes_from_0xC0_act_only_on_the_hardest_difficulty_as_0x40_below)
{
    // Cell (1, 2) holds 0xC5, and below difficulty 2 nothing runs. At difficulty 2 the script of
    // 0xC5 − 0x40 = 0x85 runs with flag id (1 + 2 * 4096) * 8 = 65544, and the 0xC5 script does
    // not.
    game::var("hard") = -1;
    for (int difficulty : {0, 1}) {
        game::var("difficulty") = difficulty;
        level("doors")->activate_tile(1, 2);
        EXPECT_EQ(game::var("hard"), -1) << difficulty;
    }
    game::var("difficulty") = 2;
    level("doors")->activate_tile(1, 2);
    EXPECT_EQ(game::var("hard"), (1 + 2 * 4096) * 8);
    EXPECT_EQ(game::world().game_vars.count("overland_c5"), 0u);
}

TEST_F(activating_levels, overland_runs_codes_from_0xC0_as_they_are)
{
    game::var("difficulty") = 0;
    // On an overland room 0xC5 runs its own script, even at difficulty 0.
    level("land")->activate_tile(1, 2);
    EXPECT_EQ(game::var("overland_c5"), (1 + 2 * 4096) * 8);
}

TEST_F(activating_levels, step_script_gets_the_code_of_the_cell)
{
    // run_step_script passes the code at (3, 2), 0x07, as arg; the cell (−3, 2) lies outside the
    // map and gives 0.
    level("land")->run_step_script(3, 2);
    EXPECT_EQ(game::var("step"), 7);
    level("land")->run_step_script(-3, 2);
    EXPECT_EQ(game::var("step"), 0);
}

struct door_sound_case {
    const char* name;
    std::string door;
    Level::door_sound kind;
    lines calls;
};

void PrintTo(const door_sound_case& c, std::ostream* out)
{
    *out << c.name;
}

class door_sounds : public lantrix_test::level_test, public testing::WithParamInterface<door_sound_case> {
};

// Door 2 of a room of its own; the map places it on cell (1, 2).
TEST_P(door_sounds, depend_on_picture_and_no_open)
{
    const door_sound_case& c = GetParam();
    // add_once adds the map and the tile set only for the first case.
    lantrix_test::add_once("level_activation_test_2", [&] {
        add_map("door_sounds", "tileset small_door_tiles\nsize 2 3\ncode 0 0 0 0 0 0x12\n");
        lantrix_test::add_tile_set("small_door_tiles", 8, 8, {0xFF});
    });
    const std::string area = lantrix_test::test_area("door_sound");
    // The door line is the room's only command besides its layer, so the sound depends on pic and
    // no_open alone.
    add_area(area, "room r:\n    layer door_sounds primary\n    " + c.door + "\n");
    lantrix_test::played_sounds sounds;
    get_level(area + "/r")->play_door_sound(2, c.kind);
    EXPECT_EQ(sounds.take(), sounds.at(c.calls));
}

// With a picture, each kind plays its own sound; no_open switches to the portal sounds and makes
// close silent. Without a picture, and for kind 3, nothing plays. Every sound plays at (48, 80)
// with 255.
const door_sound_case door_sound_cases[] = {
    {"door_opens", "door 2 x 0 pic 0", Level::open, {"play_sound_at open 48 80 255"}},
    {"door_closes", "door 2 x 0 pic 3", Level::close, {"play_sound_at close 48 80 255"}},
    {"door_locked", "door 2 x 0 pic 1", Level::locked, {"play_sound_at locked 48 80 255"}},
    {"portal_opens", "door 2 x 0 pic 0 no_open", Level::open, {"play_sound_at portal_go 48 80 255"}},
    {"portal_closes_silently", "door 2 x 0 pic 0 no_open", Level::close, {}},
    {"portal_locked", "door 2 x 0 pic 0 no_open", Level::locked, {"play_sound_at portal_locked 48 80 255"}},
    {"without_picture_open", "door 2 x 0", Level::open, {}},
    {"without_picture_close", "door 2 x 0 no_open", Level::close, {}},
    {"without_picture_locked", "door 2 x 0", Level::locked, {}},
    {"unknown_kind", "door 2 x 0 pic 0", static_cast<Level::door_sound>(3), {}},
};
INSTANTIATE_TEST_SUITE_P(level, door_sounds, testing::ValuesIn(door_sound_cases),
                         [](const testing::TestParamInfo<door_sound_case>& info) { return info.param.name; });

TEST_F(activating_levels, door_that_the_map_does_not_place_sounds_outside_it)
{
    add_area(area + "_unplaced", "room r:\n    layer plain primary\n    door 9 x 0 pic 0\n");
    lantrix_test::played_sounds sounds;
    get_level(area + "_unplaced/r")->play_door_sound(9, Level::open);
    // No cell of 'plain' places door 9, yet a sound still plays, at (−16, −48) with 255.
    EXPECT_EQ(sounds.take(), lines{sounds.at("open", -16, -48, 255)});
}

}
