/*
 * Checks that OSTREL_ASSERT passes silently when its condition holds and otherwise prints one line
 * of file, line and expression, then aborts.
 */
#include "ostrel/util/assert.hpp"

#include <gtest/gtest.h>

namespace {

void check_index(int n)
{
    OSTREL_ASSERT(n >= 0 && n < 16);
}

TEST(assert_death, prints_file_line_and_expression_then_aborts)
{
    check_index(3);
    EXPECT_DEATH(check_index(16),
                 "^[^\n]*assert_test\\.cpp:[0-9]+: failed assertion `n >= 0 && n < 16'\n$");
}

}
