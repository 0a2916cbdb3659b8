/*
 * Tests formatted_text, which splits markup text into coloured runs and lines that fit a wrap
 * width, and draws them up to a character limit. Layout is checked with metric_font, a font whose
 * glyphs get chosen advances and ink widths. markup_of writes each laid-out line back as markup,
 * so a parameter table can compare lines as strings, together with get_width and get_char_count.
 * Drawing is checked on the software screen with an 8x8 font that lights one pixel per letter. A
 * further drawing test compares the result with draw_string on a TrueType font.
 */
#include "ostrel/tessary/font/formatted_text.hpp"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_background;
using lantrix_test::screen_pixel;

// A font whose measures the tests choose: every character advances 8 and
// reaches 8 right of the pen, except
//   'W': advance 8 but ink 12 wide (reaches past its advance);
//   'j': ink from 3 left of the pen to 3 right of it;
//   ' ': advance 4, no ink.
class metric_font : public font {
public:
    // Ascent 10, descent 4 and skip 16 are all different, so the height test can tell which
    // measure each term comes from.
    int get_ascent() const override { return 10; }
    int get_descent() const override { return 4; }
    int get_line_skip() const override { return 16; }

protected:
    // Only the advance, the x offset and the image width matter to layout here. The image's pixels
    // are left as the bitmap constructor makes them, and a space gets no image, so it has no ink.
    void generate_glyph(int c, glyph& g) const override
    {
        g.advance = c == ' ' ? 4 : 8;
        g.x_offset = c == 'j' ? -3 : 0;
        // 'j' has 6 pixels of ink at offset -3, so it spans from 3 left of the pen to 3 right of
        // it.
        const unsigned int ink = c == ' ' ? 0 : c == 'W' ? 12 : c == 'j' ? 6 : 8;
        if (ink > 0)
            g.image = bitmap(pixory::bitmap(ink, 8));
    }
};

// A laid-out line written back in markup, so that a table can state it.
std::string markup_of(const formatted_text::line& line)
{
    std::string out;
    for (const formatted_text::fragment& f : line) {
        // A negative colour marks text in the default colour, written plain. Any other colour is
        // written as six lower-case hex digits in braces, so 0xFF0000 becomes {ff0000:red}.
        if (f.colour < 0) {
            out += f.text;
        } else {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%06x", f.colour);
            out += "{" + std::string(hex) + ":" + f.text + "}";
        }
    }
    return out;
}

std::vector<std::string> lines_of(const formatted_text& t)
{
    std::vector<std::string> out;
    for (const formatted_text::line& l : t.get_lines())
        out.push_back(markup_of(l));
    return out;
}

// One row of the layout table. name becomes the test's name, wrap is passed to the constructor,
// and the rest is what the text must report.
struct layout_case {
    const char* name;
    std::string text;
    int wrap;
    std::vector<std::string> lines;
    int width;
    int char_count;
};

class formatted_text_layout : public testing::TestWithParam<layout_case> {};

TEST_P(formatted_text_layout, lines_width_and_char_count)
{
    const layout_case& c = GetParam();
    const formatted_text t(c.text, c.wrap, boost::shared_ptr<font>(new metric_font));
    // Lines are compared as markup, so a test fails if a colour is lost or a character moves to
    // another line.
    EXPECT_EQ(lines_of(t), c.lines);
    // For "abc", the pen ends at 24 and 'c' reaches 8 past it, giving 32. "ja" also starts at
    // 'j''s left extent of 3, giving 3 + 16 + 8 = 27. The widest line sets the width.
    EXPECT_EQ(t.get_width(), c.width);
    // Markup and spaces dropped at a break are not counted: "ab cd" counts 4 and "{ff0000:red}
    // plain" counts 9.
    EXPECT_EQ(t.get_char_count(), c.char_count);
}

// Widths: a line ended by "\n" or the end counts its pen (advance of the last
// character included) plus the last character's right extent; a wrapped line
// counts up to the right edge of its last character.
INSTANTIATE_TEST_SUITE_P(
    table, formatted_text_layout,
    testing::Values(
        layout_case{"empty_text_has_no_lines", "", 100, {}, 0, 0},
        layout_case{"one_line_measures_its_pen_plus_the_right_extent", "abc", 100, {"abc"}, 32, 3},
        layout_case{"one_final_newline_adds_no_line", "abc\n", 100, {"abc"}, 32, 3},
        layout_case{"two_final_newlines_add_one_empty_line", "abc\n\n", 100, {"abc", ""}, 32, 3},
        layout_case{"a_lone_newline_is_one_empty_line", "\n", 100, {""}, 0, 0},
        layout_case{"spaces_after_a_newline_stay", "ab\n  cd", 100, {"ab", "  cd"}, 32, 6},
        // 24 + 8 = 32 < 40 fits, 32 + 8 = 40 does not.
        layout_case{"fit_test_is_strict", "abcde", 40, {"abcd", "e"}, 32, 5},
        layout_case{"long_word_is_cut_without_losing_a_character", "abcdefghij", 40,
                    {"abcd", "efgh", "ij"}, 32, 10},
        layout_case{"words_break_at_the_space_which_is_on_neither_line", "ab cd", 36, {"ab", "cd"},
                    24, 4},
        layout_case{"a_space_run_is_dropped_at_a_break", "ab   cd", 36, {"ab", "cd"}, 24, 4},
        layout_case{"break_goes_back_to_the_last_space_that_fits", "ab cd ef gh", 60,
                    {"ab cd ef", "gh"}, 56, 10},
        layout_case{"a_leading_space_is_no_break", " abcde", 40, {" abcd", "e"}, 36, 6},
        // 'W' at pen 8: 8 + max(8, 12) = 20 is not below 20, though 8 + 8 is.
        layout_case{"fit_test_takes_the_right_extent_when_it_is_larger", "aW", 20, {"a", "W"}, 20, 2},
        layout_case{"same_width_fits_with_a_narrow_character", "ab", 20, {"ab"}, 24, 2},
        layout_case{"a_line_starts_at_the_left_extent", "ja", 100, {"ja"}, 27, 2},
        layout_case{"markup_colours_a_run", "{ff0000:red} plain", 200, {"{ff0000:red} plain"}, 76, 9},
        layout_case{"markup_that_is_no_number_keeps_the_colour_and_swallows_eight_bytes",
                    "{00ff00:a{zzzzzz:b}c", 100, {"{00ff00:ab}c"}, 32, 3},
        layout_case{"markup_reads_leading_digits_after_white_space", "{ 12ab :x", 100, {"{0012ab:x}"},
                    16, 1},
        layout_case{"markup_reads_only_leading_hex_digits", "{12xy00:x", 100, {"{000012:x}"}, 16, 1},
        layout_case{"a_run_left_open_lasts_to_the_end", "a{0000ff:b\nc", 100, {"a{0000ff:b}", "{0000ff:c}"},
                    24, 3},
        layout_case{"a_brace_cut_off_by_the_end_swallows_the_rest", "ab{12", 100, {"ab"}, 24, 2},
        layout_case{"a_break_across_a_colour_change", "ab{ff0000: cd}", 36, {"ab", "{ff0000:cd}"}, 24, 4},
        // Nothing fits any line: each line still takes one character.
        layout_case{"zero_wrap_places_one_character_per_line", "abc", 0, {"a", "b", "c"}, 16, 3},
        layout_case{"negative_wrap_still_breaks_at_spaces", "a b", -5, {"a", "b"}, 16, 2},
        layout_case{"a_character_wider_than_the_wrap_stands_alone", "aWa", 10, {"a", "W", "a"}, 16, 3}),
    [](const testing::TestParamInfo<layout_case>& info) { return std::string(info.param.name); });

TEST(formatted_text, height_counts_line_skips_and_the_last_line)
{
    const boost::shared_ptr<font> f(new metric_font);
    EXPECT_EQ(formatted_text("", 100, f).get_height(), 0);
    // The default-constructed text also measures 0.
    EXPECT_EQ(formatted_text().get_height(), 0);
    // (lines - 1) x 16 + 10 + 4 + 3
    EXPECT_EQ(formatted_text("a", 100, f).get_height(), 17);
    // "a\nb\n\n" lays out as a, b and one empty line, as in the two-final-newlines case, giving 2
    // * 16 + 17 = 49.
    EXPECT_EQ(formatted_text("a\nb\n\n", 100, f).get_height(), 2 * 16 + 17);
}

TEST(formatted_text, default_text_has_nothing)
{
    const formatted_text t;
    EXPECT_TRUE(t.get_lines().empty());
    EXPECT_EQ(t.get_width(), 0);
    EXPECT_EQ(t.get_char_count(), 0);
}

// Every letter is one lit pixel in its cell's top-left corner.
class formatted_text_on_screen : public lantrix_test::software_screen {
protected:
    static void SetUpTestSuite()
    {
        // Letters a to z each light row 0, column 0 of their cell. Every other character, space
        // included, is blank.
        std::string cells(2048, '\0');
        for (int c = 'a'; c <= 'z'; ++c)
            cells[c * 8] = 0x01;
        lantrix_test::add_data_files({{"fonts/formatted8.fnt", cells}});
    }

    boost::shared_ptr<font> small() const { return get_font("formatted8", 8); }

    // Which of the cells of a grid of 8x8 cells from (x, y) show a letter.
    static std::vector<std::string> lit_cells(int x, int y, int columns, int rows)
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows; ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c)
                row += screen_pixel(x + 8 * c, y + 8 * r) == screen_background ? '.' : '#';
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(formatted_text_on_screen, typewriter_limit_counts_characters_across_lines)
{
    const formatted_text t("abc\ndefg", 100, small());
    struct row {
        int max_chars;
        std::vector<std::string> lit;
    };
    // With max_chars 5 the count runs across lines: "abc" takes 3, leaving only "de" of the second
    // line. A limit of 0 draws nothing, while -1 and a limit beyond the 7 letters draw everything.
    for (const row& r : {row{0, {"....", "...."}}, row{5, {"###.", "##.."}}, row{-1, {"###.", "####"}},
                         row{100, {"###.", "####"}}}) {
        display::draw_bar(0, 0, 640, 480, screen_background);
        t.draw(40, 40, 0xFFFFFFFF, r.max_chars);
        EXPECT_EQ(lit_cells(40, 40, 4, 2), r.lit) << "max_chars " << r.max_chars;
    }
}

TEST_F(formatted_text_on_screen, spaces_kept_in_a_line_count_as_characters)
{
    const formatted_text t("a b", 100, small());
    // The kept space is the second character, so a limit of 2 draws 'a' and the space, and 'b'
    // stays hidden.
    t.draw(40, 40, 0xFFFFFFFF, 2);
    EXPECT_EQ(lit_cells(40, 40, 3, 1), std::vector<std::string>{"#.."});
}

TEST_F(formatted_text_on_screen, markup_colour_keeps_the_alpha_of_the_default_colour)
{
    display::draw_bar(0, 0, 64, 16, 0);
    // The run's colour replaces only red, green and blue. With alpha 0x80 over black, the red 'a'
    // gives 0x800000 and the default white 'b' gives 0x808080.
    formatted_text("{ff0000:a}b", 100, small()).draw(0, 0, 0xFFFFFF80, -1);
    EXPECT_EQ(screen_pixel(0, 0), 0x800000u);
    EXPECT_EQ(screen_pixel(8, 0), 0x808080u);
}

TEST_F(formatted_text_on_screen, draws_what_draw_string_draws_for_the_same_lines)
{
    lantrix_test::add_data_files({{"fonts/VeraSeBd.ttf", lantrix_test::dejavu_sans_bold()}});
    const auto vera = get_font("VeraSeBd.ttf", 16);
    const std::string text = "Over the hills and far away, jumping quickly";
    const formatted_text t(text, 200, vera);
    // A wrap of 200 must break this sentence, or the comparison would cover only one line.
    ASSERT_GT(t.get_lines().size(), 1u);
    t.draw(20, 20, 0xFFC000FF, -1);
    const auto by_text = lantrix_test::screen_area(0, 0, 260, 120);

    display::draw_bar(0, 0, 640, 480, screen_background);
    std::string joined;
    // The text has no braces, so markup_of yields each line's plain text. Joined with newlines,
    // these lines feed draw_string directly.
    for (const auto& line : lines_of(t))
        joined += line + "\n";
    vera->draw_string(20, 20, joined, 0xFFC000FF);
    // Both must place the lines at the same pens and the same line steps.
    EXPECT_EQ(lantrix_test::screen_area(0, 0, 260, 120), by_text);
}

}
