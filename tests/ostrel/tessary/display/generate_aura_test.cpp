#include "ostrel/tessary/display/generate_aura.hpp"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace ostrel::tessary;
using testing::ElementsAre;

constexpr unsigned int clear = 0xFF000000;
constexpr unsigned int red = 0x00FF0000;
constexpr unsigned int blue = 0x800000FF;

// The image as letters: r red, b blue, "." clear, ? anything else.
std::vector<std::string> letters(const bitmap& b)
{
    std::vector<std::string> rows;
    for (unsigned int y = 0; y < b.image.get_height(); ++y) {
        std::string row;
        for (unsigned int x = 0; x < b.image.get_width(); ++x) {
            const unsigned int p = b.image[y][x];
            row += p == red ? 'r' : p == blue ? 'b' : p == clear ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// An image of clear pixels with the given pixels set.
bitmap source(unsigned int w, unsigned int h, const std::vector<std::pair<int, int>>& shape,
              unsigned int pixel = 0)
{
    pixory::bitmap image(w, h);
    for (unsigned int y = 0; y < h; ++y)
        for (unsigned int x = 0; x < w; ++x)
            image[y][x] = clear;
    for (const auto& [x, y] : shape)
        image[y][x] = pixel;
    return bitmap(image);
}

TEST(generate_aura, rings_around_a_single_pixel_are_squares_standing_on_a_corner)
{
    const bitmap aura = generate_aura(source(1, 1, {{0, 0}}), {red, blue});
    EXPECT_THAT(letters(aura), ElementsAre("..b..",
                                           ".brb.",
                                           "br.rb",
                                           ".brb.",
                                           "..b.."));
}

TEST(generate_aura, the_shape_is_clear_and_rings_follow_it)
{
    // Shape pixels: any transparency below 0xFF counts, 0xFF does not.
    pixory::bitmap image(3, 2);
    const unsigned int pixels[2][3] = {{0xFE000000, clear, 0x00123456}, {clear, clear, clear}};
    for (unsigned int y = 0; y < 2; ++y)
        for (unsigned int x = 0; x < 3; ++x)
            image[y][x] = pixels[y][x];
    EXPECT_THAT(letters(generate_aura(bitmap(image), {red})), ElementsAre(".r.r.",
                                                                          "r.r.r",
                                                                          ".r.r.",
                                                                          "....."));
}

TEST(generate_aura, no_colours_give_a_clear_image_of_the_source_size)
{
    const bitmap aura = generate_aura(source(4, 3, {{1, 1}, {2, 2}}), {});
    EXPECT_THAT(letters(aura), ElementsAre("....", "....", "...."));
}

TEST(generate_aura, a_repeated_colour_spreads_within_one_pass_of_the_scan)
{
    // Ring 1 grows from ring 0's colour; as the pass writes the pixels it
    // reads, the repeated colour runs on to the right and downward.
    const std::vector<std::string> rows = letters(generate_aura(source(1, 1, {{0, 0}}), {red, red}));
    EXPECT_EQ(rows[0], "..rrr");
    EXPECT_EQ(rows[1], ".rrrr");
    EXPECT_EQ(rows[2], "rr.rr");
    EXPECT_EQ(rows[4], "rrrrr");
}

}
