#include "ostrel/tessary/display/bitmap.hpp"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/software_screen.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::distinct_image;
using lantrix_test::screen_area;
using lantrix_test::screen_pixel;
using image_on_screen = lantrix_test::software_screen;
using area = std::vector<std::vector<unsigned int>>;

// Where pixel (i, j) of a w by h image lands, relative to the drawn box's
// top-left corner: the mirror and the flip act on the image's own axes, then
// the quarter turn clockwise.
std::pair<int, int> place(unsigned int flags, int i, int j, int w, int h)
{
    if (flags & draw_mirror)
        i = w - 1 - i;
    if (flags & draw_flip)
        j = h - 1 - j;
    if (flags & draw_quarter_turn)
        return {h - 1 - j, i};
    return {i, j};
}

// The screen area from (x0, y0) of aw by ah pixels expected after drawing the
// section (sx, sy, sw, sh) of the oriented image with its top-left at (x, y).
area expected_area(const pixory::bitmap& image, unsigned int flags, int x, int y, int sx, int sy,
                   int sw, int sh, int x0, int y0, int aw, int ah)
{
    area rows(ah, std::vector<unsigned int>(aw, lantrix_test::screen_background));
    const int w = static_cast<int>(image.get_width());
    const int h = static_cast<int>(image.get_height());
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const auto [u, v] = place(flags, i, j, w, h);
            if (u < sx || u >= sx + sw || v < sy || v >= sy + sh)
                continue;
            const int px = x + u - sx - x0;
            const int py = y + v - sy - y0;
            if (px >= 0 && px < aw && py >= 0 && py < ah)
                rows[py][px] = image[j][i] & 0xFFFFFF;
        }
    return rows;
}

TEST_F(image_on_screen, every_orientation_puts_each_pixel_where_mirror_flip_and_turn_take_it)
{
    const bitmap image(distinct_image(3, 2));
    for (unsigned int flags = 0; flags < 8; ++flags) {
        display::draw_bar(0, 0, 640, 480, background);
        image.draw(10, 20, flags);
        EXPECT_EQ(screen_area(8, 18, 7, 7),
                  expected_area(image.image, flags, 10, 20, 0, 0, 3, 3, 8, 18, 7, 7))
            << "flags " << flags;
    }
}

TEST_F(image_on_screen, a_quarter_turned_10_by_20_image_covers_20_columns_and_10_rows)
{
    const bitmap image(distinct_image(10, 20));
    image.draw(0, 0, draw_quarter_turn);
    // The top-left source pixel lands in the top-right corner.
    EXPECT_EQ(screen_pixel(19, 0), image.image[0][0] & 0xFFFFFF);
    EXPECT_EQ(screen_pixel(0, 0), image.image[19][0] & 0xFFFFFF);
    EXPECT_EQ(screen_pixel(0, 9), image.image[19][9] & 0xFFFFFF);
    EXPECT_EQ(screen_pixel(20, 0), background);
    EXPECT_EQ(screen_pixel(0, 10), background);
}

TEST_F(image_on_screen, a_section_is_a_rectangle_of_the_image_as_drawn)
{
    const bitmap image(distinct_image(4, 3));
    struct row {
        unsigned int flags;
        int sx, sy, sw, sh;
    };
    const row rows[] = {
        {0, 1, 1, 2, 2},
        {draw_mirror, 0, 0, 2, 3},
        {draw_quarter_turn, 1, 0, 2, 1},
        {draw_quarter_turn | draw_flip, 0, 2, 3, 2},
        {draw_quarter_turn | draw_mirror | draw_flip, 1, 1, 5, 5},
        {0, 3, 2, 1, 1},
    };
    for (const row& r : rows) {
        display::draw_bar(0, 0, 640, 480, background);
        image.draw_section(100, 50, r.sx, r.sy, r.sw, r.sh, r.flags);
        EXPECT_EQ(screen_area(96, 46, 12, 12),
                  expected_area(image.image, r.flags, 100, 50, r.sx, r.sy, r.sw, r.sh, 96, 46, 12, 12))
            << "flags " << r.flags << " section " << r.sx << "," << r.sy << " " << r.sw << "x" << r.sh;
    }
}

TEST_F(image_on_screen, an_empty_section_draws_nothing)
{
    const bitmap image(distinct_image(4, 4));
    for (const auto& [w, h] : {std::pair(0, 256), std::pair(256, 0), std::pair(-256, 256),
                               std::pair(256, -1)})
        image.draw_subpixel_section(0, 0, 0, 0, w, h);
    EXPECT_EQ(screen_area(0, 0, 4, 4), area(4, std::vector<unsigned int>(4, background)));
}

TEST_F(image_on_screen, subpixel_positions_go_to_the_pixel_of_the_difference_toward_minus_infinity)
{
    const bitmap image(distinct_image(4, 1));
    const auto pixel = [&](int i) { return image.image[0][i] & 0xFFFFFF; };
    // Origin (300 - 200) >> 8 = 0; the section's columns 200 >> 8 = 0 up to
    // (200 + 512) >> 8 = 2, not 300 >> 8 - 200 >> 8 = 1 columns to the right.
    image.draw_subpixel_section(300, 0, 200, 0, 512, 256);
    EXPECT_EQ(screen_area(0, 0, 4, 1), area({{pixel(0), pixel(1), background, background}}));

    // x = -1 in 1/256 pixel is column -1: the image's column 1 lands in
    // column 0.
    display::draw_bar(0, 0, 640, 480, background);
    image.draw_subpixel(-1, 256 * 2);
    EXPECT_EQ(screen_area(0, 2, 4, 1), area({{pixel(1), pixel(2), pixel(3), background}}));

    // The pixel forms draw what the subpixel forms draw at 256 times the
    // values.
    display::draw_bar(0, 0, 640, 480, background);
    image.draw_section(5, 5, 1, 0, 2, 1, draw_mirror);
    const area by_pixels = screen_area(0, 0, 12, 8);
    display::draw_bar(0, 0, 640, 480, background);
    image.draw_subpixel_section(5 * 256, 5 * 256, 256, 0, 512, 256, draw_mirror);
    EXPECT_EQ(screen_area(0, 0, 12, 8), by_pixels);
    EXPECT_NE(by_pixels, area(8, std::vector<unsigned int>(12, background)));
}

TEST_F(image_on_screen, alpha_and_colour_transform_recolour_the_image)
{
    struct row {
        unsigned int pixel;
        unsigned char alpha;
        unsigned int mul, grey, add;
        unsigned int under;
        unsigned int expected;
    };
    const row rows[] = {
        // Opaque red at alpha 128 over blue: 255 * 128 / 255 red, 127 blue.
        {0x00FF0000, 128, 0xFFFFFF, 0, 0, 0x0000FF, 0x80007F},
        {0x00FFFFFF, 255, 0x804020, 0, 0, 0x000000, 0x804020},
        // 30% of red in every channel: 255 * 76 / 255.
        {0x00FF0000, 255, 0, 0xFFFFFF, 0, 0x000000, 0x4C4C4C},
        {0x00000000, 255, 0, 0, 0x102030, 0xFFFFFF, 0x102030},
        // Alpha 0 draws nothing; a fully transparent pixel neither.
        {0x00FFFFFF, 0, 0xFFFFFF, 0, 0, 0x123456, 0x123456},
        {0xFF000000, 255, 0xFFFFFF, 0, 0x808080, 0x123456, 0x123456},
        // Half-transparent premultiplied red over white.
        {0x807F0000, 255, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFF8080},
    };
    for (const row& r : rows) {
        display::draw_bar(0, 0, 1, 1, r.under);
        pixory::bitmap one(1, 1);
        one[0][0] = r.pixel;
        bitmap(one).draw(0, 0, 0, r.alpha, r.mul, r.grey, r.add);
        EXPECT_EQ(screen_pixel(0, 0), r.expected) << std::hex << r.pixel << " " << r.mul << " "
                                                  << r.grey << " " << r.add;
    }
}

TEST_F(image_on_screen, images_outside_the_screen_are_cut_away)
{
    const bitmap image(distinct_image(4, 4));
    image.draw(638, 478);
    image.draw(-2, -2, draw_quarter_turn);
    image.draw(700, 10);
    EXPECT_EQ(screen_pixel(639, 479), image.image[1][1] & 0xFFFFFF);
    // Box pixel (2, 2) of the turned image: source column 2, row 1.
    EXPECT_EQ(screen_pixel(0, 0), image.image[1][2] & 0xFFFFFF);
}

}
