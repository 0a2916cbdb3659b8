/*
 * Tests a 2D box allocator that places each request at the top-left corner of a chosen free box
 * and splits the rest into a full-height strip on the right and a strip below. The tests pin down
 * which free box is chosen, the order of the free list after a cut, that a failed request leaves
 * everything unchanged, and that released boxes return to the list unmerged. The helper seeds an
 * exact free list so the choice rules can be tested on their own.
 */
#include "ostrel/util/geometry/alloc2d.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

box<int, 2> make_box(int x0, int y0, int x1, int y1)
{
    return box<int, 2>(vec(x0, y0), vec(x1, y1));
}

// An allocator whose free list holds exactly the given boxes, in order.
alloc2d with_free_boxes(vector<int, 2> area, const std::vector<box<int, 2>>& free_boxes)
{
    alloc2d allocator(area);
    // Allocating the whole area first empties the free list, so only the released boxes remain in
    // it.
    allocator.alloc(area);
    for (const box<int, 2>& b : free_boxes)
        allocator.dealloc(b);
    return allocator;
}

TEST(alloc2d, whole_area_fits_once_then_nothing_fits)
{
    alloc2d allocator(vec(64, 64));
    EXPECT_EQ(allocator.alloc(vec(64, 64)), make_box(0, 0, 64, 64));
    EXPECT_TRUE(allocator.get_free_boxes().empty());
    EXPECT_EQ(allocator.get_free_area(), 0);
    EXPECT_EQ(allocator.get_total_area(), 64 * 64);
    // A request that fits nowhere returns a default-constructed box.
    EXPECT_EQ(allocator.alloc(vec(1, 1)), (box<int, 2>()));
}

TEST(alloc2d, cut_leaves_right_strip_then_bottom_strip)
{
    alloc2d allocator(vec(100, 50));
    EXPECT_EQ(allocator.alloc(vec(30, 20)), make_box(0, 0, 30, 20));
    // The right strip keeps the full height of 50, while the bottom strip is only the 30 columns
    // of the cut wide.
    EXPECT_EQ(allocator.get_free_boxes(),
              (std::vector<box<int, 2>>{make_box(30, 0, 100, 50), make_box(0, 20, 30, 50)}));
    EXPECT_EQ(allocator.get_free_area(), 100 * 50 - 30 * 20);
}

TEST(alloc2d, exact_width_beats_smaller_area)
{
    // The second box is larger in both axes but smaller in area.
    alloc2d allocator = with_free_boxes(vec(100, 100), {make_box(0, 0, 10, 50), make_box(20, 0, 32, 40)});
    // Width 10 matches the first box exactly, so it is taken although its area of 500 exceeds the
    // second's 480.
    EXPECT_EQ(allocator.alloc(vec(10, 5)), make_box(0, 0, 10, 5));
}

TEST(alloc2d, smaller_area_wins_among_equally_exact_boxes)
{
    alloc2d allocator = with_free_boxes(vec(100, 100), {make_box(50, 50, 60, 70), make_box(0, 0, 20, 20)});
    // Neither box matches 5 by 5 in either axis, so the smaller area decides, 200 against 400.
    EXPECT_EQ(allocator.alloc(vec(5, 5)), make_box(50, 50, 55, 55));
}

TEST(alloc2d, later_of_two_equal_boxes_wins)
{
    alloc2d allocator = with_free_boxes(vec(100, 100), {make_box(0, 0, 10, 10), make_box(20, 20, 30, 30)});
    // With equal sizes the tie goes to the later box in the list, and its right and bottom
    // remainders follow the untouched first box.
    EXPECT_EQ(allocator.alloc(vec(5, 5)), make_box(20, 20, 25, 25));
    EXPECT_EQ(allocator.get_free_boxes(),
              (std::vector<box<int, 2>>{make_box(0, 0, 10, 10), make_box(25, 20, 30, 30),
                                        make_box(20, 25, 25, 30)}));
}

TEST(alloc2d, failed_alloc_changes_nothing)
{
    alloc2d allocator(vec(10, 10));
    allocator.alloc(vec(4, 4));
    const std::vector<box<int, 2>> before = allocator.get_free_boxes();
    // After the 4 by 4 cut the free strips are 6 by 10 and 4 by 6, and neither holds 7 by 7.
    EXPECT_EQ(allocator.alloc(vec(7, 7)), (box<int, 2>()));
    EXPECT_EQ(allocator.get_free_boxes(), before);
    EXPECT_EQ(allocator.get_free_area(), 100 - 16);
}

TEST(alloc2d, released_box_is_reused_but_never_joined)
{
    alloc2d allocator(vec(10, 10));
    const box<int, 2> first = allocator.alloc(vec(4, 4));
    allocator.dealloc(first);
    EXPECT_EQ(allocator.get_free_area(), 100);
    EXPECT_EQ(allocator.alloc(vec(4, 4)), first);
    allocator.dealloc(first);
    // All 100 units are free again, but they are split over three boxes and none of them is 10 by
    // 10.
    EXPECT_EQ(allocator.alloc(vec(10, 10)), (box<int, 2>()));
    EXPECT_EQ(allocator.get_free_area(), 100);
}

TEST(alloc2d_death, non_positive_sizes_fail_their_assertion)
{
    // The regex escapes the brackets of the asserted expression.
    EXPECT_DEATH(alloc2d(vec(0, 5)), "failed assertion `dim\\[0\\] > 0 && dim\\[1\\] > 0'");
    alloc2d allocator(vec(5, 5));
    EXPECT_DEATH(allocator.alloc(vec(3, -1)), "failed assertion `dim\\[0\\] > 0 && dim\\[1\\] > 0'");
}

}
