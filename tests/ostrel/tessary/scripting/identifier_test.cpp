/*
 * Checks the identifier intern table. Index 0 is the empty name, the common names hold fixed
 * indices from 1 in the order of common_identifier_names, and each new name is appended once and
 * keeps its index. Identifiers compare and order by index and print their name, and an index
 * outside the table fails an assertion.
 */
#include "ostrel/tessary/scripting/identifier.hpp"

#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/common_identifiers.hpp"

namespace {

using ostrel::tessary::common_identifier_names;
using ostrel::tessary::identifier;

TEST(identifier, common_names_have_their_fixed_indices)
{
    EXPECT_EQ(identifier::str_to_int("x"), 1);
    EXPECT_EQ(identifier::str_to_int("flag_id"), ostrel::tessary::id_flag_id);
    EXPECT_EQ(identifier::str_to_int("length"), 40);
    EXPECT_EQ(identifier::str_to_int("append"), 41);
    EXPECT_EQ(identifier::str_to_int("speak"), 48);
    // Walks every common index against the name list; the list is offset by one because index 0 is
    // the empty name.
    for (int i = 1; i <= ostrel::tessary::common_identifier_count; ++i)
        EXPECT_EQ(identifier::int_to_str(i), common_identifier_names[i - 1]) << i;
}

TEST(identifier, empty_name_is_index_zero)
{
    EXPECT_EQ(identifier::int_to_str(0), "");
    EXPECT_EQ(identifier().index(), 0);
    EXPECT_EQ(identifier::str_to_int(""), 0);
}

// Seen in a fresh process, before any test has interned a name.
TEST(identifier_death, table_after_start_up_holds_the_empty_and_common_names_only)
{
    // Checks three things: the table holds 49 entries, the empty name plus the 48 common ones; the
    // first new name takes index 49; and the table then grows to 50. Exit code 0 means all three
    // held.
    EXPECT_EXIT(
        {
            bool fresh = identifier::table_size() == 49;
            bool next = identifier::str_to_int("first_new_name") == 49;
            bool again = identifier::str_to_int("first_new_name") == 49 && identifier::table_size() == 50;
            std::exit(fresh && next && again ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(identifier, new_names_get_the_next_index_once)
{
    // Reads the current size first, because other tests may already have interned names.
    int size = identifier::table_size();
    int a = identifier::str_to_int("new_name_for_interning");
    EXPECT_EQ(a, size);
    EXPECT_EQ(identifier::str_to_int("new_name_for_interning"), a);
    EXPECT_EQ(identifier("new_name_for_interning").index(), a);
    EXPECT_EQ(identifier::table_size(), size + 1);
}

TEST(identifier, names_are_case_sensitive)
{
    EXPECT_NE(identifier("X"), identifier("x"));
    EXPECT_EQ(identifier("X").name(), "X");
}

TEST(identifier, compares_and_orders_by_index_and_prints_its_name)
{
    EXPECT_EQ(identifier("dx"), identifier(ostrel::tessary::id_dx));
    // x has index 1 and y a higher one, so the ordering checked here is that of indices.
    EXPECT_LT(identifier("x"), identifier("y"));
    EXPECT_FALSE(identifier("y") < identifier("x"));
    std::ostringstream out;
    out << identifier("launch_missile");
    EXPECT_EQ(out.str(), "launch_missile");
}

TEST(identifier_death, index_outside_the_table_is_fatal)
{
    // This is a regular expression, hence the escaped parentheses. The last valid index is
    // table_size() - 1.
    const char* message = "failed assertion `i >= 0 && unsigned\\(i\\) < get_data\\(\\).second.size\\(\\)'";
    EXPECT_DEATH(identifier::int_to_str(-1), message);
    EXPECT_DEATH(identifier::int_to_str(identifier::table_size()), message);
}

}
