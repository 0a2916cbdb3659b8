/*
 * Exercises the reader that turns a monster type file's text into a MonsterTypeDesc, and also the
 * monster script compiler, the type cache find_type_desc and event_name_to_num. Most cases pass
 * text through read_type or type_of, which capture the lines logged while the type is built, then
 * check the type's sixteen state slots and the log. The root state describes the whole file. Each
 * numbered state block starts as a copy of the state around it and is stored in the slot its
 * number selects, and slots nobody fills share the root. Faulty lines are logged and skipped while
 * the rest of the file is still read.
 */
#include "ostrel/tessary/game/entity/monster_type.hpp"

#include <cctype>
#include <optional>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/game/entity/monster_compiler.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// Reads the text as the type "t" and gives the lines logged meanwhile.
lines read_type(const std::string& text, std::optional<MonsterTypeDesc>& type)
{
    // The type is built inside the capture, so anything its constructor logs, parse errors
    // included, lands in the returned lines. The optional lets callers inspect the type even when
    // the log is not empty. Messages name the file monsters/t.txt for this type, as error_at
    // expects.
    return logged_lines([&] { type.emplace("t", text); });
}

// Reads a type that should log nothing. A non-empty log fails the calling test with the text
// attached, but the type is still returned so the checks after it run.
MonsterTypeDesc type_of(const std::string& text)
{
    std::optional<MonsterTypeDesc> type;
    const lines log = read_type(text, type);
    EXPECT_EQ(log, lines{}) << text;
    return *type;
}

// A test name from a line of a type file: letters and digits kept, a minus
// sign written as "minus", every other character as "_".
std::string word_chars(const std::string& text)
{
    // Keeps gtest parameter names unique and valid identifiers: "-1" becomes "minus1", "0x3" stays
    // "0x3" and "bat - 3" becomes "bat_minus_3".
    std::string name;
    for (const char c : text) {
        // The cast keeps std::isalnum defined for chars with the high bit set, which would be
        // negative as plain char.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '-')
            name += "minus";
        else
            name += '_';
    }
    return name;
}

// The message of a parse error at a token of the type's file.
std::string error_at(const std::string& token, int line, int column, const std::string& message)
{
    return "Parse error on " + token + " [File: 'monsters/t.txt' Line: " + std::to_string(line) +
           " Column: " + std::to_string(column) + "]: " + message;
}

// The slots are compared as pointers, so this checks that all of them share the one root object
// rather than hold equal copies.
TEST(monster_type, without_state_blocks_every_slot_holds_the_root_state_with_its_defaults)
{
    const MonsterTypeDesc type = type_of("");
    EXPECT_EQ(type.name, "t");
    EXPECT_EQ(type.z, 16);
    EXPECT_FALSE(type.has_death_state);
    const auto& root = type.states[0];
    ASSERT_TRUE(root);
    for (const auto& slot : type.states)
        EXPECT_EQ(slot, root);
    EXPECT_FALSE(root->parent);
    EXPECT_EQ(root->depth, 0);
    EXPECT_EQ(root->touch_damage_type, 3);
    EXPECT_EQ(root->alignment, 2);
    EXPECT_EQ(std::make_tuple(root->width, root->height, root->x_offset, root->y_offset), std::make_tuple(32, 32, 16, 16));
    EXPECT_FALSE(root->music);
    for (const Script& handler : root->handlers)
        EXPECT_TRUE(handler.empty());
}

// One state header case: the number as written, the slot it should fill, and whether the type
// should then report a death state.
struct numbered_state {
    const char* number;
    int slot;
    bool death_state;
};

// Lets gtest print the number as written in failure messages instead of the struct's bytes.
void PrintTo(const numbered_state& c, std::ostream* out)
{
    *out << c.number;
}

class state_numbers : public testing::TestWithParam<numbered_state> {};

TEST_P(state_numbers, fill_the_slot_of_their_low_four_bits)
{
    const numbered_state c = GetParam();
    // The block sets only width 7, so the filled slot shows width 7 and depth 1 while every other
    // slot keeps the root's 32 and depth 0.
    const MonsterTypeDesc type = type_of(std::string("state ") + c.number + ":\n  width 7\n");
    EXPECT_EQ(type.has_death_state, c.death_state);
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(type.states[slot]->width, slot == c.slot ? 7 : 32) << slot;
        EXPECT_EQ(type.states[slot]->depth, slot == c.slot ? 1 : 0) << slot;
    }
}

// Each number is reduced to its low four bits: -1 and 31 give 15, 16 gives 0, and hex 0x3 gives 3.
// Only the cases that land on slot 15 expect a death state.
INSTANTIATE_TEST_SUITE_P(monster_type, state_numbers,
                         testing::Values(numbered_state{"15", 15, true}, numbered_state{"-1", 15, true},
                                         numbered_state{"31", 15, true}, numbered_state{"16", 0, false},
                                         numbered_state{"0x3", 3, false}),
                         [](const auto& info) { return "number_" + word_chars(info.param.number); });

TEST(monster_type, a_block_that_closes_later_replaces_one_of_the_same_number)
{
    // The inner block closes first, so the outer state with width 10 is stored in slot 1 after it
    // and replaces it.
    const MonsterTypeDesc type = type_of("state 1:\n  width 10\n  state 1:\n    width 20\n");
    EXPECT_EQ(type.states[1]->width, 10);
}

TEST(monster_type, a_nested_state_is_a_snapshot_of_its_parent_when_its_block_starts)
{
    // The solid line comes after the nested block, so it reaches state 0 but not the copy state 1
    // already took. State 1 has depth 2 because the root is 0 and state 0 is 1. Slot 2 is unfilled
    // and shows the root: height 5 from the file, width still 32.
    const MonsterTypeDesc type = type_of("height 5\n"
                                         "state 0:\n"
                                         "  width 8\n"
                                         "  state 1:\n"
                                         "    x_offset 3\n"
                                         "  solid\n");
    const MonsterStateDesc& zero = *type.states[0];
    const MonsterStateDesc& one = *type.states[1];
    EXPECT_TRUE(zero.solid);
    EXPECT_FALSE(one.solid);
    EXPECT_EQ(one.parent, type.states[0]);
    EXPECT_EQ(one.depth, 2);
    EXPECT_EQ(std::make_tuple(one.width, one.height, one.x_offset), std::make_tuple(8, 5, 3));
    EXPECT_EQ(zero.x_offset, 16);
    EXPECT_EQ(type.states[2]->height, 5);
    EXPECT_EQ(type.states[2]->width, 32);
}

TEST(monster_type, a_nested_state_inherits_handlers_but_those_of_entering_and_leaving)
{
    // Enter and leave handlers belong to the state that declares them. A nested state starts with
    // them empty but keeps the update handler.
    const MonsterTypeDesc type = type_of("on update: speed = 1\n"
                                         "on enter_state: speed = 2\n"
                                         "on leave_state: speed = 3\n"
                                         "state 4:\n"
                                         "  width 1\n");
    const MonsterStateDesc& root = *type.states[0];
    const MonsterStateDesc& four = *type.states[4];
    EXPECT_FALSE(root.handlers[ev_update].empty());
    EXPECT_FALSE(root.handlers[ev_enter_state].empty());
    EXPECT_FALSE(root.handlers[ev_leave_state].empty());
    EXPECT_FALSE(four.handlers[ev_update].empty());
    EXPECT_TRUE(four.handlers[ev_enter_state].empty());
    EXPECT_TRUE(four.handlers[ev_leave_state].empty());
}

TEST(monster_type, a_block_without_a_number_is_a_group_its_states_inherit_and_no_slot_receives)
{
    // A header without a number, with or without a name, opens a group. State 2 inherits its solid
    // flag and has it as parent at depth 2, yet the group is stored in no slot, so slot 2 is the
    // only solid one.
    for (const char* header : {"state:", "state idle:"}) {
        const MonsterTypeDesc type = type_of(std::string(header) + "\n  solid\n  state 2:\n    width 4\n");
        EXPECT_TRUE(type.states[2]->solid) << header;
        EXPECT_EQ(type.states[2]->depth, 2) << header;
        ASSERT_TRUE(type.states[2]->parent);
        EXPECT_TRUE(type.states[2]->parent->solid);
        for (int slot = 0; slot < 16; ++slot)
            EXPECT_EQ(type.states[slot]->solid, slot == 2) << header << ' ' << slot;
    }
}

TEST(monster_type, flags_set_their_own_bit_and_freezing_and_boss_one_more)
{
    // no_freeze also sets no_fall, and boss also sets always_active. State 3 checks that the other
    // flags set only themselves.
    const MonsterTypeDesc type = type_of("state 1:\n  no_freeze\nstate 2:\n  boss\nstate 3:\n"
                                         "  solid\n  ceiling_crawler\n  ethereal\n  damage_all\n  no_leave\n"
                                         "  no_chill\n  no_blood\n  custom_death\n");
    const MonsterStateDesc& one = *type.states[1];
    EXPECT_TRUE(one.no_freeze);
    EXPECT_TRUE(one.no_fall);
    EXPECT_FALSE(one.always_active);
    const MonsterStateDesc& two = *type.states[2];
    EXPECT_TRUE(two.boss);
    EXPECT_TRUE(two.always_active);
    EXPECT_FALSE(two.no_fall);
    const MonsterStateDesc& three = *type.states[3];
    EXPECT_TRUE(three.solid && three.ceiling_crawler && three.ethereal && three.damage_all && three.no_leave &&
                three.no_chill && three.no_blood && three.custom_death);
    EXPECT_FALSE(three.boss || three.no_freeze || three.no_fall || three.always_active);
}

TEST(monster_type, touch_damage_without_a_type_is_physical_whatever_the_parent_had)
{
    // The root's fire type gives 6, but state 1 names no type and gets 3 rather than inheriting
    // the parent's type.
    const MonsterTypeDesc type = type_of("touch_damage 2 fire\nstate 1:\n  touch_damage 4\n");
    EXPECT_EQ(type.states[0]->touch_damage, 2);
    EXPECT_EQ(type.states[0]->touch_damage_type, 6);
    EXPECT_EQ(type.states[1]->touch_damage, 4);
    EXPECT_EQ(type.states[1]->touch_damage_type, 3);
}

TEST(monster_type, a_number_in_place_of_a_damage_name_is_logged_as_an_illegal_damage_type)
{
    std::optional<MonsterTypeDesc> type;
    // The damage amount is still stored, while the type becomes -1. An immune line whose only name
    // is illegal leaves an empty mask.
    EXPECT_EQ(read_type("touch_damage 4 5\nimmune 3\n", type),
              (lines{"Illegal damage type: '5'", "Illegal damage type: '3'"}));
    EXPECT_EQ(type->states[0]->touch_damage, 4);
    EXPECT_EQ(type->states[0]->touch_damage_type, -1);
    EXPECT_EQ(type->states[0]->immune, 0u);
}

TEST(monster_type, damage_masks_replace_the_inherited_mask)
{
    std::optional<MonsterTypeDesc> type;
    // A bare immune line clears the inherited mask without touching vulnerable. "all" sets every
    // bit whatever other names share the line. In a line with an illegal name the valid ones still
    // count, and the other masks stay inherited.
    const lines log = read_type("immune fire cold\n"
                                "vulnerable light\n"
                                "state 1:\n  immune\n"
                                "state 2:\n  immune fire all cold\n"
                                "state 3:\n  resist fire ice\n",
                                type);
    EXPECT_EQ(log, lines{"Illegal damage type: 'ice'"});
    EXPECT_EQ(type->states[0]->immune, 0x41u);
    EXPECT_EQ(type->states[1]->immune, 0u);
    EXPECT_EQ(type->states[1]->vulnerable, 0x4u);
    EXPECT_EQ(type->states[2]->immune, 0xFFFFFFFFu);
    EXPECT_EQ(type->states[3]->resist, 0x40u);
    EXPECT_EQ(type->states[3]->immune, 0x41u);
}

TEST(monster_type, splatter_turns_green_only_for_green)
{
    // Only "green" sets the value. State 3's "red" leaves the 1 inherited from state 2 instead of
    // resetting it.
    const MonsterTypeDesc type = type_of("state 1:\n  splatter red\nstate 2:\n  splatter green\n"
                                         "  state 3:\n    splatter red\n");
    EXPECT_EQ(type.states[1]->splatter, 0);
    EXPECT_EQ(type.states[2]->splatter, 1);
    EXPECT_EQ(type.states[3]->splatter, 1);
}

TEST(monster_type, numbers_sizes_offsets_music_and_z)
{
    // Numbers accept hex and negative values. z is written inside state 2 yet lands on the type
    // itself. Music names resolve through music::get, and nested states inherit the root's music.
    const MonsterTypeDesc type = type_of("width 20\nheight 0x10\nx_offset -3\ny_offset 12\ncorner_cutoff 4\n"
                                         "speech_offset -5 -30\nalignment 0\nmusic boss_song\n"
                                         "state 2:\n  z 25\n");
    const MonsterStateDesc& root = *type.states[0];
    EXPECT_EQ(std::make_tuple(root.width, root.height, root.x_offset, root.y_offset, root.corner_cutoff),
              std::make_tuple(20, 16, -3, 12, 4));
    EXPECT_EQ(std::make_pair(root.speech_x_offset, root.speech_y_offset), std::make_pair(-5, -30));
    EXPECT_EQ(root.alignment, 0);
    EXPECT_EQ(root.music, music::get("boss_song"));
    EXPECT_EQ(type.z, 25);
    EXPECT_EQ(type.states[2]->music, root.music);
}

// A flat copy of one drawn layer, so expected layers can be written as brace lists and compared
// with ==.
struct layer {
    std::string set;
    int index;
    int style;
    int x;
    int y;
    bool operator==(const layer& o) const
    {
        return std::tie(set, index, style, x, y) == std::tie(o.set, o.index, o.style, o.x, o.y);
    }
};

// Gives readable failure messages when layer lists differ.
std::ostream& operator<<(std::ostream& out, const layer& l)
{
    return out << l.set << ' ' << l.index << " style " << l.style << " at (" << l.x << ',' << l.y << ')';
}

// Copies the tileset, index and style of each layer's sequence together with its offset, in the
// state's layer order.
std::vector<layer> layers_of(const MonsterStateDesc& state)
{
    std::vector<layer> result;
    for (const bitmap_desc& d : state.layers)
        result.push_back({d.sequence.tileset, d.sequence.index, d.sequence.style, d.x, d.y});
    return result;
}

struct appearance_case {
    const char* line;
    std::vector<layer> layers;
};

void PrintTo(const appearance_case& c, std::ostream* out)
{
    *out << c.line;
}

class appearance_lines : public testing::TestWithParam<appearance_case> {};

TEST_P(appearance_lines, give_their_layers)
{
    const appearance_case& c = GetParam();
    const MonsterTypeDesc type = type_of(std::string("appearance ") + c.line + "\n");
    EXPECT_EQ(layers_of(*type.states[0]), c.layers) << c.line;
}

// A leading number before the index is dropped when two or four numbers follow the name ("bat 9 3"
// gives index 3). Two numbers after the index are the x and y offset. The marks "-" and "!" before
// the index set style bits, but "- -" leaves none. A trailing word is ignored. "|" starts another
// layer, whose "+" mark gives style 0x80.
INSTANTIATE_TEST_SUITE_P(
    monster_type, appearance_lines,
    testing::Values(appearance_case{"bat 3", {{"bat", 3, 0, 0, 0}}},
                    appearance_case{"bat 9 3", {{"bat", 3, 0, 0, 0}}},
                    appearance_case{"bat 3 4 -2", {{"bat", 3, 0, 4, -2}}},
                    appearance_case{"bat 9 3 4 -2", {{"bat", 3, 0, 4, -2}}},
                    appearance_case{"bat - 3", {{"bat", 3, 0x40, 0, 0}}},
                    appearance_case{"bat - - 3", {{"bat", 3, 0, 0, 0}}},
                    appearance_case{"bat ! ! 3", {{"bat", 3, 0x400, 0, 0}}},
                    appearance_case{"bat 3 foo", {{"bat", 3, 0, 0, 0}}},
                    appearance_case{"bat 1 | wing + 2 0 -8", {{"bat", 1, 0, 0, 0}, {"wing", 2, 0x80, 0, -8}}}),
    [](const auto& info) { return word_chars(info.param.line); });

TEST(monster_type, an_appearance_replaces_the_inherited_layers_and_a_faulty_layer_keeps_those_before_it)
{
    std::optional<MonsterTypeDesc> type;
    // The faulty layer "wing" has no index. The layers read before it stay, so state 1 keeps only
    // bat 2. A bare appearance leaves an empty list. Both faults are logged as expected word, and
    // state 3 inherits the root's layers.
    const lines log = read_type("appearance bat 1\n"
                                "state 1:\n  appearance bat 2 | wing\n"
                                "state 2:\n  appearance\n"
                                "state 3:\n  width 3\n",
                                type);
    EXPECT_EQ(log, (lines{error_at("NEWLINE", 4, 1, "expected word"), error_at("NEWLINE", 6, 1, "expected word")}));
    EXPECT_EQ(layers_of(*type->states[1]), (std::vector<layer>{{"bat", 2, 0, 0, 0}}));
    EXPECT_EQ(layers_of(*type->states[2]), std::vector<layer>{});
    EXPECT_EQ(layers_of(*type->states[3]), (std::vector<layer>{{"bat", 1, 0, 0, 0}}));
}

// The text after "corpse dead", the two corpse sprites expected on the type, and the two numbers
// expected on the state.
struct corpse_case {
    const char* numbers;
    layer first;
    layer second;
    std::array<int, 2> params;
};

void PrintTo(const corpse_case& c, std::ostream* out)
{
    *out << c.numbers;
}

class corpse_lines : public testing::TestWithParam<corpse_case> {};

TEST_P(corpse_lines, give_the_two_sprites_and_the_trailing_numbers)
{
    const corpse_case& c = GetParam();
    // The sprites are stored on the type, but the trailing numbers go to state 1 only, so the root
    // keeps zeros.
    const MonsterTypeDesc type = type_of(std::string("state 1:\n  corpse dead ") + c.numbers + "\n");
    const auto sprite = [](const TileSequenceId& s) { return layer{s.tileset, s.index, s.style, 0, 0}; };
    EXPECT_EQ(sprite(type.corpse[0]), c.first);
    EXPECT_EQ(sprite(type.corpse[1]), c.second);
    EXPECT_EQ(type.states[1]->corpse_params, c.params);
    EXPECT_EQ(type.states[0]->corpse_params, (std::array<int, 2>{0, 0}));
}

// One number gives both sprites that index, the first with style 0x40, while two numbers give two
// plain sprites. Two more numbers after them fill the trailing pair, as in "3 5 6" and "3 4 5 6".
INSTANTIATE_TEST_SUITE_P(monster_type, corpse_lines,
                         testing::Values(corpse_case{"3", {"dead", 3, 0x40, 0, 0}, {"dead", 3, 0, 0, 0}, {0, 0}},
                                         corpse_case{"3 4", {"dead", 3, 0, 0, 0}, {"dead", 4, 0, 0, 0}, {0, 0}},
                                         corpse_case{"3 5 6", {"dead", 3, 0x40, 0, 0}, {"dead", 3, 0, 0, 0}, {5, 6}},
                                         corpse_case{"3 4 5 6", {"dead", 3, 0, 0, 0}, {"dead", 4, 0, 0, 0}, {5, 6}}),
                         [](const auto& info) { return word_chars(info.param.numbers); });

TEST(monster_type, handlers_on_their_line_or_as_a_block_compile_with_the_monster_vocabulary)
{
    // The block handler ends where the indentation returns to the root, so the following width
    // line is still read as a command.
    const MonsterTypeDesc type = type_of("on init: speed = 2\n"
                                         "on update:\n"
                                         "  face_player()\n"
                                         "  move_horiz()\n"
                                         "  if player_is_below():\n"
                                         "    draw_bar(1, 2, 3, 4, 0)\n"
                                         "width 9\n");
    EXPECT_FALSE(type.states[0]->handlers[ev_init].empty());
    EXPECT_FALSE(type.states[0]->handlers[ev_update].empty());
    EXPECT_TRUE(type.states[0]->handlers[ev_death].empty());
    EXPECT_EQ(type.states[0]->width, 9);
}

TEST(monster_type, a_handler_that_does_not_compile_is_logged_once_and_the_next_line_is_read)
{
    std::optional<MonsterTypeDesc> type;
    // The faulty handler is logged once, as a parse error. Reading goes on with the width line,
    // and state 1 keeps the update handler it copied from the root.
    const lines log = read_type("on update: speed = 1\n"
                                "state 1:\n"
                                "  on update:\n"
                                "    speed = * 2\n"
                                "  width 5\n",
                                type);
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    EXPECT_EQ(log[0].rfind("Parse error on ", 0), 0u) << log[0];
    EXPECT_EQ(type->states[1]->width, 5);
    // The inherited handler stays.
    EXPECT_FALSE(type->states[1]->handlers[ev_update].empty());
}

TEST(monster_type, a_handler_of_an_unknown_event_is_logged_and_stored_nowhere)
{
    std::optional<MonsterTypeDesc> type;
    // The unknown event name is logged, no handler slot receives the script, and the next line is
    // read.
    const lines log = read_type("on hatch: speed = 1\nwidth 3\n", type);
    EXPECT_EQ(log, lines{"Illegal event name: 'hatch'"});
    for (const Script& handler : type->states[0]->handlers)
        EXPECT_TRUE(handler.empty());
    EXPECT_EQ(type->states[0]->width, 3);
}

TEST(monster_type, faulty_lines_are_logged_and_skipped_and_what_they_stored_stays)
{
    std::optional<MonsterTypeDesc> type;
    // "width 10 11" stores 10 before it complains about the extra word. "height x" stores nothing
    // and leaves the default 32. The state line without a colon is skipped together with its
    // indented block, so slot 3 still shares the root.
    const lines log = read_type("fly away\n"
                                "width 10 11\n"
                                "height x\n"
                                "state 3\n"
                                "  solid\n"
                                "x_offset 2\n",
                                type);
    EXPECT_EQ(log, (lines{error_at("WORD ('away')", 1, 5, "Invalid monster command"),
                          error_at("WORD ('11')", 2, 10, "expected newline"),
                          error_at("NEWLINE", 4, 1, "Expected numeric literal"),
                          error_at("NEWLINE", 5, 1, "expected symbol ':'")}));
    const MonsterStateDesc& root = *type->states[0];
    EXPECT_EQ(root.width, 10);
    EXPECT_EQ(root.height, 32);
    EXPECT_EQ(root.x_offset, 2);
    // The block under the faulty state line is skipped with it.
    EXPECT_FALSE(root.solid);
    EXPECT_EQ(type->states[3], type->states[0]);
}

TEST(monster_type, a_wrongly_indented_block_is_skipped_and_closes_nothing)
{
    std::optional<MonsterTypeDesc> type;
    // The over-indented line is logged once as INDENT and skipped without closing state 1, so
    // height 6 still reaches state 1. The speech_offset line after the block goes to the root
    // only.
    const lines log = read_type("state 1:\n"
                                "  width 4\n"
                                "    solid\n"
                                "  height 6\n"
                                "speech_offset 1 2\n",
                                type);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], error_at("INDENT", 3, 5, "expected word"));
    EXPECT_EQ(type->states[1]->width, 4);
    EXPECT_EQ(type->states[1]->height, 6);
    EXPECT_FALSE(type->states[1]->solid);
    EXPECT_EQ(type->states[0]->speech_x_offset, 1);
    EXPECT_EQ(type->states[1]->speech_x_offset, 0);
}

TEST(monster_compiler, declares_the_monster_functions_after_the_built_in_names)
{
    // get_id takes each name with its argument count. The ids are checked exactly, along with
    // which names count as implicit attributes.
    const GenericCompiler& compiler = monster_compiler();
    EXPECT_EQ(compiler.get_id("player_is_below", false, 0, false), 41);
    EXPECT_EQ(compiler.get_id("draw_bar", false, 5, false), 47);
    EXPECT_EQ(compiler.get_id("draw_thread", false, 1, false), 48);
    EXPECT_EQ(compiler.get_id("event", false, 0, false), 52);
    EXPECT_TRUE(compiler.is_object_context());
    EXPECT_TRUE(compiler.is_implicit_attribute(identifier("launch_missile")));
    EXPECT_TRUE(compiler.is_implicit_attribute(identifier("play_displaced_sound")));
    EXPECT_FALSE(compiler.is_implicit_attribute(identifier("face")));
}

TEST(find_type_desc, reads_a_type_once_and_gives_the_same_object_afterwards)
{
    // The type is read from monsters/cached_bat.txt, and a second call returns the very same
    // object, as the address comparison shows.
    lantrix_test::add_data_files({{"monsters/cached_bat.txt", "width 12\n"}});
    const MonsterTypeDesc& first = find_type_desc("cached_bat");
    EXPECT_EQ(first.name, "cached_bat");
    EXPECT_EQ(first.states[0]->width, 12);
    EXPECT_EQ(&find_type_desc("cached_bat"), &first);
}

TEST(find_type_desc, a_missing_file_is_raised_at_every_call_and_caches_nothing)
{
    // A missing file throws on each call rather than leaving a cached failure, so adding the file
    // later lets the type be read.
    EXPECT_THROW(find_type_desc("missing_beast"), ostrel::file_not_found);
    EXPECT_THROW(find_type_desc("missing_beast"), ostrel::file_not_found);
    lantrix_test::add_data_files({{"monsters/missing_beast.txt", "height 7\n"}});
    EXPECT_EQ(find_type_desc("missing_beast").states[0]->height, 7);
}

TEST(event_name_to_num, numbers_the_nine_events_and_logs_any_other_name)
{
    // The array order must match the event numbering from 0. Names are case-sensitive: "Update" is
    // logged as illegal and gives -1.
    const char* const names[] = {"update", "init", "death", "draw", "interact",
                                 "damage", "enter_state", "leave_state", "notify"};
    for (int n = 0; n < monster_event_count; ++n)
        EXPECT_EQ(event_name_to_num(names[n]), n) << names[n];
    int number = 0;
    EXPECT_EQ(logged_lines([&] { number = event_name_to_num("Update"); }), lines{"Illegal event name: 'Update'"});
    EXPECT_EQ(number, -1);
}

}
