/*
 * Checks that singleton_helper::get_ptr builds one shared instance on first use, and that a
 * constructor that throws leaves no instance, so the next call constructs again.
 */
#include "ostrel/tessary/util/singleton_helper.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::singleton_helper;

struct counted {
    // Counts constructions across the whole test binary, so the expected count of 1 holds only
    // while no other test asks for a counted instance.
    static inline int made = 0;
    counted() { ++made; }
};

// Fails at its first construction, works afterwards.
struct fails_once {
    static inline int attempts = 0;
    fails_once()
    {
        if (++attempts == 1)
            throw std::runtime_error("first attempt");
    }
};

TEST(singleton_helper, first_call_makes_the_one_instance_that_later_calls_share)
{
    const auto first = singleton_helper<counted>::get_ptr();
    const auto second = singleton_helper<counted>::get_ptr();
    EXPECT_EQ(first, second);
    EXPECT_EQ(counted::made, 1);
}

TEST(singleton_helper, a_constructor_that_throws_leaves_nothing_and_the_next_call_tries_again)
{
    EXPECT_THROW(singleton_helper<fails_once>::get_ptr(), std::runtime_error);
    EXPECT_TRUE(singleton_helper<fails_once>::get_ptr());
    EXPECT_EQ(fails_once::attempts, 2);
}

}
