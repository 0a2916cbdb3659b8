/*
 * Reads single rooms from generated area files and checks both the Level that comes back and the
 * exact log lines. Each room_case holds a room's commands, the log they should produce and a check
 * to run on the level. The fixture registers two small tile maps and loads the ones the cases use
 * beforehand. The one parameterised test wraps a case's commands into an area named after the
 * case, reads it with get_level and runs the check. The helper at turns room coordinates into the
 * file coordinates a parse error reports.
 */
#include "ostrel/tessary/game/level/room_reader.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "level_fixtures.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// One table row. Log is compared with logged_lines whole and in order, so an empty log means the
// room must read with no messages at all.
struct room_case {
    const char* name;
    // The room's commands, one a line.
    std::string commands;
    lines log;
    std::function<void(const Level&)> check;
};

// Lets gtest show the commands of a failing case instead of raw bytes.
void PrintTo(const room_case& c, std::ostream* out)
{
    *out << c.commands;
}

// Gives the raw pointer that get_tile_map holds, so a level's map fields can be compared by
// identity.
TileMap* map(const std::string& name)
{
    return get_tile_map(name).get();
}

class reading_rooms : public lantrix_test::level_test, public testing::WithParamInterface<room_case> {
protected:
    void SetUp() override
    {
        level_test::SetUp();
        // Two-by-two maps on the level_tiles tileset, used as secondary layers by the layer cases.
        lantrix_test::add_map("back", "tileset level_tiles\nsize 2 2\n");
        lantrix_test::add_map("front", "tileset level_tiles\nsize 2 2\n");
        // Loaded before the room is read, so that only the room's own
        // messages are logged.
        for (const char* name : {"plain", "back", "front"})
            get_tile_map(name);
    }
};

// Each room is the one room "r" of an area of its own, named after the case.
TEST_P(reading_rooms, fills_the_level_and_logs_faulty_commands)
{
    const room_case& c = GetParam();
    const std::string area = std::string("room_") + c.name;
    std::string text = "name \"Case\"\nroom r:\n";
    // Indents every command line by four spaces under "room r:" and keeps its newline: "music
    // a\nwrap_h\n" becomes "    music a\n    wrap_h\n". The loop advances only past a found
    // newline, so each case's commands, the last line included, end in one.
    for (std::string::size_type start = 0; start < c.commands.size();) {
        const std::string::size_type end = c.commands.find('\n', start);
        text += "    " + c.commands.substr(start, end - start + 1);
        start = end + 1;
    }
    lantrix_test::add_area(area, text);
    boost::shared_ptr<Level> level;
    // The level is read by the path area/r. The log is compared before ASSERT_TRUE, so a room that
    // fails to read still shows its messages.
    EXPECT_EQ(logged_lines([&] { level = get_level(area + "/r"); }), c.log);
    ASSERT_TRUE(level);
    // Comes from the area's name line, which every case shares.
    EXPECT_EQ(level->display_name, "Case");
    c.check(*level);
}

// A parse error of the case's area at the room's line (from 1) and column.
std::string at(const std::string& area, const std::string& token, int line, int column)
{
    return "Parse error on " + token + " [File: 'areas/room_" + area + ".txt' Line: "
        + std::to_string(line + 2) + " Column: " + std::to_string(column + 4) + "]: ";
}

// The state of a door that no command touched; a rejected door command must leave a door exactly
// like this.
void expect_default_door(const Level::Door& d)
{
    EXPECT_EQ(d.key, "");
    EXPECT_EQ(d.dir, 2);
    EXPECT_EQ(d.target.level, "");
    EXPECT_EQ(d.target.entry, 0);
    EXPECT_EQ(d.pic, -1);
    EXPECT_FALSE(d.no_open);
    EXPECT_EQ(d.x, -1);
    EXPECT_EQ(d.y, -2);
}

void expect_no_exit(const Level::Exit& e)
{
    EXPECT_EQ(e.level, "");
    EXPECT_EQ(e.entry, 0);
}

const room_case room_cases[] = {
    {"defaults", "layer plain primary\n", {},
     [](const Level& l) {
         // The smallest room, with only a primary layer, leaves music, scripts, secondary layers,
         // exits and switches at their defaults.
         EXPECT_EQ(l.primary_map, map("plain"));
         EXPECT_EQ(l.music, "");
         EXPECT_TRUE(l.entry_script.empty());
         EXPECT_TRUE(l.step_script.empty());
         EXPECT_TRUE(l.background.empty());
         EXPECT_TRUE(l.foreground.empty());
         for (const Level::Exit* e : {&l.exit_left, &l.exit_right, &l.exit_up, &l.exit_down})
             expect_no_exit(*e);
         for (const Level::Door& d : l.doors)
             expect_default_door(d);
         EXPECT_FALSE(l.overland);
         EXPECT_FALSE(l.wrap_h);
         EXPECT_FALSE(l.wrap_v);
     }},
    {"exits", "layer plain primary\nexit left kitchen 2\nexit right town/gate 3\nexit up attic -1\nexit down c/d 0x10\n",
     {},
     [](const Level& l) {
         // A target without a slash is taken within the current area, so kitchen becomes
         // room_exits/kitchen, while town/gate is kept as written. 0x10 is read as hex, giving 16,
         // and -1 is accepted as an entry.
         EXPECT_EQ(l.exit_left.level, "room_exits/kitchen");
         EXPECT_EQ(l.exit_left.entry, 2);
         EXPECT_EQ(l.exit_right.level, "town/gate");
         EXPECT_EQ(l.exit_right.entry, 3);
         EXPECT_EQ(l.exit_up.level, "room_exits/attic");
         EXPECT_EQ(l.exit_up.entry, -1);
         EXPECT_EQ(l.exit_down.level, "c/d");
         EXPECT_EQ(l.exit_down.entry, 16);
     }},
    {"bad_exit_side", "layer plain primary\nexit sideways kitchen 2\n",
     {at("bad_exit_side", "WORD ('sideways')", 2, 6) + "Invalid exit dir: 'sideways'"},
     [](const Level& l) {
         // An unknown side is reported at the side word, and no exit is set.
         for (const Level::Exit* e : {&l.exit_left, &l.exit_right, &l.exit_up, &l.exit_down})
             expect_no_exit(*e);
     }},
    {"door_with_every_attribute", "layer plain primary\ndoor 3 hall 1 key GOLD_KEY entry left pic 4 no_open\n", {},
     [](const Level& l) {
         // entry left gives dir 6, while entry right gives 2, the same as the default (see the
         // entries case).
         const Level::Door& d = l.doors[3];
         EXPECT_EQ(d.target.level, "room_door_with_every_attribute/hall");
         EXPECT_EQ(d.target.entry, 1);
         EXPECT_EQ(d.key, "GOLD_KEY");
         EXPECT_EQ(d.dir, 6);
         EXPECT_EQ(d.pic, 4);
         EXPECT_TRUE(d.no_open);
     }},
    {"door_attributes_again_last_wins", "layer plain primary\ndoor 0 hall 1 pic 4 entry left pic 5 entry right\n", {},
     [](const Level& l) {
         // Repeated attributes are applied in order, so the later pic 5 and entry right replace
         // pic 4 and entry left.
         EXPECT_EQ(l.doors[0].pic, 5);
         EXPECT_EQ(l.doors[0].dir, 2);
     }},
    {"door_word_that_is_no_attribute", "layer plain primary\ndoor 3 town/hall 1 colour 5\n",
     {at("door_word_that_is_no_attribute", "WORD ('5')", 2, 27) + "expected newline"},
     [](const Level& l) {
         // The error is reported at the 5, column 27, after colour. The target and entry read
         // before it stay set, and town/hall has a slash, so it gets no area prefix.
         EXPECT_EQ(l.doors[3].target.level, "town/hall");
         EXPECT_EQ(l.doors[3].target.entry, 1);
     }},
    {"door_number_16", "layer plain primary\ndoor 16 hall 1\n",
     {at("door_number_16", "WORD ('16')", 2, 6) + "invalid entry number 16", ""},
     [](const Level& l) {
         // 16 is refused as a door number and the whole command is dropped, leaving every door at
         // its default. As with the other door and layer-type errors here, an empty line follows
         // the message.
         for (const Level::Door& d : l.doors)
             expect_default_door(d);
     }},
    {"door_number_negative", "layer plain primary\ndoor -1 hall 1\n",
     {at("door_number_negative", "SYMBOL ('-')", 2, 6) + "invalid entry number -1", ""},
     [](const Level& l) {
         // The error points at the minus sign, a SYMBOL token, while the message names the whole
         // number -1.
         for (const Level::Door& d : l.doors)
             expect_default_door(d);
     }},
    {"door_bad_dir_keeps_what_came_before", "layer plain primary\ndoor 2 hall 1 pic 7 entry up key K\n",
     {at("door_bad_dir_keeps_what_came_before", "WORD ('up')", 2, 27) + "door 2: illegal dir 'up'", ""},
     [](const Level& l) {
         // Attributes before the bad direction are kept (the target and pic 7), dir stays at the
         // default 2, and key K after it is never applied.
         EXPECT_EQ(l.doors[2].target.level, "room_door_bad_dir_keeps_what_came_before/hall");
         EXPECT_EQ(l.doors[2].pic, 7);
         EXPECT_EQ(l.doors[2].dir, 2);
         EXPECT_EQ(l.doors[2].key, "");
     }},
    {"entries", "layer plain primary\nentry 5 left\nentry 6 right\nentry 7 up\nentry 20 left\n",
     {at("entries", "WORD ('up')", 4, 9) + "door 7: illegal dir 'up'", "",
      at("entries", "WORD ('20')", 5, 7) + "invalid entry number 20", ""},
     [](const Level& l) {
         // entry sets only a door's direction. up is refused for door 7, leaving 2, and 20 is
         // refused as a number.
         EXPECT_EQ(l.doors[5].dir, 6);
         EXPECT_EQ(l.doors[6].dir, 2);
         EXPECT_EQ(l.doors[7].dir, 2);
     }},
    {"layers_behind_and_in_front",
     "layer back normal\nlayer back scroll 1 -2\nlayer plain primary\nlayer front static_scroll 3 4\n"
     "layer front storm 5 0x10\n",
     {},
     [](const Level& l) {
         // The two layers given before primary land in background and the two after it in
         // foreground, in command order.
         ASSERT_EQ(l.background.size(), 2u);
         ASSERT_EQ(l.foreground.size(), 2u);
         // type counts normal as 0, scroll 1, static_scroll 2 and storm 3. normal takes no speeds
         // and gets 0, 0, and storm's 0x10 is read as 16.
         const Level::SecondaryLayer expected[] = {{map("back"), 0, 0, 0}, {map("back"), 1, 1, -2},
                                                   {map("front"), 2, 3, 4}, {map("front"), 3, 5, 16}};
         const Level::SecondaryLayer* actual[] = {&l.background[0], &l.background[1], &l.foreground[0],
                                                  &l.foreground[1]};
         for (int i = 0; i < 4; ++i) {
             EXPECT_EQ(actual[i]->map, expected[i].map) << i;
             EXPECT_EQ(actual[i]->type, expected[i].type) << i;
             EXPECT_EQ(actual[i]->speed_x, expected[i].speed_x) << i;
             EXPECT_EQ(actual[i]->speed_y, expected[i].speed_y) << i;
         }
     }},
    {"bad_layer_type_loads_its_map_and_adds_nothing", "layer plain primary\nlayer unloaded sideways\n",
     {"Loading tile map unloaded...", "Unable to find file 'maps/unloaded.tessary_map'.",
      at("bad_layer_type_loads_its_map_and_adds_nothing", "WORD ('sideways')", 2, 16)
          + "invalid layer type: 'sideways'",
      ""},
     [](const Level& l) {
         // The log shows the tile map is loaded before the type word is checked; the layer is then
         // added nowhere.
         EXPECT_TRUE(l.background.empty());
         EXPECT_TRUE(l.foreground.empty());
     }},
    {"second_primary_layer", "layer plain primary\nlayer back primary\n",
     {at("second_primary_layer", "WORD ('primary')", 2, 12) + "multiple primary layers"},
     [](const Level& l) {
         // The first primary layer stays, and the second is not placed among the foreground layers
         // either.
         EXPECT_EQ(l.primary_map, map("plain"));
         EXPECT_TRUE(l.foreground.empty());
     }},
    {"switches_and_music", "music drums\noverland\nwrap_h\nwrap_v\nlayer plain primary\n", {},
     [](const Level& l) {
         // music, overland, wrap_h and wrap_v are accepted before the layer command.
         EXPECT_EQ(l.music, "drums");
         EXPECT_TRUE(l.overland);
         EXPECT_TRUE(l.wrap_h);
         EXPECT_TRUE(l.wrap_v);
     }},
    {"events", "on entry:\n    $e = arg\non step: $s = arg\non exit: $x = 1\nlayer plain primary\n",
     {at("events", "WORD ('exit')", 4, 4) + "Illegal event name: 'exit'"},
     [](const Level& l) {
         // on entry takes an indented block and on step a single line. on exit is refused at its
         // name, and the layer command after it is still read.
         EXPECT_FALSE(l.entry_script.empty());
         EXPECT_FALSE(l.step_script.empty());
         EXPECT_EQ(l.primary_map, map("plain"));
     }},
    {"unknown_command_and_extra_words", "jump 3\nmusic a b\nlayer plain primary\n",
     {at("unknown_command_and_extra_words", "WORD ('jump')", 1, 1) + "Illegal level command: 'jump'",
      at("unknown_command_and_extra_words", "WORD ('b')", 2, 9) + "expected newline"},
     [](const Level& l) {
         // An unknown command is skipped with a message. music keeps its first word, a, while the
         // extra b is reported.
         EXPECT_EQ(l.music, "a");
         EXPECT_EQ(l.primary_map, map("plain"));
     }},
};
// Each case's name becomes its test name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(level, reading_rooms, testing::ValuesIn(room_cases),
                         [](const testing::TestParamInfo<room_case>& info) { return info.param.name; });

}
