/*
 * Tests integer vector arithmetic, done per component even for multiplication, along with flooring
 * division, lexicographic order and the index assertion. It also tests edge normals, linear
 * transforms applied row by row with their overflow assertion, and chained vector building.
 */
#include "ostrel/util/geometry/vector.hpp"

#include <set>

#include <gtest/gtest.h>

#include "ostrel/util/geometry/edge.hpp"
#include "ostrel/util/geometry/linear_transform.hpp"
#include "ostrel/util/vector_builder.hpp"

namespace {

using ostrel::vec;

TEST(vector, arithmetic)
{
    EXPECT_EQ(vec(1, 2) + vec(10, 20), vec(11, 22));
    EXPECT_EQ(vec(1, 2) - vec(10, 20), vec(-9, -18));
    EXPECT_EQ(vec(2, 3) * vec(4, 5), vec(8, 15));
    EXPECT_EQ(vec(2, -3) * 4, vec(8, -12));
    EXPECT_EQ(vec(3, 4).dot(vec(3, 4)), 25);
    EXPECT_EQ(ostrel::min(vec(1, 9), vec(5, 2)), vec(1, 2));
    EXPECT_EQ(ostrel::max(vec(1, 9), vec(5, 2)), vec(5, 9));
}

TEST(vector, division_rounds_towards_negative_infinity)
{
    struct row {
        ostrel::vector<int, 2> v;
        int d;
        ostrel::vector<int, 2> expected;
    };
    // Each quotient is floored, not truncated: -3 / 2 is -1.5 and gives -2, 3 / -2 gives -2, -7 /
    // 8 gives -1 and 7 / 8 gives 0.
    const row rows[] = {
        {vec(-3, 3), 2, vec(-2, 1)},
        {vec(-3, 3), -2, vec(1, -2)},
        {vec(-4, 4), 2, vec(-2, 2)},
        {vec(-1, 0), 8, vec(-1, 0)},
        {vec(7, -7), 8, vec(0, -1)},
    };
    for (const row& r : rows)
        EXPECT_EQ(r.v / r.d, r.expected) << r.v[0] << "," << r.v[1] << " / " << r.d;
}

TEST(vector, lexicographic_order)
{
    ostrel::lexicographic_vector_order less;
    EXPECT_TRUE(less(vec(1, 5), vec(2, 0)));
    EXPECT_FALSE(less(vec(2, 0), vec(1, 5)));
    EXPECT_TRUE(less(vec(1, 2), vec(1, 3)));
    EXPECT_FALSE(less(vec(1, 2), vec(1, 2)));
    // The duplicate (1, 2) is kept once, and x is compared first, so (0, 9) comes first.
    std::set<ostrel::vector<int, 2>, ostrel::lexicographic_vector_order> points{vec(1, 2), vec(0, 9), vec(1, 2)};
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(*points.begin(), vec(0, 9));
}

TEST(vector_death, index_out_of_range)
{
    ostrel::vector<int, 2> v = vec(1, 2);
    EXPECT_DEATH(v[2], "failed assertion `n >= 0 && unsigned\\(n\\) < N'");
}

TEST(edge, normal_turns_the_direction)
{
    // The normal of direction (dx, dy) is (dy, -dx), so (4, 0) gives (0, -4).
    EXPECT_EQ((ostrel::edge{{vec(0, 0), vec(4, 0)}}.normal()), vec(0, -4));
    EXPECT_EQ((ostrel::edge{{vec(0, 0), vec(0, 4)}}.normal()), vec(4, 0));
}

TEST(linear_transform, applies_rows_to_column_vectors)
{
    ostrel::linear_transform quarter_turn{{vec(0, -1), vec(1, 0)}};
    // Each row is dotted with the vector: (0, -1) with (3, 5) gives -5, and (1, 0) with (3, 5)
    // gives 3.
    EXPECT_EQ(quarter_turn(vec(3, 5)), vec(-5, 3));
}

TEST(linear_transform_death, overflow_fails_the_assertion)
{
    ostrel::linear_transform scale{{vec(65536, 0), vec(0, 1)}};
    // 65536 times 65536 is 2^32, which does not fit an int, so the result check fails.
    EXPECT_DEATH(scale(vec(65536, 1)), "failed assertion `x == int\\(x\\) && y == int\\(y\\)'");
}

TEST(vector_builder, chains_in_order)
{
    // Each call appends its argument, and the builder converts to a std::vector in call order.
    std::vector<std::string> names = ostrel::vector_builder<std::string>("Easy")("Normal")("Hard");
    EXPECT_EQ(names, (std::vector<std::string>{"Easy", "Normal", "Hard"}));
}

}
