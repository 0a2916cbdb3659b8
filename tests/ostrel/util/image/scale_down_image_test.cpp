/*
 * Checks scale_down_image, which averages each byte of a pixel word on its own over factor by
 * factor blocks. A side of the source shorter than the factor still gives one block, cut to that
 * side. Pixels past the last whole block on a longer side are left out. A side of zero stays zero.
 * Bad arguments fail assertions.
 */
#include "ostrel/util/image/scale_down_image.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/image/image_test_support.hpp"

namespace {

using namespace ostrel;
using lantrix_test::make_image;

// Placed only where pixels must not be counted, so any of them reaching an average would change
// the result.
const unsigned int left_out = 0xEEEEEEEE;

// A 5 by 3 image: the 2 by 2 blocks at (0, 0) and (2, 0) hold known words,
// column 4 and row 2 lie past the last whole block.
multi_array<unsigned int, 2> five_by_three()
{
    return make_image(5, 3, {
        0x00000000, 0x04040404, 0xFF000000, 0xFF000000, left_out,
        0x08080808, 0x0C0C0C0D, 0xFF000000, 0xFF000000, left_out,
        left_out, left_out, left_out, left_out, left_out,
    });
}

TEST(scale_down_image, averages_each_byte_of_whole_blocks)
{
    // 5 by 3 by 2 gives 2 by 1: 5 / 2 truncates to 2 and 3 / 2 to 1, so column 4 and row 2 are
    // dropped.
    const multi_array<unsigned int, 2> result = scale_down_image(five_by_three(), 2);
    EXPECT_EQ(result.get_bounds(), box_from_dimensions(vec(2, 1)));
    // (0 + 4 + 8 + 13) / 4 truncates to 6; the top byte never carries.
    EXPECT_EQ(result.data, (std::vector<unsigned int>{0x06060606, 0xFF000000}));
}

TEST(scale_down_image, block_is_cut_to_a_smaller_source)
{
    // By 4 the one block is 4 by 3: eleven words 0x01020304 and one
    // 0xFFFFFFFF give 299 / 12, 288 / 12, 277 / 12 and 266 / 12 per byte.
    multi_array<unsigned int, 2> image = make_image(5, 3, std::vector<unsigned int>(15, 0x01020304));
    // The one odd pixel sits inside the 4 by 3 block. Its bytes push the averages: 11 * 4 + 255 =
    // 299 and 299 / 12 truncates to 24, which is 0x18.
    image[vec(3, 2)] = 0xFFFFFFFF;
    // Column 4 is past the only whole column block of 4, so this value must not reach the result.
    image[vec(4, 0)] = left_out;
    const multi_array<unsigned int, 2> result = scale_down_image(image, 4);
    EXPECT_EQ(result.get_bounds(), box_from_dimensions(vec(1, 1)));
    // Per byte from the top: 266 / 12 = 22 (0x16), 277 / 12 = 23 (0x17), 288 / 12 = 24 (0x18), 299
    // / 12 = 24 (0x18).
    EXPECT_EQ(result.data, std::vector<unsigned int>{0x16171818});
}

TEST(scale_down_image, two_pixels_by_two_halve_each_byte)
{
    // The single row is shorter than the factor, so the block is 2 by 1. Each byte's sum is odd,
    // for example 0x0A + 0x0B = 21, and 21 / 2 truncates to 10. The result therefore equals the
    // first pixel.
    const multi_array<unsigned int, 2> result = scale_down_image(make_image(2, 1, {0x0A141E28, 0x0B151F29}), 2);
    EXPECT_EQ(result.data, std::vector<unsigned int>{0x0A141E28});
}

TEST(scale_down_image, factor_one_copies)
{
    const multi_array<unsigned int, 2> image = five_by_three();
    EXPECT_EQ(scale_down_image(image, 1).data, image.data);
}

TEST(scale_down_image, source_without_pixels_gives_none)
{
    // Width 0 stays 0 while height 5 still scales to 5 / 2 = 2. The same holds the other way round
    // in the next line.
    EXPECT_EQ(scale_down_image(make_image(0, 5, {}), 2).get_dimensions(), vec(0, 2));
    EXPECT_EQ(scale_down_image(make_image(7, 0, {}), 3).get_dimensions(), vec(2, 0));
    EXPECT_EQ(scale_down_image(make_image(0, 0, {}), 4).get_dimensions(), vec(0, 0));
}

TEST(scale_down_image_death, arguments_are_checked)
{
    EXPECT_DEATH(scale_down_image(five_by_three(), 0), "failed assertion `factor >= 1'");
    // Bounds starting at (1, 0) instead of the origin, which the function's assertion refuses.
    const multi_array<unsigned int, 2> shifted(box<int, 2>(vec(1, 0), vec(3, 2)));
    EXPECT_DEATH(scale_down_image(shifted, 2),
                 "failed assertion `org.get_bounds\\(\\) == box_from_dimensions\\(org.get_dimensions\\(\\)\\)'");
}

}
