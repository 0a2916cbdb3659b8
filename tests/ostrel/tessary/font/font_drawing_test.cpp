/*
 * Draws text from 8x8 and TrueType fonts onto the software screen and checks pixels read back from
 * the video surface. Before the suite, the fixture adds one tiny 8x8 font file, draw8. Each test
 * starts from a screen filled with screen_background. Colours given to draw_string and draw_char
 * are 0xRRGGBBAA.
 */
#include <string>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_area;
using lantrix_test::screen_background;
using lantrix_test::screen_pixel;
using area = std::vector<std::vector<unsigned int>>;

class text_on_screen : public lantrix_test::software_screen {
protected:
    static void SetUpTestSuite()
    {
        // Character 'A' is one pixel in the top-left corner of its cell, 'B'
        // the pixel at column 1, row 2.
        std::string cells(2048, '\0');
        cells['A' * 8] = 0x01;
        cells['B' * 8 + 2] = 0x02;
        lantrix_test::add_data_files({{"fonts/draw8.fnt", cells}});
    }
};

TEST_F(text_on_screen, glyphs_take_the_colour_and_keep_their_black_shadow)
{
    get_font("draw8", 8)->draw_string(20, 30, "A", 0xFF8000FF);
    // The lit pixel takes the text colour without its alpha byte, and the shadow one down and
    // right stays black.
    EXPECT_EQ(screen_area(20, 30, 3, 3), (area{{0xFF8000, screen_background, screen_background},
                                              {screen_background, 0, screen_background},
                                              {screen_background, screen_background, screen_background}}));

    // The light grey of the large font's shading is tinted too.
    get_font("draw8", 16)->draw_string(100, 100, "A", 0xFF8000FF);
    // Grey shades are multiplied by the colour. With 0xFF8000, the shades come out as 0xC06000
    // (three quarters) and 0x804000 (one half).
    EXPECT_EQ(screen_area(100, 100, 2, 2), (area{{0xFF8000, 0xC06000}, {0xC06000, 0x804000}}));
}

TEST_F(text_on_screen, the_low_byte_of_the_colour_is_the_alpha)
{
    display::draw_bar(0, 0, 16, 16, 0);
    get_font("draw8", 8)->draw_string(0, 0, "A", 0xFFFFFF80);
    // Alpha 0x80 over black gives half of white, 0x808080. Alpha 0 leaves the black bar untouched.
    EXPECT_EQ(screen_pixel(0, 0), 0x808080u);
    get_font("draw8", 8)->draw_string(8, 0, "A", 0xFFFFFF00);
    EXPECT_EQ(screen_pixel(8, 0), 0u);
}

TEST_F(text_on_screen, each_line_starts_at_x_one_line_skip_below_the_last)
{
    const auto f = get_font("draw8", 8);
    f->draw_string(40, 40, "AB\nB", 0xFFFFFFFF);
    EXPECT_EQ(screen_pixel(40, 40), 0xFFFFFFu);
    // 'B' after 'A' is one advance further; on the next line it is at x.
    EXPECT_EQ(screen_pixel(48 + 1, 40 + 2), 0xFFFFFFu);
    EXPECT_EQ(screen_pixel(40 + 1, 48 + 2), 0xFFFFFFu);
    EXPECT_EQ(screen_pixel(40 + 1, 40 + 2), screen_background);
}

TEST_F(text_on_screen, a_string_draws_what_its_characters_draw_at_their_pen_positions)
{
    lantrix_test::add_data_files({{"fonts/VeraSeBd.ttf", lantrix_test::dejavu_sans_bold()}});
    const auto f = get_font("VeraSeBd.ttf", 16);
    const std::string text = "AVj";
    f->draw_string(200, 100, text, 0xFFC080FF);
    const area by_string = screen_area(180, 90, 80, 40);

    display::draw_bar(0, 0, 640, 480, screen_background);
    // The pen starts at x plus the first character's left extent, then moves on by each previous
    // character's advance. Drawing each character this way must match draw_string pixel for pixel.
    int pen = 200 + f->get_left_extent('A');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0)
            pen += f->get_advance(text[i - 1], 0);
        f->draw_char(pen, 100, text[i], 0xFFC080FF);
    }
    EXPECT_EQ(screen_area(180, 90, 80, 40), by_string);
    // Guards against both passes drawing nothing, which would also compare equal.
    EXPECT_NE(by_string, area(40, std::vector<unsigned int>(80, screen_background)));
}

}
