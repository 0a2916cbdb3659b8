/*
 * Tests the operator functions on plain values. Integer arithmetic wraps around in 32-bit two's
 * complement, and division and remainder round toward minus infinity. Comparisons give 1 or 0, and
 * operand types that do not fit raise errors with fixed messages. The int_cases table drives the
 * first test. The other tests check the quotient and remainder identity over a grid of samples,
 * negation and not, the error texts and exception types, and how objects compare.
 */
#include "ostrel/tessary/scripting/operators.hpp"

#include <climits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace {

using namespace ostrel::tessary;

// Has the same shape as the operator functions, which take both values by value.
typedef value (*binary_fn)(value, value);

struct int_case {
    const char* op;
    binary_fn fn;
    int a;
    int b;
    // Here op is used only to label a failing row.
    int result;
};

// Run under UndefinedBehaviorSanitizer in the sanitizer build: none of these
// may overflow a signed int or trap.
const int_case int_cases[] = {
    {"+", add_v, INT_MAX, 1, INT_MIN},
    {"+", add_v, INT_MIN, -1, INT_MAX},
    {"+", add_v, INT_MIN, INT_MIN, 0},
    {"-", sub_v, INT_MIN, 1, INT_MAX},
    {"-", sub_v, 0, INT_MIN, INT_MIN},
    {"-", sub_v, INT_MAX, -1, INT_MIN},
    {"*", mult_v, 65536, 65536, 0},
    {"*", mult_v, INT_MAX, 2, -2},
    {"*", mult_v, INT_MIN, -1, INT_MIN},
    {"*", mult_v, 46341, 46341, -2147479015},
    {"/", divide_v, 7, 2, 3},
    {"/", divide_v, -7, 2, -4},
    {"/", divide_v, 7, -2, -4},
    {"/", divide_v, -7, -2, 3},
    {"/", divide_v, -1, 2, -1},
    {"/", divide_v, 1, -2, -1},
    {"/", divide_v, 6, -3, -2},
    {"/", divide_v, INT_MIN, -1, INT_MIN},
    {"/", divide_v, INT_MIN, 1, INT_MIN},
    {"/", divide_v, INT_MIN, 2, INT_MIN / 2},
    {"/", divide_v, INT_MAX, -1, -INT_MAX},
    {"/", divide_v, INT_MIN + 1, INT_MIN, 0},
    {"/", divide_v, 1, INT_MIN, -1},
    {"%", mod_v, 7, 2, 1},
    {"%", mod_v, -7, 2, 1},
    {"%", mod_v, 7, -2, -1},
    {"%", mod_v, -7, -2, -1},
    {"%", mod_v, -1, 2, 1},
    {"%", mod_v, 1, -2, -1},
    {"%", mod_v, 6, -3, 0},
    {"%", mod_v, INT_MIN, -1, 0},
    {"%", mod_v, 1, INT_MIN, INT_MIN + 1},
    {"%", mod_v, INT_MAX, INT_MIN, -1},
    {"<", less_v, -1, 0, 1},
    {"<", less_v, 0, 0, 0},
    {">", greater_v, INT_MIN, INT_MAX, 0},
    {"<=", less_eq_v, 3, 3, 1},
    {"<=", less_eq_v, 4, 3, 0},
    {">=", greater_eq_v, 3, 4, 0},
    {">=", greater_eq_v, 4, 4, 1},
    {"==", equal_v, 4, 4, 1},
    {"==", equal_v, 4, 5, 0},
    {"!=", not_equal_v, 4, 5, 1},
};

TEST(operators, integers_wrap_and_round_toward_minus_infinity)
{
    // Example: 46341 * 46341 = 2147488281, and subtracting 2^32 gives -2147479015. For -7 / 2, the
    // value -3.5 floors to -4, and -7 % 2 = 1 because -4 * 2 + 1 = -7. For 1 % INT_MIN the
    // quotient floors to -1, which leaves 1 + INT_MIN.
    for (const int_case& c : int_cases)
        EXPECT_EQ(c.fn(value(c.a), value(c.b)).to_int(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
}

// Multiplying and adding go through the wrapping functions, so the identity also holds where the
// quotient wraps. For example, INT_MIN / -1 gives INT_MIN with remainder 0, and INT_MIN * -1 wraps
// back to INT_MIN.
TEST(operators, quotient_and_remainder_rebuild_the_dividend)
{
    const int samples[] = {INT_MIN, INT_MIN + 1, -1000, -7, -2, -1, 0, 1, 2, 3, 7, 1000, INT_MAX - 1, INT_MAX};
    for (int a : samples) {
        for (int b : samples) {
            // A zero divisor is skipped because divide_v and mod_v throw on it.
            if (b == 0)
                continue;
            const int q = divide_v(value(a), value(b)).to_int();
            const int r = mod_v(value(a), value(b)).to_int();
            EXPECT_EQ(add_v(mult_v(value(q), value(b)), value(r)).to_int(), a) << a << " / " << b;
            // A nonzero remainder takes the sign of the divisor. For example, 7 % -2 = -1.
            EXPECT_TRUE(r == 0 || (r < 0) == (b < 0)) << a << " % " << b;
        }
    }
}

TEST(operators, negation_and_not)
{
    // Negating INT_MIN wraps back to INT_MIN.
    EXPECT_EQ(neg_v(value(INT_MIN)).to_int(), INT_MIN);
    EXPECT_EQ(neg_v(value(5)).to_int(), -5);
    EXPECT_EQ(not_v(value(0)).to_int(), 1);
    EXPECT_EQ(not_v(value(-3)).to_int(), 0);
    // Only the integer 0 is false for not. Every object, including an empty string or an empty
    // list, is true, so not gives 0.
    EXPECT_EQ(not_v(value("")).to_int(), 0);
    EXPECT_EQ(not_v(value(ptr<object>(new list_object({})))).to_int(), 0);
}

// Returns what() of any standard exception, so scripting_error and out_of_range messages compare
// alike. It returns "no error" when nothing is thrown.
std::string error_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(operators, errors)
{
    const value list(ptr<object>(new list_object({value(10), value(20)})));
    const value text("abc");
    const struct {
        std::function<void()> action;
        std::string message;
    } cases[] = {
        {[] { divide_v(value(5), value(0)); }, "Scripting error"},
        {[] { mod_v(value(5), value(0)); }, "Scripting error"},
        {[&] { divide_v(list, value(0)); }, "Scripting error"},
        {[&] { add_v(value(1), text); }, "Scripting error"},
        {[&] { add_v(text, value(1)); }, "Addition between string and other not defined"},
        {[&] { add_v(list, list); }, "Addition not defined"},
        {[&] { sub_v(value(1), list); }, "Scripting error"},
        {[&] { mult_v(list, value(1)); }, "Scripting error"},
        {[&] { neg_v(text); }, "Scripting error"},
        {[] { get_item_v(value(5), value(0)); }, "Scripting error"},
        {[&] { get_item_v(text, value(0)); }, "Not a sequence"},
        {[&] { get_item_v(list, text); }, "object not convertible to int"},
        {[&] { get_item_v(list, value(2)); }, "vector::_M_range_check"},
        {[&] { get_item_v(list, value(-1)); }, "vector::_M_range_check"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of(c.action), c.message);
    // The types are checked separately because error_of keeps only the message.
    EXPECT_THROW(get_item_v(list, value(2)), std::out_of_range);
    EXPECT_THROW(sub_v(value(1), list), scripting_error);
}

TEST(operators, objects_compare_by_equality_only)
{
    const value a("a"), b("b"), a2("a");
    // Less and greater on strings give 0 even when the strings are in order, but less_eq_v is 1
    // for two equal strings. equal_v("5", 5) gives 1 while equal_v(5, "5") gives 0.
    EXPECT_EQ(less_v(a, b).to_int(), 0);
    EXPECT_EQ(greater_v(a, b).to_int(), 0);
    EXPECT_EQ(less_eq_v(a, a2).to_int(), 1);
    EXPECT_EQ(greater_eq_v(a, b).to_int(), 0);
    EXPECT_EQ(equal_v(value("5"), value(5)).to_int(), 1);
    EXPECT_EQ(equal_v(value(5), value("5")).to_int(), 0);
    EXPECT_EQ(not_equal_v(value("5"), value(5)).to_int(), 0);
    EXPECT_EQ(get_item_v(value(ptr<object>(new list_object({value(10), value(20)}))), value(1)).to_int(), 20);
}

}
