/*
 * Tests how get_game_area reads area files: map-code scripts in 256 slots that receive x, y and
 * flag_id, the display name, room blocks kept as token ranges, faulty commands logged as parse
 * errors and skipped, imports with cycle detection, and missing files. It also tests read_exit,
 * which turns a room reference and an entry into a Level::Exit, and accept_hex_int. Helpers add an
 * area file, read it while capturing the log, and run one slot's script, whose effect is checked
 * through game variables.
 */
#include "ostrel/tessary/game/level/game_area.hpp"

#include <gtest/gtest.h>

#include "area_fixtures.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_area;
using lantrix_test::lexed;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// Reads the area and gives the lines logged meanwhile.
lines read_area(const std::string& name, const std::string& text, boost::shared_ptr<game_area>& area)
{
    add_area(name, text);
    // Only the read itself is inside logged_lines, so the test sees just what parsing the area
    // logs.
    return logged_lines([&] { area = get_game_area(name); });
}

// Which of the area's map-code scripts exist.
std::vector<int> script_codes(const game_area& area)
{
    std::vector<int> codes;
    // Walks codes 0 to 255, the range the reader accepts; 256 and -1 are refused in the faulty
    // cases below.
    for (int code = 0; code < 256; ++code)
        if (!area.scripts[code].empty())
            codes.push_back(code);
    return codes;
}

// Runs map-code script `code` with (1, 2, 3); the scripts of these tests
// write what they saw into game variables.
void run_map_code(const game_area& area, int code)
{
    // The three values arrive as x, y and flag_id, so the script at 0x20 stores 1 * 100 + 2 * 10 +
    // 3 = 123.
    lantrix_test::run_level_script(area.scripts[code], 0, {value(1), value(2), value(3)});
}

std::string room_text(const game_area& area, const std::string& room)
{
    std::string text;
    // at throws for a room the area lacks. Each token prints as its type name, then ':' and its
    // text when it has one, e.g. 'WORD:music WORD:dark NEWLINE '.
    const token_scanner::range r = area.rooms.at(room);
    for (auto t = r.first; t != r.second; ++t)
        text += std::string(token_type_name(t->type)) + (t->text.empty() ? "" : ":" + t->text) + " ";
    return text;
}

TEST(area_file, map_code_scripts_take_x_y_and_flag_id)
{
    boost::shared_ptr<game_area> area;
    EXPECT_EQ(read_area("codes", "on map_code 0x20:\n    $codes_seen = x * 100 + y * 10 + flag_id\n"
                                 "on map_code 33: $codes_other = 1\n",
                        area),
              lines{});
    // 0x20 in hex and 33 in decimal both name a code, so the slots are 0x20 and 0x21.
    EXPECT_EQ(script_codes(*area), (std::vector<int>{0x20, 0x21}));
    run_map_code(*area, 0x20);
    EXPECT_EQ(game::var("codes_seen"), 123);
}

TEST(area_file, name_and_rooms_are_kept)
{
    boost::shared_ptr<game_area> area;
    EXPECT_EQ(read_area("rooms", "name \"Old Castle\"\nroom hall:\n    music drums\n    overland\n"
                                 "room cellar: music dark\nroom hall:\n    wrap_h\n",
                        area),
              lines{});
    EXPECT_EQ(area->name, "rooms");
    EXPECT_EQ(area->display_name, "Old Castle");
    // The second 'room hall' block replaces the first, so two rooms remain and hall holds only
    // 'wrap_h'. name stays the area's file name, while display_name takes the quoted string.
    ASSERT_EQ(area->rooms.size(), 2u);
    EXPECT_EQ(room_text(*area, "hall"), "WORD:wrap_h NEWLINE ");
    EXPECT_EQ(room_text(*area, "cellar"), "WORD:music WORD:dark NEWLINE ");
}

TEST(area_file, without_a_name_command_has_an_empty_display_name)
{
    boost::shared_ptr<game_area> area;
    read_area("nameless", "room a: music x\n", area);
    EXPECT_EQ(area->display_name, "");
}

struct faulty_area_case {
    const char* name;
    std::string text;
    lines log;
};

void PrintTo(const faulty_area_case& c, std::ostream* out)
{
    *out << c.text;
}

class faulty_area_commands : public testing::TestWithParam<faulty_area_case> {
};

// Each faulty text ends with a name command, which must still be read.
TEST_P(faulty_area_commands, are_logged_and_skipped_with_their_block)
{
    const faulty_area_case& c = GetParam();
    boost::shared_ptr<game_area> area;
    const std::string name = std::string("faulty_") + c.name;
    // Finding 'after' shows that reading resumed past the faulty command, and the empty slot list
    // shows that no script from it was kept.
    EXPECT_EQ(read_area(name, c.text + "name \"after\"\n", area), c.log);
    EXPECT_EQ(area->display_name, "after");
    EXPECT_EQ(script_codes(*area), std::vector<int>{});
}

std::string at(const std::string& area, const std::string& token, int line, int column)
{
    // Line and column give the 1-based place of the reported token: in 'on map_code 256:' the
    // colon is column 16, so the code is judged after it is read.
    return "Parse error on " + token + " [File: 'areas/faulty_" + area + ".txt' Line: " + std::to_string(line)
        + " Column: " + std::to_string(column) + "]: ";
}

const faulty_area_case faulty_area_cases[] = {
    {"code_256", "on map_code 256:\n    $x = 1\n", {at("code_256", "SYMBOL (':')", 1, 16) + "Illegal map code"}},
    {"code_minus_1", "on map_code -1:\n    $x = 1\n",
     {at("code_minus_1", "SYMBOL (':')", 1, 15) + "Illegal map code"}},
    {"not_map_code", "on tile 3:\n    $x = 1\n",
     {at("not_map_code", "WORD ('tile')", 1, 4) + "expected keyword 'map_code'"}},
    {"unknown_command", "monster bat\n", {at("unknown_command", "WORD ('bat')", 1, 9) + "not an area command"}},
    {"name_without_string", "name castle\n",
     {at("name_without_string", "WORD ('castle')", 1, 6) + "expected string"}},
    {"name_with_more", "name \"a\" b\n", {at("name_with_more", "WORD ('b')", 1, 10) + "expected newline"}},
};
INSTANTIATE_TEST_SUITE_P(area_file, faulty_area_commands, testing::ValuesIn(faulty_area_cases),
                         [](const testing::TestParamInfo<faulty_area_case>& info) { return info.param.name; });

TEST(area_file, compile_error_is_logged_the_slot_keeps_its_script_and_nothing_more_is_skipped)
{
    boost::shared_ptr<game_area> area;
    // The second 0x20 block fails to compile because self is used outside object context. It logs
    // one line, the following name is still read, and slot 0x20 keeps the first script, which sets
    // compile_error to 1.
    const lines log = read_area("compile_error",
                                "on map_code 0x20: $compile_error = 1\n"
                                "on map_code 0x20:\n    self.hp = 1\nname \"next\"\n",
                                area);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Parse error on "), std::string::npos);
    EXPECT_NE(log[0].find("'self' can only be accessed in object context."), std::string::npos) << log[0];
    EXPECT_EQ(area->display_name, "next");
    run_map_code(*area, 0x20);
    EXPECT_EQ(game::var("compile_error"), 1);
}

TEST(area_file, import_copies_the_scripts_it_has_and_later_commands_replace_them)
{
    add_area("imported", "on map_code 0x20: $import_which = 1\non map_code 0x21: $import_which = 2\n");
    boost::shared_ptr<game_area> area;
    // Commands apply in order: 0x22 is set, the import copies 0x20 and 0x21, then the later 0x21
    // replaces the imported one, so codes 0x20 to 0x22 store 1, 4 and 3.
    EXPECT_EQ(read_area("importer", "on map_code 0x22: $import_which = 3\nimport imported\n"
                                    "on map_code 0x21: $import_which = 4\n",
                        area),
              lines{});
    EXPECT_EQ(script_codes(*area), (std::vector<int>{0x20, 0x21, 0x22}));
    const int expected[] = {1, 4, 3};
    for (int code = 0x20; code <= 0x22; ++code) {
        run_map_code(*area, code);
        EXPECT_EQ(game::var("import_which"), expected[code - 0x20]) << code;
    }
    // Two reads give the same pointer, so the imported area is cached and not read again.
    EXPECT_EQ(get_game_area("imported"), get_game_area("imported"));
}

TEST(area_file, import_of_an_area_that_imports_it_back_is_logged_and_skipped)
{
    add_area("cycle_b", "on map_code 0x30: $cycle = 30\nimport cycle_a\nname \"B\"\n");
    boost::shared_ptr<game_area> area;
    const lines log = read_area("cycle_a", "import cycle_b\non map_code 0x31: $cycle = 31\n", area);
    EXPECT_EQ(log, lines{"Parse error on WORD ('cycle_a') [File: 'areas/cycle_b.txt' Line: 2 Column: 8]: "
                         "cyclic import of area 'cycle_a' skipped"});
    EXPECT_EQ(script_codes(*area), (std::vector<int>{0x30, 0x31}));
    EXPECT_EQ(get_game_area("cycle_b")->display_name, "B");
    EXPECT_EQ(script_codes(*get_game_area("cycle_b")), std::vector<int>{0x30});
}

TEST(area_file, import_of_itself_is_logged_and_skipped)
{
    boost::shared_ptr<game_area> area;
    // An area that imports itself is the shortest cycle; the name after the skipped import is
    // still read.
    const lines log = read_area("narcissus", "import narcissus\nname \"N\"\n", area);
    EXPECT_EQ(log, lines{"Parse error on WORD ('narcissus') [File: 'areas/narcissus.txt' Line: 1 Column: 8]: "
                         "cyclic import of area 'narcissus' skipped"});
    EXPECT_EQ(area->display_name, "N");
}

TEST(area_file, missing_file_raises_file_not_found_and_is_not_cached)
{
    EXPECT_THROW(get_game_area("nowhere"), ostrel::file_not_found);
    add_area("imports_nowhere", "import nowhere\n");
    // The failed read is not cached: asking again throws again instead of giving an area.
    EXPECT_THROW(get_game_area("imports_nowhere"), ostrel::file_not_found);
    EXPECT_THROW(get_game_area("imports_nowhere"), ostrel::file_not_found);
}

struct exit_case {
    const char* name;
    std::string area;
    std::string text;
    std::string level;
    int entry;
};

void PrintTo(const exit_case& c, std::ostream* out)
{
    *out << c.text;
}

class level_references : public testing::TestWithParam<exit_case> {
};

TEST_P(level_references, name_their_level_and_entry)
{
    const exit_case& c = GetParam();
    const std::vector<token> tokens = lexed(c.text);
    token_scanner s(tokens);
    // A bare room gets the given area and '/' in front, a name with '/' is kept as it is, and an
    // empty area leaves the room bare. Entries may be hex (0x11 is 17) or negative, and the
    // scanner is left on the newline.
    const Level::Exit exit = read_exit(c.area, s);
    EXPECT_EQ(exit.level, c.level);
    EXPECT_EQ(exit.entry, c.entry);
    EXPECT_EQ(s->type, token::NEWLINE);
}

const exit_case exit_cases[] = {
    {"bare_room_in_its_area", "castle", "kitchen 2\n", "castle/kitchen", 2},
    {"room_of_another_area", "castle", "town/gate 3\n", "town/gate", 3},
    {"bare_room_without_area", "", "kitchen 0x11\n", "kitchen", 17},
    {"entry_is_not_limited", "castle", "kitchen -40\n", "castle/kitchen", -40},
};
INSTANTIATE_TEST_SUITE_P(area_file, level_references, testing::ValuesIn(exit_cases),
                         [](const testing::TestParamInfo<exit_case>& info) { return info.param.name; });

TEST(area_file, level_reference_without_entry_is_a_parse_error)
{
    const std::vector<token> tokens = lexed("town/gate\n");
    token_scanner s(tokens);
    EXPECT_THROW(read_exit("castle", s), parse_error);
}

TEST(area_file, hex_numbers_are_read_from_the_start_of_a_name)
{
    struct row {
        const char* text;
        int value;
    };
    const row rows[] = {
        {"ff", 255}, {"1A", 26}, {"0x1f", 31}, {"12zz", 0x12}, {"7fffffff", 0x7FFFFFFF}, {"000", 0},
    };
    for (const row& r : rows) {
        const std::vector<token> tokens = lexed(std::string(r.text) + " next\n");
        token_scanner s(tokens);
        EXPECT_EQ(accept_hex_int(s), r.value) << r.text;
        EXPECT_EQ(s->text, "next") << r.text;
    }
}

TEST(area_file, name_without_a_leading_hex_digit_is_not_a_hex_number)
{
    // These names have no leading hex digit, or, for 80000000, exceed 0x7FFFFFFF; a quoted string
    // is refused as well, below.
    for (const char* text : {"zz", "x1", "80000000", "_1"}) {
        const std::vector<token> tokens = lexed(std::string(text) + "\n");
        token_scanner s(tokens);
        try {
            accept_hex_int(s);
            ADD_FAILURE() << text << " was read";
        } catch (const parse_error& e) {
            const std::string message = e.what();
            const std::string expected = std::string(": '") + text + "' is not a hex number";
            // Only the message's tail is compared, because its start names the token and its
            // place; min keeps substr in range when the message is shorter.
            EXPECT_EQ(message.substr(message.size() - std::min(message.size(), expected.size())), expected);
            EXPECT_EQ(s->text, text) << "the scanner stays at the name";
        }
    }
    const std::vector<token> tokens = lexed("\"ff\"\n");
    token_scanner s(tokens);
    EXPECT_THROW(accept_hex_int(s), parse_error);
}

}
