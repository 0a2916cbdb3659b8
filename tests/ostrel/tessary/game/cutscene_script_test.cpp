#include "ostrel/tessary/game/cutscene_script.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace {

using namespace ostrel::tessary::cutscene;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// One line per command: its word and its fields in order, a text in
// brackets with its line breaks as "|".
struct describe {
    std::ostringstream out;

    static std::string bracketed(std::string text)
    {
        for (char& c : text)
            if (c == '\n')
                c = '|';
        return "[" + text + "]";
    }

    void operator()(const level_command& c) { out << "level " << c.key << ' ' << c.x << ' ' << c.y; }
    void operator()(const no_level_command&) { out << "no_level"; }
    void operator()(const advance_command& c) { out << "advance " << c.steps; }
    void operator()(const set_view_command& c) { out << "set_view " << c.x << ' ' << c.y; }
    void operator()(const set_scroll_command& c)
    {
        out << "set_scroll " << c.dx << ' ';
        if (c.dy)
            out << *c.dy;
        else
            out << '-';
    }
    void operator()(const create_command& c)
    {
        out << "create " << c.name << ' ' << c.x << ' ' << c.y << ' ' << c.tileset << ' ' << c.tile << " v " << c.dx
            << ' ' << c.dy << " z " << c.z;
    }
    void operator()(const kill_command& c) { out << "kill " << c.name; }
    void operator()(const kill_all_command&) { out << "kill_all"; }
    void operator()(const set_velocity_command& c) { out << "set_velocity " << c.name << ' ' << c.dx << ' ' << c.dy; }
    void operator()(const accelerate_command& c) { out << "accelerate " << c.name << ' ' << c.ddx << ' ' << c.ddy; }
    void operator()(const move_command& c) { out << "move " << c.name << ' ' << c.dx << ' ' << c.dy; }
    void operator()(const set_hot_spot_command& c) { out << "set_hot_spot " << c.name << ' ' << c.dx << ' ' << c.dy; }
    void operator()(const set_appearance_command& c)
    {
        out << "set_appearance " << c.name << ' ' << c.tileset << ' ' << c.tile;
    }
    void operator()(const story_box_command& c)
    {
        out << "story_box " << std::hex << c.colour << std::dec << ' ' << bracketed(c.text);
        if (c.portrait)
            out << ' ' << c.portrait->tileset << ' ' << c.portrait->tile;
    }
    void operator()(const speak_command& c)
    {
        out << "speak " << c.name << ' ' << std::hex << c.colour << std::dec << ' ' << bracketed(c.text);
    }
    void operator()(const clear_speech_command&) { out << "clear_speech"; }
    void operator()(const wait_speech_command&) { out << "wait_speech"; }
    void operator()(const set_text_command& c) { out << "set_text " << bracketed(c.text); }
    void operator()(const clear_text_command&) { out << "clear_text"; }
    void operator()(const play_sound_command& c) { out << "play_sound " << c.name; }
    void operator()(const play_music_command& c) { out << "play_music " << c.name; }
    void operator()(const stop_music_command&) { out << "stop_music"; }
};

// Every command of a script, described, until the reader finds no more.
lines read_all(script_reader& reader)
{
    lines commands;
    while (const std::optional<command> c = reader.next()) {
        describe d;
        std::visit(d, *c);
        commands.push_back(d.out.str());
    }
    return commands;
}

struct reading {
    const char* script;
    lines commands;
    lines log;
};

void expect_readings(const std::vector<reading>& rows)
{
    for (const reading& r : rows) {
        script_reader reader(r.script);
        lines commands;
        EXPECT_EQ(logged_lines([&] { commands = read_all(reader); }), r.log) << r.script;
        EXPECT_EQ(commands, r.commands) << r.script;
    }
}

TEST(cutscene_script, lines_without_a_command_are_skipped_quietly_and_unknown_words_logged)
{
    expect_readings({
        {"# a comment\n#no blank\n\n   \t \nno_level\n", {"no_level"}, {}},
        {"x#y\nNo_Level\n", {}, {"unknown cutscene command 'x#y'", "unknown cutscene command 'No_Level'"}},
        // The last line may lack its line end; words after the arguments
        // are ignored.
        {"kill a b c\n  clear_text extra", {"kill a", "clear_text"}, {}},
        {"", {}, {}},
    });
}

TEST(cutscene_script, every_command_reads_its_arguments)
{
    expect_readings({
        {"level forest/glade 10 -20", {"level forest/glade 10 -20"}, {}},
        {"advance 50", {"advance 50"}, {}},
        {"set_view 3 4", {"set_view 3 4"}, {}},
        {"set_scroll -2 1", {"set_scroll -2 1"}, {}},
        {"create hero 100 50 heroine 3", {"create hero 100 50 heroine 3 v 0 0 z 16"}, {}},
        {"kill_all", {"kill_all"}, {}},
        {"set_velocity a 1 -1", {"set_velocity a 1 -1"}, {}},
        {"accelerate a 2 3", {"accelerate a 2 3"}, {}},
        {"move a -4 5", {"move a -4 5"}, {}},
        {"set_hot_spot a 16 -8", {"set_hot_spot a 16 -8"}, {}},
        {"set_appearance a heroine-! 7", {"set_appearance a heroine-! 7"}, {}},
        {"story_box ff8000 [Hi.]", {"story_box ff8000 [Hi.]"}, {}},
        {"speak a 80FF00 [Hello there]", {"speak a 80ff00 [Hello there]"}, {}},
        {"speak * ffffff []", {"speak * ffffff []"}, {}},
        {"clear_speech\nwait_speech\nset_text [Far away]\nclear_text",
         {"clear_speech", "wait_speech", "set_text [Far away]", "clear_text"}, {}},
        {"play_sound door\nplay_music theme\nstop_music", {"play_sound door", "play_music theme", "stop_music"}, {}},
    });
}

TEST(cutscene_script, optional_arguments_take_their_defaults)
{
    expect_readings({
        // The view is the origin unless both numbers read.
        {"level a/b", {"level a/b 0 0"}, {}},
        {"level a/b 5", {"level a/b 0 0"}, {}},
        {"level a/b 5 x", {"level a/b 0 0"}, {}},
        // One step without a number, none for 0; a negative count is none.
        {"advance", {"advance 1"}, {}},
        {"advance soon", {"advance 1"}, {}},
        {"advance 0", {"advance 0"}, {}},
        {"advance -3", {"advance 0"}, {}},
        // A velocity only with both numbers, a z only after it.
        {"create a 1 2 s 3 4", {"create a 1 2 s 3 v 0 0 z 16"}, {}},
        {"create a 1 2 s 3 4 5", {"create a 1 2 s 3 v 4 5 z 16"}, {}},
        {"create a 1 2 s 3 4 5 6", {"create a 1 2 s 3 v 4 5 z 6"}, {}},
        {"create a 1 2 s 3 4 x 6", {"create a 1 2 s 3 v 0 0 z 16"}, {}},
        // A number ends at the first character that cannot go on with it.
        {"move a 3x 4", {}, {"'move' needs id, dx, dy"}},
        {"set_view +7 -0", {"set_view 7 0"}, {}},
    });
}

TEST(cutscene_script, arguments_that_do_not_read_are_logged_and_the_line_skipped)
{
    expect_readings({
        {"level", {}, {"'level' needs name"}},
        {"set_view 1", {}, {"'set_view' needs x, y"}},
        {"create a 1 2 s", {}, {"'create' needs id, x, y, tileset, n"}},
        {"create a 10x 20 s 3", {}, {"'create' needs id, x, y, tileset, n"}},
        {"kill", {}, {"'kill' needs id"}},
        {"set_velocity a 1", {}, {"'set_velocity' needs id, dx, dy"}},
        {"accelerate a", {}, {"'accelerate' needs id, ddx, ddy"}},
        {"move", {}, {"'move' needs id, dx, dy"}},
        {"set_hot_spot a x y", {}, {"'set_hot_spot' needs id, dx, dy"}},
        {"set_appearance a s", {}, {"'set_appearance' needs id, tileset, n"}},
        {"story_box [Hi]", {}, {"'story_box': expected color code"}},
        {"speak", {}, {"'speak': expected speaker"}},
        {"speak a", {}, {"'speak': expected color code"}},
        {"speak a xyz [Hi]", {}, {"'speak': expected color code"}},
        {"play_sound", {}, {"'play_sound': expected name of sound"}},
        {"play_music", {}, {"'play_music': expected name of song"}},
        {"set_scroll", {}, {"'set_scroll' needs x, y"}},
        // The horizontal scroll is already read when the vertical fails.
        {"set_scroll 3", {"set_scroll 3 -"}, {"'set_scroll' needs x, y"}},
        {"set_scroll 3 down", {"set_scroll 3 -"}, {"'set_scroll' needs x, y"}},
        // Each faulty line alone: the next one reads as usual.
        {"kill\nkill b", {"kill b"}, {"'kill' needs id"}},
    });
}

TEST(cutscene_script, escapes_in_a_text)
{
    expect_readings({
        // A line break from "\n" and from "\\", never a backslash.
        {"set_text [a\\nb\\\\c]", {"set_text [a|b|c]"}, {}},
        {"set_text [x\\]y]", {"set_text [x]y]"}, {}},
        {"set_text [a\\qb]", {"set_text [ab]"}, {"Unrecognized escape code: '\\q'"}},
        // Blanks are part of the text; what follows the "]" is not.
        {"set_text   [ two  words ] ignored", {"set_text [ two  words ]"}, {}},
    });
}

TEST(cutscene_script, a_text_goes_on_over_further_lines_which_are_not_commands)
{
    expect_readings({
        {"set_text [ab\n  kill_all]\nno_level", {"set_text [ab|  kill_all]", "no_level"}, {}},
        // A backslash at the line end joins without a line break.
        {"set_text [ab\\\ncd]", {"set_text [abcd]"}, {}},
        {"set_text [a\n\nb]", {"set_text [a||b]"}, {}},
        {"set_text [ab", {"set_text [ab]"}, {"Unterminated string"}},
        {"set_text [ab\\", {"set_text [ab]"}, {"Unterminated string"}},
        {"set_text [ab\ncd", {"set_text [ab|cd]"}, {"Unterminated string"}},
    });
}

TEST(cutscene_script, a_text_without_its_bracket_begins_anyway)
{
    expect_readings({
        // The character in the bracket's place is dropped.
        {"set_text hello]", {"set_text [ello]"}, {"Expected '[' to start string"}},
        // A line end there goes on to the next line after a line break.
        {"set_text\nabc]\nno_level", {"set_text [|abc]", "no_level"}, {"Expected '[' to start string"}},
        {"speak a ff", {"speak a ff []"}, {"Expected '[' to start string", "Unterminated string"}},
    });
}

TEST(cutscene_script, a_colour_turns_the_rest_of_its_line_hexadecimal)
{
    expect_readings({
        // The portrait's tile on the command's line: 10 is 16.
        {"story_box ff8000 [Hi] faces 10", {"story_box ff8000 [Hi] faces 16"}, {}},
        // On the line where a longer text ended it is read afresh: 10.
        {"story_box ff8000 [Hi\nthere] faces 10", {"story_box ff8000 [Hi|there] faces 10"}, {}},
        // A portrait needs both its set and its tile.
        {"story_box ff [x] faces", {"story_box ff [x]"}, {}},
    });
}

TEST(cutscene_script, restart_reads_again_from_the_first_line)
{
    script_reader reader("no_level\nadvance 2\n");
    EXPECT_EQ(read_all(reader), (lines{"no_level", "advance 2"}));
    EXPECT_FALSE(reader.next());
    reader.restart();
    EXPECT_EQ(read_all(reader), (lines{"no_level", "advance 2"}));
}

}
