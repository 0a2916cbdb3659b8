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

// The integers of two integer operands; an object operand is an error.
void int_operands(const value& a, const value& b, int& x, int& y)
{
    if (is_object(a) || is_object(b))
        fail();
    x = a.to_int();
    y = b.to_int();
}

// Signed overflow is undefined in C++: wrapping results are computed on
// unsigned 32-bit numbers, whose conversion back keeps the low 32 bits.
int wrap(std::uint32_t n)
{
    return static_cast<int>(n);
}

value truth(bool b)
{
    return value(b ? 1 : 0);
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

}

bool is_true(const value& v)
{
    return is_object(v) || v.to_int() != 0;
}

value equal_v(value a, value b)
{
    return truth(a == b);
}

value not_equal_v(value a, value b)
{
    return truth(!(a == b));
}

value less_v(value a, value b)
{
    if (is_object(a) || is_object(b))
        return value(0);
    return truth(a.to_int() < b.to_int());
}

value greater_v(value a, value b)
{
    if (is_object(a) || is_object(b))
        return value(0);
    return truth(a.to_int() > b.to_int());
}

value less_eq_v(value a, value b)
{
    if (is_object(a) || is_object(b))
        return truth(a == b);
    return truth(a.to_int() <= b.to_int());
}

value greater_eq_v(value a, value b)
{
    if (is_object(a) || is_object(b))
        return truth(a == b);
    return truth(a.to_int() >= b.to_int());
}

value add_v(value a, value b)
{
    if (is_object(a))
        return a.to_object_ptr()->add(b);
    if (is_object(b))
        fail();
    return value(wrap(std::uint32_t(a.to_int()) + std::uint32_t(b.to_int())));
}

value sub_v(value a, value b)
{
    int x, y;
    int_operands(a, b, x, y);
    return value(wrap(std::uint32_t(x) - std::uint32_t(y)));
}

value mult_v(value a, value b)
{
    int x, y;
    int_operands(a, b, x, y);
    return value(wrap(std::uint32_t(x) * std::uint32_t(y)));
}

value divide_v(value a, value b)
{
    int x, y;
    int_operands(a, b, x, y);
    return value(divide(x, y).quotient);
}

value mod_v(value a, value b)
{
    int x, y;
    int_operands(a, b, x, y);
    return value(divide(x, y).remainder);
}

value get_item_v(value s, value i)
{
    if (!is_object(s))
        fail();
    return s.to_object_ptr()->get_item(i);
}

value not_v(value a)
{
    return truth(!is_true(a));
}

value neg_v(value a)
{
    if (is_object(a))
        fail();
    return value(wrap(0u - std::uint32_t(a.to_int())));
}

}
