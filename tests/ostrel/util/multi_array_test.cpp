/*
 * Checks multi_array addressing over a box whose maximum corner is exclusive. Points are offsets
 * from the minimum corner, x varying fastest. Elements start at zero, a box with a negative extent
 * holds nothing, and a point outside the box fails an assertion.
 */
#include "ostrel/util/multi_array.hpp"

#include <gtest/gtest.h>

namespace {

using ostrel::box;
using ostrel::vec;

TEST(multi_array, offsets_from_bounds_not_at_origin)
{
    // From (10, 20) up to but not including (13, 22): 3 by 2, so 6 elements.
    ostrel::multi_array<unsigned int> a(box<>(vec(10, 20), vec(13, 22)));
    EXPECT_EQ(a.data.size(), 6u);
    EXPECT_EQ(a.as_offset(vec(10, 20)), 0);
    EXPECT_EQ(a.as_offset(vec(12, 20)), 2);
    EXPECT_EQ(a.as_offset(vec(10, 21)), 3);
    // Offset is (x - 10) + (y - 20) * 3: (12 - 10) + 1 * 3 = 5.
    EXPECT_EQ(a.as_offset(vec(12, 21)), 5);
    EXPECT_EQ(a.get_dimensions(), vec(3, 2));
}

TEST(multi_array, elements_start_zero_and_are_addressed_by_point)
{
    ostrel::multi_array<unsigned char> a(box<>(vec(-1, -1), vec(1, 1)));
    for (auto p : a.get_bounds())
        EXPECT_EQ(a[p], 0);
    // In a 2 by 2 box from (-1, -1), the point (0, -1) is at (0 + 1) + 0 * 2 = 1.
    a[vec(0, -1)] = 7;
    EXPECT_EQ(a.data[1], 7);
}

TEST(multi_array, negative_extent_is_empty)
{
    ostrel::multi_array<unsigned int> a(box<>(vec(0, 0), vec(-100000, -100000)));
    EXPECT_TRUE(a.data.empty());
    // A negative extent on only one side also gives no elements.
    ostrel::multi_array<unsigned int> b(box<>(vec(0, 0), vec(-100000, 100000)));
    EXPECT_TRUE(b.data.empty());
}

TEST(multi_array_death, point_outside_bounds)
{
    ostrel::multi_array<unsigned int> a(box<>(vec(10, 20), vec(13, 22)));
    // x = 13 equals the exclusive maximum, so the point lies outside.
    EXPECT_DEATH(a.as_offset(vec(13, 20)), "failed assertion `this->bounds.contains\\(v\\)'");
}

}
