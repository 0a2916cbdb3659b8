/*
 * Checks text_layout, which decodes UTF-8 text into lines of placed characters. Only a line feed
 * ends a line. Each character's x is the previous character's x plus the pair's advance, taken at
 * the previous character's size. Lines stack by the first line's ascent and then the font's line
 * skip. The first glyph is shifted right if it reaches left of its pen. add_char and end_line
 * extend a layout without placing its lines again. Invalid UTF-8 throws the utf8-cpp exceptions.
 */
#include "ostrel/util/text_layout.hpp"

#include <algorithm>

#include <gtest/gtest.h>
#include <utf8.h>

#include "ostrel/util/font_test_support.hpp"
#include "ostrel/util/freetype_font.hpp"

namespace {

using namespace ostrel;

class text_layout_test : public testing::Test {
protected:
    text_layout_test() : font(lantrix_test::read_dejavu_font("DejaVuSans.ttf")) {}
    freetype_font font;
};

struct line_count_case {
    const char* text;
    std::vector<std::size_t> chars_per_line;
};

TEST_F(text_layout_test, lines_end_only_at_line_feeds)
{
    // A line feed at the very end adds no empty line, but leading ones do. CR and spaces stay
    // ordinary characters, so "a\rb" has 3 characters on one line.
    const line_count_case cases[] = {
        {"ab\ncd", {2, 2}},
        {"ab\n", {2}},
        {"\n\nab", {0, 0, 2}},
        {"", {}},
        {"a\rb", {3}},
        {"a b  c", {6}},
    };
    for (const line_count_case& c : cases) {
        const text_layout layout(c.text, font, 16);
        std::vector<std::size_t> counts;
        for (const text_layout::line& l : layout.get_lines())
            counts.push_back(l.chars.size());
        EXPECT_EQ(counts, c.chars_per_line) << c.text;
    }
    EXPECT_EQ(text_layout("", font, 16).get_dimensions(), vec(0, 0));
}

TEST_F(text_layout_test, characters_advance_by_the_previous_glyph)
{
    const text_layout layout("Tab", font, 20);
    const std::vector<text_layout::placed_char>& chars = layout.get_lines().at(0).chars;
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].code_point, unsigned('T'));
    EXPECT_EQ(chars[0].size, 20);
    // The advance takes the pair of characters, so kerning between 'T' and 'a' counts.
    EXPECT_EQ(chars[1].x, chars[0].x + font.get_advance(20, 'T', 'a'));
    EXPECT_EQ(chars[2].x, chars[1].x + font.get_advance(20, 'a', 'b'));
    const box<int, 2> last = font.get_glyph_bounds(20, 'b');
    // The line's width runs from 0 to the last glyph's right edge, not to the next pen position.
    EXPECT_EQ(layout.get_lines()[0].width, chars[2].x + last.max_corner[0]);
    EXPECT_EQ(layout.get_dimensions()[0], layout.get_lines()[0].width);
}

TEST_F(text_layout_test, multibyte_characters_are_decoded)
{
    const text_layout layout("\xC3\xA9\xE2\x82\xAC", font, 16);
    const std::vector<text_layout::placed_char>& chars = layout.get_lines().at(0).chars;
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].code_point, 0xE9u);
    EXPECT_EQ(chars[1].code_point, 0x20ACu);
}

TEST_F(text_layout_test, lines_stack_by_ascent_and_line_skip)
{
    const text_layout layout("Ag\nxy\nQ", font, 16);
    const std::vector<text_layout::line>& lines = layout.get_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].max_size, 16);
    // The first baseline is the larger of the line's own ascent and the font's ascent at that
    // size.
    EXPECT_EQ(lines[0].baseline, std::max(lines[0].ascent, font.get_ascent(16)));
    EXPECT_EQ(lines[1].baseline, lines[0].baseline + font.get_line_skip(16));
    EXPECT_EQ(lines[2].baseline, lines[1].baseline + font.get_line_skip(16));
    // The height is the last baseline plus the larger of the line's descent and the font's
    // descent.
    EXPECT_EQ(layout.get_dimensions()[1], lines[2].baseline + std::max(lines[2].descent, font.get_descent(16)));
    // 'g' reaches below the baseline, 'A' above it.
    EXPECT_EQ(lines[0].descent, font.get_glyph_bounds(16, 'g').max_corner[1]);
    // y grows downward, so ascent is the negative of the smallest top edge among the line's
    // glyphs.
    EXPECT_EQ(lines[0].ascent, -std::min(font.get_glyph_bounds(16, 'A').min_corner[1],
                                         font.get_glyph_bounds(16, 'g').min_corner[1]));
}

TEST_F(text_layout_test, first_glyph_reaching_left_of_the_pen_is_moved_right)
{
    // Look for a glyph of this font that begins left of its pen position.
    unsigned int c = 0;
    // Searches code points 0x21 to 0x24F at size 32 and takes the first glyph whose left edge is
    // negative.
    for (unsigned int candidate = 0x21; candidate < 0x250 && c == 0; ++candidate)
        if (font.get_glyph_bounds(32, candidate).min_corner[0] < 0)
            c = candidate;
    ASSERT_NE(c, 0u);
    std::string text;
    utf8::append(char32_t(c), std::back_inserter(text));
    const text_layout layout(text + text, font, 32);
    const std::vector<text_layout::placed_char>& chars = layout.get_lines().at(0).chars;
    const int bearing = font.get_glyph_bounds(32, c).min_corner[0];
    // The first character moves right by its bearing, so the glyph's left edge lands on x = 0.
    EXPECT_EQ(chars[0].x, -bearing);
    // The second character keeps the normal advance from the shifted first.
    EXPECT_EQ(chars[1].x, -bearing + font.get_advance(32, c, c));
}

TEST_F(text_layout_test, mixed_sizes_on_a_line_follow_the_largest)
{
    text_layout layout("a", font, 10);
    layout.add_char('b', 30);
    layout.add_char('c', 20);
    const text_layout::line& l = layout.get_lines().at(0);
    EXPECT_EQ(l.max_size, 30);
    // The ascent comes from 'b', the size-30 glyph.
    EXPECT_EQ(l.ascent, -font.get_glyph_bounds(30, 'b').min_corner[1]);
    // Each advance is taken at the previous character's size.
    EXPECT_EQ(l.chars[1].x, l.chars[0].x + font.get_advance(10, 'a', 0));
    // The gap before 'c' is taken at 'b''s size 30, not at 'c''s size 20.
    EXPECT_EQ(l.chars[2].x, l.chars[1].x + font.get_advance(30, 'b', 0));
    // end_line starts a new, empty line even after characters added by add_char.
    layout.end_line();
    EXPECT_EQ(layout.get_lines().size(), 2u);
    EXPECT_TRUE(layout.get_lines()[1].chars.empty());
}

TEST_F(text_layout_test, invalid_utf8_throws_the_decoders_exceptions)
{
    // A byte that can't start a sequence, a sequence cut off at the end, and an encoded surrogate
    // each raise their own exception.
    EXPECT_THROW(text_layout("a\xFF", font, 16), utf8::invalid_utf8);
    EXPECT_THROW(text_layout("a\xE2\x82", font, 16), utf8::not_enough_room);
    EXPECT_THROW(text_layout("\xED\xA0\x80", font, 16), utf8::invalid_code_point);
}

}
