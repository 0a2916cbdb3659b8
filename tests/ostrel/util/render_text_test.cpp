/*
 * Checks render_text, which draws a text_layout into an image with origin bounds and the layout's
 * dimensions. One form gives an 8-bit coverage mask; the other blends a colour word over a
 * background word by that coverage. Each glyph's pixels land at its pen position on its line's
 * baseline. Overlaps keep the stronger coverage, and pixels outside the layout are clipped.
 */
#include "ostrel/util/render_text.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/font_test_support.hpp"
#include "ostrel/util/freetype_font.hpp"
#include "ostrel/util/text_layout.hpp"

namespace {

using namespace ostrel;

class render_text_test : public testing::Test {
protected:
    // Each test gets its own font loaded from the DejaVuSans file.
    render_text_test() : font(lantrix_test::read_dejavu_font("DejaVuSans.ttf")) {}
    freetype_font font;
};

TEST_F(render_text_test, glyphs_land_at_their_pens_on_the_baselines)
{
    const text_layout layout("l\nl", font, 24);
    const multi_array<unsigned char, 2> mask = render_text(layout);
    EXPECT_EQ(mask.get_bounds(), box_from_dimensions(layout.get_dimensions()));

    const multi_array<unsigned char, 2> glyph = font.get_glyph(24, 'l');
    multi_array<unsigned char, 2> expected(mask.get_bounds());
    for (const text_layout::line& l : layout.get_lines()) {
        // The pen is the first character's x and the line's baseline. Glyph pixels are given
        // relative to the pen, so the glyph's bounds can reach above the baseline with negative y.
        const vector<int, 2> pen = vec(l.chars.at(0).x, l.baseline);
        for (const vector<int, 2>& p : glyph.get_bounds())
            expected[p + pen] = glyph[p];
    }
    EXPECT_EQ(mask.data, expected.data);
}

TEST_F(render_text_test, overlapping_glyphs_keep_the_stronger_coverage)
{
    // A combining acute accent does not advance the pen, so twice the
    // accent lies exactly over itself: keeping the stronger coverage
    // changes nothing, where summing would.
    const unsigned int accent = 0x0301;
    // The accent must not advance for the overlap argument to hold.
    ASSERT_EQ(font.get_advance(24, accent, accent), 0);
    const multi_array<unsigned char, 2> once = render_text(text_layout("\xCC\x81", font, 24));
    const multi_array<unsigned char, 2> twice = render_text(text_layout("\xCC\x81\xCC\x81", font, 24));
    // Makes sure the accent draws something, so that matching the single accent actually tests the
    // overlap.
    ASSERT_FALSE(once.data.empty());
    EXPECT_EQ(twice.get_bounds(), once.get_bounds());
    EXPECT_EQ(twice.data, once.data);
}

TEST_F(render_text_test, empty_text_renders_an_empty_image)
{
    const text_layout layout("", font, 16);
    EXPECT_EQ(render_text(layout).get_bounds(), (box<int, 2>()));
    // The colour form on empty text also yields no pixels.
    EXPECT_TRUE(render_text(layout, 0xFFFFFFFF, 0).data.empty());
}

TEST_F(render_text_test, glyph_pixels_outside_the_layout_are_clipped)
{
    text_layout layout("a", font, 8);
    // Added without placing the lines again: these glyphs reach far past the
    // right, the top and the bottom of the layout's dimensions.
    layout.add_char('W', 64);
    layout.add_char(0x00C5, 64);
    layout.add_char('g', 64);
    const multi_array<unsigned char, 2> mask = render_text(layout);
    EXPECT_EQ(mask.get_bounds(), box_from_dimensions(layout.get_dimensions()));
    // The pixel count still matches the layout's width times height, so nothing grew past the
    // bounds.
    EXPECT_EQ(mask.data.size(), std::size_t(layout.get_dimensions()[0] * layout.get_dimensions()[1]));
}

struct colour_case {
    const char* name;
    unsigned int colour;
    unsigned int background;
    // The expected word for coverage a.
    unsigned int (*expected)(unsigned int a);
};

TEST_F(render_text_test, coverage_blends_every_byte_between_background_and_colour)
{
    // Full colour on no background maps each byte to the coverage a, and the reverse to 255 - a.
    // With alternating bytes, each byte follows its own colour and background byte. When colour
    // and background are equal, every coverage gives that word.
    const colour_case cases[] = {
        {"white on black", 0xFFFFFFFF, 0, [](unsigned int a) { return a * 0x01010101u; }},
        {"black on white", 0, 0xFFFFFFFF, [](unsigned int a) { return (255 - a) * 0x01010101u; }},
        {"alternating bytes", 0xFF00FF00, 0x00FF00FF,
         [](unsigned int a) { return a * 0x01000100u + (255 - a) * 0x00010001u; }},
        {"same colour", 0x12345678, 0x12345678, [](unsigned int) { return 0x12345678u; }},
    };
    const text_layout layout("Wag", font, 20);
    const multi_array<unsigned char, 2> mask = render_text(layout);
    // Requires some coverage strictly between 0 and 255, so the blend is tested on mid values and
    // not only on the ends.
    bool partial_coverage = false;
    for (unsigned char a : mask.data)
        partial_coverage |= a > 0 && a < 255;
    ASSERT_TRUE(partial_coverage);
    for (const colour_case& c : cases) {
        const multi_array<unsigned int, 2> image = render_text(layout, c.colour, c.background);
        ASSERT_EQ(image.get_bounds(), mask.get_bounds()) << c.name;
        for (std::size_t i = 0; i < mask.data.size(); ++i)
            ASSERT_EQ(image.data[i], c.expected(mask.data[i])) << c.name << " at " << i;
    }
}

}
