/*
 * Checks the script list object: building it from values, its length and append methods, indexed
 * access and its errors, the errors of operations it does not define, and its text form. The text
 * form must stay bounded when a list holds itself, is nested very deep, or shares one sublist many
 * times over.
 */
#include "ostrel/tessary/scripting/list_object.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "support/exception_message.hpp"
#include "support/intended_leaks.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::message_of;

// Takes the items by value with an empty default, so each call builds a fresh list.
ptr<list_object> make_list(std::vector<value> items = {})
{
    return ptr<list_object>(new list_object(items));
}

TEST(list_object, new_empty_list)
{
    auto list = make_list();
    EXPECT_EQ(list->call_method(identifier(id_length), {}).to_int(), 0);
    EXPECT_EQ(list->to_string(), "[]");
}

TEST(list_object, append_adds_every_argument_in_order)
{
    auto list = make_list({1});
    // append returns 0 and adds all its arguments in order; a call with no arguments leaves the
    // list unchanged.
    EXPECT_EQ(list->call_method(identifier(id_append), {2, "three", 4}).to_int(), 0);
    EXPECT_EQ(list->to_string(), "[1, 2, three, 4]");
    list->call_method(identifier(id_append), {});
    // length ignores its arguments.
    EXPECT_EQ(list->call_method(identifier(id_length), {7, 8}).to_int(), 4);
}

TEST(list_object, elements_by_index)
{
    auto list = make_list({7});
    EXPECT_EQ(list->get_item(0).to_int(), 7);
    for (int bad : {1, -1}) {
        EXPECT_THROW(list->get_item(bad), std::out_of_range) << bad;
        // The message is that of the library's range-checked vector access, so -1 is rejected just
        // like an index past the end.
        EXPECT_EQ(message_of([&] { list->get_item(bad); }), "vector::_M_range_check");
    }
    // A string index is refused even though its text is a number.
    EXPECT_EQ(message_of([&] { list->get_item("0"); }), "object not convertible to int");
}

TEST(list_object, text_of_nested_elements)
{
    EXPECT_EQ(make_list({1, "b", value(make_list())})->to_string(), "[1, b, []]");
    EXPECT_EQ(make_list({"a", 1})->to_string(), "[a, 1]");
}

TEST(list_object, errors_of_the_default_operations)
{
    auto list = make_list({1});
    EXPECT_EQ(message_of([&] { list->call_method(identifier("pop"), {}); }), "Cannot call method: pop on [1]");
    EXPECT_EQ(message_of([&] { list->add(1); }), "Addition not defined");
    EXPECT_EQ(message_of([&] { list->set_attribute(identifier(id_x), 1); }), "Cannot set attribute");
    // Two separate lists with the same content are not equal.
    EXPECT_FALSE(list->equals(value(make_list({1}))));
}

TEST(list_object, text_of_a_list_holding_itself_is_bounded)
{
    // Declared before the lists, so it is destroyed after them.
    lantrix_test::intended_leaks cycles;
    auto list = make_list({1});
    list->call_method(identifier(id_append), {value(list), value(list)});
    // A list met again while its own text is being built prints as [...].
    EXPECT_EQ(list->to_string(), "[1, [...], [...]]");
    // Through another list as well.
    auto other = make_list({value(list)});
    list->call_method(identifier(id_append), {value(other)});
    // Printing from other reaches list through it. The two self-references and the way back to
    // other all print as [...].
    EXPECT_EQ(other->to_string(), "[[1, [...], [...], [...]]]");
}

TEST(list_object, text_of_deeply_nested_and_widely_shared_lists_is_bounded)
{
    auto deep = make_list();
    // Each pass wraps the previous list, giving 100000 levels. The text still stays under 1000
    // characters, so deep levels are shown as [...].
    for (int i = 0; i < 100000; ++i)
        deep = make_list({value(deep)});
    std::string text = deep->to_string();
    EXPECT_EQ(text.substr(0, 3), "[[[");
    EXPECT_NE(text.find("[...]"), std::string::npos);
    EXPECT_LT(text.size(), 1000u);

    // Each level holds the one below twice: the full text would have 2^60 parts.
    auto wide = make_list({"leaf"});
    for (int i = 0; i < 60; ++i)
        wide = make_list({value(wide), value(wide)});
    // The text lands between 60000 and 70000 characters and contains '...'. It is therefore cut
    // off far short of its full size, and the cut is marked.
    text = wide->to_string();
    EXPECT_GT(text.size(), 60000u);
    EXPECT_LT(text.size(), 70000u);
    EXPECT_NE(text.find("..."), std::string::npos);
}

}
