/*
 * Tests get_level, which builds a Level from a room of an area file and keeps it under its
 * "area/room" key, so a second lookup returns the same pointer, while a missing room, a key
 * without a slash, a missing area file or a room without a primary layer throws and leaves nothing
 * stored. Other tests check what a level takes from its area (display name, map-code scripts),
 * where its doors land, and what confirm_door logs. Each test names its own area, and the
 * level_test fixture supplies the SDL owner and the plain map.
 */
#include "ostrel/tessary/game/level/level_table.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "level_fixtures.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_area;
using lantrix_test::add_map;
using lantrix_test::lexed;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;
using levels = lantrix_test::level_test;

// Gives the message of a std::runtime_error thrown by the action, or "no error" if none is thrown,
// so a message can be compared with EXPECT_EQ; other exception types pass through to the test.
std::string runtime_error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(levels, are_built_once_per_key)
{
    add_area("table_once", "room hall: layer plain primary\n");
    const boost::shared_ptr<Level> level = get_level("table_once/hall");
    EXPECT_EQ(get_level("table_once/hall"), level);
    EXPECT_EQ(level->primary_map, get_tile_map("plain").get());
}

TEST_F(levels, key_is_cut_at_its_first_slash)
{
    add_area("table_slashes", "room b: layer plain primary\n");
    // The key splits at its first slash only, so "table_slashes/b/c" asks area table_slashes for a
    // room named "b/c", which it lacks.
    EXPECT_EQ(runtime_error_of([] { get_level("table_slashes/b/c"); }), "Room not found in area: 'b/c'");
}

TEST_F(levels, missing_room_raises_and_stores_nothing)
{
    add_area("table_missing_room", "room hall: layer plain primary\n");
    // The second attempt raises the same error, which shows the failed lookup left no entry
    // behind.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(runtime_error_of([] { get_level("table_missing_room/cellar"); }),
                  "Room not found in area: 'cellar'");
}

TEST_F(levels, key_without_slash_is_logged_and_raises)
{
    std::string error;
    // logged_lines collects what the action logs, so the log line and the thrown message are
    // checked separately.
    EXPECT_EQ(logged_lines([&] { error = runtime_error_of([] { get_level("no_slash"); }); }),
              lines{"Level does not exist: 'no_slash'"});
    EXPECT_EQ(error, "Level does not exist: 'no_slash'");
}

TEST_F(levels, missing_area_file_raises_file_not_found)
{
    EXPECT_THROW(get_level("table_no_area/hall"), ostrel::file_not_found);
}

TEST_F(levels, room_without_primary_layer_is_logged_refused_and_not_stored)
{
    add_area("table_no_primary", "room hall: music drums\n");
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string error;
        EXPECT_EQ(logged_lines([&] { error = runtime_error_of([] { get_level("table_no_primary/hall"); }); }),
                  lines{"Room without primary layer in area 'table_no_primary'"});
        // The thrown message has a colon after "area" and the logged line has none.
        EXPECT_EQ(error, "Room without primary layer in area: 'table_no_primary'");
    }
}

TEST_F(levels, take_the_map_code_scripts_and_display_name_of_their_area)
{
    add_area("table_scripts", "name \"Deep\"\non map_code 0x20: $table_code = 20\nroom hall: layer plain primary\n");
    const boost::shared_ptr<Level> level = get_level("table_scripts/hall");
    EXPECT_EQ(level->display_name, "Deep");
    // Only the code that the area's handler names, 0x20, gets a script; the other 255 stay empty.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(level->map_code_scripts[code].empty(), code != 0x20) << code;
}

TEST_F(levels, built_without_scripts_have_256_empty_ones)
{
    add_area("table_null_scripts", "on map_code 0x20: $x = 1\n");
    const std::vector<token> tokens = lexed("layer plain primary\n");
    // Built directly with a null second argument, the level has all 256 scripts empty, even though
    // the area file defines a map_code handler.
    const Level level("table_null_scripts", nullptr, token_scanner(tokens));
    for (const Script& s : level.map_code_scripts)
        EXPECT_TRUE(s.empty());
}

TEST_F(levels, doors_are_placed_on_the_last_cell_of_their_code)
{
    // Door n goes on the last cell, in x + 3 * y order, holding code 0x10 + n. Code 0x13 is on
    // cells 0 and 4, so door 3 lands on (1, 1). Code 0x10 puts door 0 on (2, 0), 0x1F puts door 15
    // on (0, 2), and 0x2F places no door. Doors without a cell keep (-1, -2).
    add_map("table_doors", "tileset level_tiles\nsize 3 3\n"
                           "code 0x13 0 0x10\n"
                           "     0 0x13 0x2F\n"
                           "     0x1F 0 0\n");
    add_area("table_doors", "room hall: layer table_doors primary\n");
    const boost::shared_ptr<Level> level = get_level("table_doors/hall");
    const int expected[16][2] = {{2, 0}, {-1, -2}, {-1, -2}, {1, 1}, {-1, -2}, {-1, -2}, {-1, -2}, {-1, -2},
                                 {-1, -2}, {-1, -2}, {-1, -2}, {-1, -2}, {-1, -2}, {-1, -2}, {-1, -2}, {0, 2}};
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(level->doors[n].x, expected[n][0]) << n;
        EXPECT_EQ(level->doors[n].y, expected[n][1]) << n;
    }
}

TEST_F(levels, link_check_logs_doors_that_do_not_lead_back)
{
    // a's door 0 leads to b's door 1, which leads back, so nothing is logged. Door 1 leads to b's
    // door 2, which points at a's door 5, so that is logged. Door 2 names a room the area lacks.
    // Doors 3, 4 and 5 log nothing.
    add_area("links", "room a:\n    layer plain primary\n    door 0 b 1\n    door 1 b 2\n    door 2 nowhere 0\n"
                      "    door 3 b 20\n    door 4 b 3\n"
                      "room b:\n    layer plain primary\n    door 1 a 0\n    door 2 a 5\n");
    get_level("links/a");
    get_level("links/b");
    const lines expected[] = {
        {},
        {"(links/b, 2) does not link back to (links/a, 1)."},
        {"Level 'links/a' contains bad link to level 'links/nowhere'."},
        {},
        {},
        {},
    };
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(logged_lines([&] { confirm_door("links/a", n); }), expected[n]) << n;
    // The bad link does not create the room, so looking it up still throws.
    EXPECT_THROW(get_level("links/nowhere"), std::runtime_error);
}

}
