#include "ostrel/tessary/scripting/operators.hpp"

#include <climits>
#include <cstdint>

#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace ostrel::tessary {

namespace {

bool is_object(const value& v)
{
    return !v.is_int();
}

[[noreturn]] void fail()
{
    throw scripting_error("Scripting error");
}

// Signed overflow is undefined in C++: wrapping results are computed on
// unsigned 32-bit numbers, whose conversion back keeps the low 32 bits.
int wrap(std::uint32_t n)
{
    return static_cast<int>(n);
}

struct floor_division {
    int quotient;
    int remainder;
};

floor_division divide(int a, int b)
{
    if (b == 0)
        fail();
    // The one quotient that does not fit: it wraps, as the other operators
    // do, instead of trapping.
    if (a == INT_MIN && b == -1)
        return {INT_MIN, 0};
    floor_division d{a / b, a % b};
    if (d.remainder != 0 && (d.remainder < 0) != (b < 0)) {
        d.quotient -= 1;
        d.remainder += b;
    }
    return d;
}

int add_ints(int a, int b)
{
    return wrap(std::uint32_t(a) + std::uint32_t(b));
}

int sub_ints(int a, int b)
{
    return wrap(std::uint32_t(a) - std::uint32_t(b));
}

int mult_ints(int a, int b)
{
    return wrap(std::uint32_t(a) * std::uint32_t(b));
}

int divide_ints(int a, int b)
{
    return divide(a, b).quotient;
}

int mod_ints(int a, int b)
{
    return divide(a, b).remainder;
}

int less_ints(int a, int b)
{
    return a < b;
}

int greater_ints(int a, int b)
{
    return a > b;
}

int less_eq_ints(int a, int b)
{
    return a <= b;
}

int greater_eq_ints(int a, int b)
{
    return a >= b;
}

int equal_ints(int a, int b)
{
    return a == b;
}

int not_equal_ints(int a, int b)
{
    return a != b;
}

// Operators that are errors on objects: the integer case, or the error.
value on_ints(const value& a, const value& b, int_operator_fn ints)
{
    if (is_object(a) || is_object(b))
        fail();
    return value(ints(a.to_int(), b.to_int()));
}

// Comparisons: the integer case, or what objects give.
value compared(const value& a, const value& b, int_operator_fn ints, int (*objects)(const value&, const value&))
{
    if (is_object(a) || is_object(b))
        return value(objects(a, b));
    return value(ints(a.to_int(), b.to_int()));
}

int never(const value&, const value&)
{
    return 0;
}

int equality(const value& a, const value& b)
{
    return a == b;
}

}

bool is_true(const value& v)
{
    return is_object(v) || v.to_int() != 0;
}

value equal_v(value a, value b)
{
    return value(equality(a, b));
}

value not_equal_v(value a, value b)
{
    return value(1 - equality(a, b));
}

value less_v(value a, value b)
{
    return compared(a, b, less_ints, never);
}

value greater_v(value a, value b)
{
    return compared(a, b, greater_ints, never);
}

value less_eq_v(value a, value b)
{
    return compared(a, b, less_eq_ints, equality);
}

value greater_eq_v(value a, value b)
{
    return compared(a, b, greater_eq_ints, equality);
}

value add_v(value a, value b)
{
    if (is_object(a))
        return a.to_object_ptr()->add(b);
    return on_ints(a, b, add_ints);
}

value sub_v(value a, value b)
{
    return on_ints(a, b, sub_ints);
}

value mult_v(value a, value b)
{
    return on_ints(a, b, mult_ints);
}

value divide_v(value a, value b)
{
    return on_ints(a, b, divide_ints);
}

value mod_v(value a, value b)
{
    return on_ints(a, b, mod_ints);
}

value get_item_v(value s, value i)
{
    if (!is_object(s))
        fail();
    return s.to_object_ptr()->get_item(i);
}

value not_v(value a)
{
    return value(is_true(a) ? 0 : 1);
}

value neg_v(value a)
{
    return on_ints(value(0), a, sub_ints);
}

int_operator_fn int_form_of(binary_operator_fn fn)
{
    static const struct {
        binary_operator_fn fn;
        int_operator_fn ints;
    } forms[] = {
        {add_v, add_ints}, {sub_v, sub_ints}, {mult_v, mult_ints}, {divide_v, divide_ints}, {mod_v, mod_ints},
        {less_v, less_ints}, {greater_v, greater_ints}, {less_eq_v, less_eq_ints}, {greater_eq_v, greater_eq_ints},
        {equal_v, equal_ints}, {not_equal_v, not_equal_ints},
    };
    for (const auto& form : forms)
        if (form.fn == fn)
            return form.ints;
    return nullptr;
}

}
