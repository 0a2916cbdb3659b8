/*
 * Tests the scripting value type and its reference-counted handle ptr. A value holds either an
 * integer or a ptr to an object. The tests check how each kind turns into text and int, how it
 * compares, and how it reports errors. They also check that an error thrown inside a method call
 * gains one "text.method: " prefix per call level. The small object subclasses below count their
 * own deletions, forward a call to another value, or look up an item, so handle counts, chain
 * release and error nesting can be traced.
 */
#include "ostrel/tessary/scripting/value.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"
#include "support/exception_message.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::message_of;

// Counts its own deletions, and may hold another object.
struct counted : object {
    // next lets one counted object hold another, so a chain or a sole holder can be built. deleted
    // points at a counter owned by the test, which must outlive the object.
    explicit counted(int* deleted, ptr<object> next = nullptr) : deleted(deleted), next(next) {}
    ~counted() override { ++*deleted; }
    int* deleted;
    ptr<object> next;
};

// Its methods run a call on another value, as a script method calling
// another object would.
struct forwarding : object {
    forwarding(std::string text, value inner, identifier inner_method)
        : text(std::move(text)), inner(inner), inner_method(inner_method)
    {
    }
    // The method's own name is ignored and the call goes to inner with inner_method. An error
    // there is therefore wrapped once by inner's call and once more by this one.
    value call_method(identifier, const std::vector<value>& args) override
    {
        return inner.call_method(inner_method, args);
    }
    // text becomes the prefix of errors raised through this object, as "O" in "O.n: ...".
    std::string to_string() const override { return text; }
    std::string text;
    value inner;
    identifier inner_method;
};

// Throws what a method of a list element access would.
struct indexing : object {
    explicit indexing(value sequence) : sequence(sequence) {}
    value call_method(identifier, const std::vector<value>&) override
    {
        // Asks for item 5. A string value answers "Not a sequence", while a one-item list throws
        // std::out_of_range.
        return sequence.to_object_ptr()->get_item(5);
    }
    std::string to_string() const override { return "T"; }
    value sequence;
};

value list_of(std::vector<value> items)
{
    return ptr<object>(new list_object(items));
}

TEST(value, default_and_null_handle_are_the_integer_zero)
{
    EXPECT_TRUE(value().is_int());
    // A ptr that holds no object makes a value that behaves exactly as the integer zero.
    EXPECT_TRUE(value(ptr<object>()).is_int());
    EXPECT_TRUE(value() == value(0));
    EXPECT_TRUE(value(ptr<object>()) == value(0));
    EXPECT_EQ(value(ptr<object>()).to_int(), 0);
}

TEST(value, integer_text_is_plain_decimal)
{
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "0"}, {-7, "-7"}, {42, "42"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(value(c.n).to_string(), c.text);
}

TEST(value, text_constructors_make_string_objects)
{
    value a("hello");
    value b(std::string("world"));
    ASSERT_FALSE(a.is_int());
    EXPECT_NE(dynamic_cast<string_object*>(a.to_object_ptr().get()), nullptr);
    EXPECT_EQ(a.to_string(), "hello");
    EXPECT_EQ(b.to_string(), "world");
    EXPECT_EQ(message_of([&] { a.to_int(); }), "object not convertible to int");
}

TEST(value, equality_asks_the_left_object)
{
    // Only the left operand is asked, so the result need not be symmetric: the string "5" accepts
    // the integer 5, but 5 does not accept the string. Two lists with the same items are unequal,
    // while a list equals itself.
    EXPECT_TRUE(value("5") == value(5));
    EXPECT_FALSE(value(5) == value("5"));
    EXPECT_TRUE(value(5) == value(5));
    EXPECT_FALSE(value(5) == value(6));
    value list = list_of({1, 2});
    EXPECT_FALSE(list == list_of({1, 2}));
    EXPECT_TRUE(list == list);
}

TEST(value, method_call_on_an_integer_has_no_prefix)
{
    // An integer receiver has no object text to put in front, so the plain message comes through.
    EXPECT_EQ(message_of([] { value(3).call_method(identifier("length"), {}); }), "Scripting error");
    EXPECT_EQ(message_of([] { value(3).set_attribute(identifier("x"), 1); }), "Cannot set attribute of number");
}

TEST(value, errors_inside_calls_gain_one_prefix_per_level)
{
    value t = ptr<object>(new indexing(value("s")));
    // Each level puts its object's text, a dot and the method name in front. indexing adds "T.m:
    // ", then forwarding adds "O.n: " around that.
    EXPECT_EQ(message_of([&] { t.call_method(identifier("m"), {}); }), "T.m: Not a sequence");
    value outer = ptr<object>(new forwarding("O", t, identifier("m")));
    EXPECT_EQ(message_of([&] { outer.call_method(identifier("n"), {}); }), "O.n: T.m: Not a sequence");
    EXPECT_EQ(message_of([] { list_of({1}).call_method(identifier("frobnicate"), {}); }),
              "[1].frobnicate: Cannot call method: frobnicate on [1]");
}

TEST(value, range_errors_pass_through_calls_unchanged)
{
    value t = ptr<object>(new indexing(list_of({1})));
    // std::out_of_range is not wrapped, so its message is the standard library's own text with no
    // call prefix.
    EXPECT_THROW(t.call_method(identifier("m"), {}), std::out_of_range);
    EXPECT_EQ(message_of([&] { t.call_method(identifier("m"), {}); }), "vector::_M_range_check");
}

TEST(value, object_defaults)
{
    ptr<object> o(new object);
    std::string text = o->to_string();
    EXPECT_EQ(text.rfind("<object of class ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '>');
    EXPECT_NE(text.find(typeid(object).name()), std::string::npos);
    EXPECT_EQ(message_of([&] { o->call_method(identifier("hop"), {}); }), "Cannot call method: hop on " + text);
    EXPECT_EQ(message_of([&] { o->set_attribute(identifier("x"), 1); }), "Cannot set attribute");
    EXPECT_EQ(message_of([&] { o->get_item(0); }), "Not a sequence");
    EXPECT_EQ(message_of([&] { o->add(1); }), "Addition not defined");
    // The default equals refuses even the same object. Yet two values holding one object compare
    // equal, so value's == accepts identical objects without relying on equals.
    EXPECT_FALSE(o->equals(value(o)));
    EXPECT_TRUE(value(o) == value(o));
    EXPECT_EQ(message_of([&] { value(o).set_attribute(identifier("x"), 1); }), "Cannot set attribute");
}

TEST(ptr, counts_holders_and_deletes_with_the_last)
{
    int deleted = 0;
    auto* raw = new counted(&deleted);
    // A new object's count stays zero until a ptr takes it.
    EXPECT_EQ(raw->get_ref_count(), 0);
    {
        ptr<object> a(raw);
        EXPECT_EQ(raw->get_ref_count(), 1);
        ptr<object> b = a;
        value v(a);
        EXPECT_EQ(raw->get_ref_count(), 3);
        // Self-assignment and re-assigning the same object must leave the count at 3.
        a = a;
        b = a;
        v = value(b);
        EXPECT_EQ(raw->get_ref_count(), 3);
        // Moving hands b's hold to moved, so the count does not change.
        ptr<object> moved(std::move(b));
        EXPECT_EQ(raw->get_ref_count(), 3);
        // moved already held the object, so taking over a's hold drops one: only moved and v
        // remain, count 2.
        moved = std::move(a);
        EXPECT_EQ(raw->get_ref_count(), 2);
    }
    // The object is deleted once, when the last of moved and v goes out of scope.
    EXPECT_EQ(deleted, 1);
}

TEST(ptr, compares_and_orders_by_address)
{
    int deleted = 0;
    ptr<counted> a(new counted(&deleted));
    ptr<counted> b(new counted(&deleted));
    ptr<object> a_as_object(a);
    EXPECT_TRUE(a == a_as_object);
    EXPECT_FALSE(a == b);
    EXPECT_NE(a < b, b < a);
    // Ordering follows std::less on the raw addresses, so exactly one of a < b and b < a holds for
    // distinct objects.
    EXPECT_EQ(a < b, std::less<const void*>()(a.get(), b.get()));
}

TEST(ptr, assignment_takes_the_new_object_before_releasing_the_old)
{
    int deleted = 0;
    // The only holder of the second object is the first one.
    ptr<counted> p(new counted(&deleted, ptr<object>(new counted(&deleted))));
    ptr<object> q = p;
    // q is now the only holder of the outer object.
    p = nullptr;
    // If q released the outer object first, deleting it would drop next's only hold and delete
    // next before q took it. Taking next first leaves next with count 1 and deletes only the outer
    // object.
    q = static_cast<counted*>(q.get())->next;
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(q->get_ref_count(), 1);
    q = nullptr;
    EXPECT_EQ(deleted, 2);
}

TEST(ptr, releasing_a_long_chain_does_not_recurse)
{
    int deleted = 0;
    const int length = 300000;
    ptr<object> head;
    for (int i = 0; i < length; ++i)
        head = ptr<object>(new counted(&deleted, head));
    // Dropping the head releases the whole chain. Releasing next by recursion in each destructor
    // would need 300000 nested frames.
    head = nullptr;
    EXPECT_EQ(deleted, length);
}

TEST(ptr_death, null_handle_and_count_below_zero_are_fatal)
{
    EXPECT_DEATH(ptr<object>()->to_string(), "failed assertion `this && this->data'");
    EXPECT_DEATH(*ptr<object>(), "failed assertion `this && this->data'");
    // A count already at zero cannot be decremented, and the assertion ends the process.
    EXPECT_DEATH(object().decr_ref_count(), "failed assertion `this && this->ref_count'");
}

}
