#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_area;
using lantrix_test::screen_background;
using lantrix_test::screen_pixel;
using bars_on_screen = lantrix_test::software_screen;

constexpr unsigned int red = 0xFF0000;

// The first four columns of the first two rows as letters: # red, . untouched.
std::vector<std::string> corner()
{
    std::vector<std::string> rows;
    for (const auto& row : screen_area(0, 0, 4, 2)) {
        rows.emplace_back();
        for (const unsigned int p : row)
            rows.back() += p == red ? '#' : p == screen_background ? '.' : '?';
    }
    return rows;
}

TEST_F(bars_on_screen, subpixel_bars_cover_the_columns_between_the_shifted_edges)
{
    struct row {
        int x, w;
        const char* covered;
    };
    const row rows[] = {
        {100, 100, "...."},   // 100 >> 8 and 200 >> 8 are both 0
        {200, 100, "#..."},   // columns 0 up to 300 >> 8 = 1
        {-1, 258, "#..."},    // -1 is column -1; up to 257 >> 8 = 1
        {-1, 1, "...."},
        {256, 0, "...."},
        {256, -300, "...."},
        {512, 511, "..#."},
        {-512, 1024, "##.."},
    };
    for (const row& r : rows) {
        display::draw_bar(0, 0, 640, 480, screen_background);
        display::draw_subpixel_bar(r.x, 0, r.w, 256, red);
        EXPECT_EQ(corner()[0], r.covered) << r.x << " " << r.w;
        EXPECT_EQ(corner()[1], "....") << r.x << " " << r.w;
    }
}

TEST_F(bars_on_screen, bar_colours_are_pixel_words)
{
    // 0 is opaque black; the transparency byte does not make a fill see-through.
    display::draw_bar(0, 0, 2, 1, 0);
    display::draw_bar(2, 0, 2, 1, 0x80FF0000);
    EXPECT_EQ(screen_area(0, 0, 4, 1),
              (std::vector<std::vector<unsigned int>>{{0, 0, red, red}}));
    display::draw_bar(10, 10, 0, 5, red);
    display::draw_bar(10, 10, 5, -1, red);
    EXPECT_EQ(screen_pixel(10, 10), screen_background);
}

TEST_F(bars_on_screen, rectangles_are_one_pixel_outlines)
{
    struct row {
        int x, y, w, h;
        std::vector<std::string> drawn;
    };
    const row rows[] = {
        {1, 1, 1, 1, {"......", ".#....", "......", "......"}},
        {1, 0, 4, 3, {".####.", ".#..#.", ".####.", "......"}},
        // Without width only the left and right edges, in columns x - 1 and x.
        {2, 0, 0, 3, {".##...", ".##...", ".##...", "......"}},
        // Without height only the top and bottom edges, in rows y and y - 1.
        {1, 1, 3, 0, {".###..", ".###..", "......", "......"}},
        {1, 1, -2, -2, {"......", "......", "......", "......"}},
    };
    for (const row& r : rows) {
        display::draw_bar(0, 0, 640, 480, screen_background);
        display::draw_rectangle(r.x, r.y, r.w, r.h, red);
        std::vector<std::string> drawn;
        for (const auto& line : screen_area(0, 0, 6, 4)) {
            drawn.emplace_back();
            for (const unsigned int p : line)
                drawn.back() += p == red ? '#' : '.';
        }
        EXPECT_EQ(drawn, r.drawn) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST_F(bars_on_screen, subpixel_rectangles_are_bars_256_units_thick)
{
    // From x = 128: the left edge covers column 0 (128 >> 8) and the right
    // edge starts at 128 + 768 - 256 = 640, column 2.
    display::draw_subpixel_rectangle(128, 0, 768, 768, red);
    EXPECT_EQ(corner(), (std::vector<std::string>{"###.", "#.#."}));
}

}
