/*
 * Checks that replaceable::get answers the installed replacement while one is set and the built-in
 * otherwise, with install(nullptr) removing the replacement.
 */
#include "ostrel/tessary/util/replaceable.hpp"

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::replaceable;

struct answer {
    explicit answer(int n) : n(n) {}
    int n;
};

TEST(replaceable, replacement_covers_the_built_in_until_removed)
{
    answer built_in(1), replacement(2);
    replaceable<answer> r(built_in);
    EXPECT_EQ(r.get().n, 1);
    r.install(&replacement);
    EXPECT_EQ(r.get().n, 2);
    r.install(nullptr);
    EXPECT_EQ(r.get().n, 1);
}

TEST(replaceable, own_built_in_of_a_higher_layer_is_what_removing_a_replacement_restores)
{
    answer own(1), replacement(2);
    replaceable<answer> r;
    r.install(&replacement);
    // Setting the built-in after a replacement leaves the replacement in front; only removing the
    // replacement shows the new built-in.
    r.install_built_in(own);
    EXPECT_EQ(r.get().n, 2);
    r.install(nullptr);
    EXPECT_EQ(r.get().n, 1);
}

}
