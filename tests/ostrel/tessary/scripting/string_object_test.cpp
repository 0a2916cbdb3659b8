/*
 * Tests string_object through value: addition, equality with other values, how its text comes
 * back, and which operations it refuses. Failures are checked by their message text through
 * message_of.
 */
#include "ostrel/tessary/scripting/string_object.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "support/exception_message.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::message_of;

TEST(string_object, addition_makes_a_new_string)
{
    value ab("ab");
    value cd("cd");
    // The sum is a new object, and both operands keep their text.
    value sum = ab.to_object_ptr()->add(cd);
    EXPECT_EQ(sum.to_string(), "abcd");
    EXPECT_NE(sum.to_object_ptr(), ab.to_object_ptr());
    EXPECT_EQ(ab.to_string(), "ab");
    EXPECT_EQ(cd.to_string(), "cd");
    // An integer or a list on the right fails with the same message.
    for (value right : {value(1), value(ptr<object>(new list_object({})))})
        EXPECT_EQ(message_of([&] { ab.to_object_ptr()->add(right); }),
                  "Addition between string and other not defined");
}

// Strings given back lend their storage to new ones: the live ones keep
// their texts, short and long.
TEST(string_object, joined_strings_keep_their_texts_while_others_come_and_go)
{
    const value piece("xyz");
    value text("");
    std::vector<value> kept;
    // Each step builds a new string from the old one, and the old one is dropped unless kept.
    // Every seventh result is kept, so kept[k] should hold 7*(k+1) copies of "xyz"; for example,
    // kept[0] has 21 characters.
    for (int i = 1; i <= 2000; ++i) {
        text = text.to_object_ptr()->add(piece);
        if (i % 7 == 0)
            kept.push_back(text);
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        std::string expected;
        for (std::size_t n = 0; n < 7 * (k + 1); ++n)
            expected += "xyz";
        EXPECT_EQ(kept[k].to_string(), expected) << k;
    }
}

TEST(string_object, equals_compares_with_the_other_text)
{
    // The right side is compared by its text form, so 12 matches "12" and an empty list matches
    // "[]". The comparison is case-sensitive and runs past embedded NULs.
    const struct {
        value left;
        value right;
        bool equal;
    } cases[] = {
        {"12", 12, true},
        {"[]", value(ptr<object>(new list_object({}))), true},
        {"a", "a", true},
        {"a", "A", false},
        {"ab", "a", false},
        {std::string("a\0b", 3), std::string("a\0c", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.left.to_object_ptr()->equals(c.right), c.equal) << c.left << " vs " << c.right;
}

TEST(string_object, text_is_unchanged_and_not_a_sequence)
{
    // UTF-8 bytes, quotes and the newline come back unescaped.
    value s(std::string("\xC3\xA4 \"x\"\n"));
    EXPECT_EQ(s.to_string(), "\xC3\xA4 \"x\"\n");
    EXPECT_EQ(message_of([&] { s.to_object_ptr()->get_item(0); }), "Not a sequence");
    EXPECT_EQ(message_of([&] { s.set_attribute(identifier("x"), 1); }), "Cannot set attribute");
}

}
