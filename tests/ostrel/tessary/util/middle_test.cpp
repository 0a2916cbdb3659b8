/*
 * Checks that middle clamps a value into the closed range from its first to its third argument,
 * and that bounds given high before low abort through the assertion.
 */
#include "ostrel/tessary/util/middle.hpp"

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::middle;

TEST(middle, clamps_the_value_into_the_bounds)
{
    struct row {
        int l, v, h, expected;
    };
    const row rows[] = {
        {0, -5, 10, 0}, {0, 15, 10, 10}, {3, 3, 3, 3}, {0, 7, 10, 7}, {-4, -9, -2, -4}, {1, 0, 4, 1},
    };
    for (const row& r : rows)
        EXPECT_EQ(middle(r.l, r.v, r.h), r.expected) << r.l << " " << r.v << " " << r.h;
}

TEST(middle_death, bounds_in_the_wrong_order_fail_the_assertion)
{
    EXPECT_DEATH(middle(5, 0, 4), "failed assertion `l <= h'");
}

}
