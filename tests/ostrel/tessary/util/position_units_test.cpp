/*
 * Checks the conversions between pixels, eighths and subpixels: coarser results floor toward minus
 * infinity, while finer ones multiply and keep the argument's type.
 */
#include "ostrel/tessary/util/position_units.hpp"

#include <climits>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

using namespace ostrel::tessary;

TEST(position_units, going_coarser_rounds_toward_minus_infinity)
{
    struct row {
        long long fine;
        int eighths_as_pixels, subpixels_as_pixels;
    };
    // These rows need flooring, not truncation: -9 eighths is -1.125 pixels and gives -2, and -257
    // subpixels gives -2. INT_MIN divides by both 8 and 256, so its row holds either way.
    const row rows[] = {
        {0, 0, 0},          {7, 0, 0},           {8, 1, 0},     {255, 31, 0},    {256, 32, 1},
        {-1, -1, -1},       {-8, -1, -1},        {-9, -2, -1},  {-256, -32, -1}, {-257, -33, -2},
        {INT_MIN, INT_MIN / 8, INT_MIN / 256},
    };
    for (const row& r : rows) {
        EXPECT_EQ(eighth_to_pixel(static_cast<int>(r.fine)), r.eighths_as_pixels) << r.fine;
        EXPECT_EQ(subpixel_to_pixel(r.fine), r.subpixels_as_pixels) << r.fine;
    }
}

TEST(position_units, going_finer_multiplies_in_the_callers_width)
{
    // The factors are 8, 256 and 32: -3 pixels are -24 eighths and -768 subpixels, and -3 eighths
    // are -96 subpixels.
    EXPECT_EQ(pixel_to_eighth(-3), -24);
    EXPECT_EQ(pixel_to_subpixel(-3), -768);
    EXPECT_EQ(eighth_to_subpixel(-3), -96);
    static_assert(std::is_same_v<decltype(pixel_to_subpixel(1)), int>);
    static_assert(std::is_same_v<decltype(pixel_to_eighth<long long>(1)), long long>);
    // A wide argument leaves room for positions near the ends of the int range.
    EXPECT_EQ(pixel_to_eighth<long long>(INT_MAX), 8LL * INT_MAX);
    EXPECT_EQ(pixel_to_subpixel<long long>(INT_MIN), 256LL * INT_MIN);
    EXPECT_EQ(eighth_to_subpixel(static_cast<long long>(INT_MAX)), 32LL * INT_MAX);
}

}
