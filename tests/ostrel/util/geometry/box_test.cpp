/*
 * Tests the half-open integer box: iteration over its points with x varying fastest, the position
 * its end iterator holds, wrapping of next_vector_in_box, containment, intersection and
 * construction from dimensions. A box with zero or negative extent on any axis yields no points.
 * Intersection keeps the raw corners of such a result and does not normalise them.
 */
#include "ostrel/util/geometry/box.hpp"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ostrel::box;
using ostrel::vec;
typedef ostrel::vector<int, 2> point;

// Collects points through the box's begin and end iterators, so it takes the same path as a
// range-for.
std::vector<point> visit(const box<>& b)
{
    std::vector<point> points;
    for (const point& p : b)
        points.push_back(p);
    return points;
}

struct iteration_case {
    const char* name;
    box<> b;
    std::vector<point> expected;
};

TEST(box, iteration_table)
{
    const iteration_case cases[] = {
        {"default_box_is_empty", box<>(), {}},
        {"zero_width", box<>(vec(0, 0), vec(0, 5)), {}},
        {"zero_height", box<>(vec(0, 0), vec(5, 0)), {}},
        {"negative_extent", box<>(vec(5, 5), vec(2, 2)), {}},
        {"two_by_two_row_by_row", box<>(vec(1, 1), vec(3, 3)), {vec(1, 1), vec(2, 1), vec(1, 2), vec(2, 2)}},
        {"single_point", box<>(vec(-4, 7), vec(-3, 8)), {vec(-4, 7)}},
        {"one_row", box<>(vec(0, 0), vec(3, 1)), {vec(0, 0), vec(1, 0), vec(2, 0)}},
    };
    for (const iteration_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visit(c.b), c.expected);
        if (c.expected.empty()) {
            // For empty boxes begin must already equal end, and not merely reach it after a step.
            EXPECT_TRUE(c.b.begin() == c.b.end());
        }
    }
}

TEST(box, iteration_ends_at_the_end_position)
{
    box<> b(vec(1, 1), vec(3, 3));
    auto it = b.begin();
    for (int i = 0; i < 4; ++i)
        ++it;
    // After the last point (2, 2) the iterator resets x to 1 and moves y one past its maximum, so
    // the end position is (1, 3).
    EXPECT_EQ(*it, vec(1, 3));
    EXPECT_TRUE(it == b.end());
}

TEST(box, next_vector_wraps_to_min_corner)
{
    box<> b(vec(1, 1), vec(3, 3));
    // Stepping from the last point wraps to the min corner, and stepping from the end of a row
    // goes to the start of the next row.
    EXPECT_EQ(next_vector_in_box(b, vec(2, 2)), vec(1, 1));
    EXPECT_EQ(next_vector_in_box(b, vec(2, 1)), vec(1, 2));
}

TEST(box, contains_is_half_open)
{
    box<> b(vec(0, 0), vec(2, 3));
    EXPECT_TRUE(b.contains(vec(0, 0)));
    EXPECT_TRUE(b.contains(vec(1, 2)));
    EXPECT_FALSE(b.contains(vec(2, 0)));
    EXPECT_FALSE(b.contains(vec(0, 3)));
    EXPECT_FALSE(b.contains(vec(-1, 0)));
    EXPECT_FALSE(box<>().contains(vec(0, 0)));
}

TEST(box, intersection_table)
{
    struct row {
        box<> a, b, expected;
        bool empty;
    };
    // Each expected box takes the larger min and the smaller max on each axis: touching boxes give
    // zero width, and disjoint ones give an inverted box with max below min.
    const row rows[] = {
        {box<>(vec(0, 0), vec(4, 4)), box<>(vec(4, 0), vec(8, 4)), box<>(vec(4, 0), vec(4, 4)), true},
        {box<>(vec(0, 0), vec(2, 2)), box<>(vec(5, 5), vec(9, 9)), box<>(vec(5, 5), vec(2, 2)), true},
        {box<>(vec(0, 0), vec(4, 4)), box<>(vec(2, -1), vec(6, 3)), box<>(vec(2, 0), vec(4, 3)), false},
    };
    for (const row& r : rows) {
        box<> result = intersection(r.a, r.b);
        EXPECT_EQ(result, r.expected);
        EXPECT_EQ(result.is_empty(), r.empty);
        EXPECT_EQ(visit(result).empty(), r.empty);
    }
}

TEST(box, from_dimensions)
{
    EXPECT_EQ(ostrel::box_from_dimensions(vec(3, 4)), box<>(vec(0, 0), vec(3, 4)));
    EXPECT_EQ(ostrel::box_from_dimensions(vec(3, 4)).get_dimensions(), vec(3, 4));
}

}
