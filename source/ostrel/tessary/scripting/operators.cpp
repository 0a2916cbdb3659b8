/*
 * Implements the script operators over values: each first checks whether an operand is an object,
 * then either applies the integer function from integer_operators or takes an object path.
 * Arithmetic other than "+" fails with scripting_error on any object. Comparisons involving an
 * object give 0 for "<" and ">", and plain equality for "<=" and ">=", so an object is never less
 * or greater than anything.
 */
#include "ostrel/tessary/scripting/operators.hpp"

#include "ostrel/tessary/scripting/integer_operators.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"

namespace ostrel::tessary {

namespace {

bool is_object(const value& v)
{
    return !v.is_int();
}

using integer_operators::fail;

// Operators that are errors on objects: the integer case, or the error.
value on_ints(const value& a, const value& b, int (*ints)(int, int))
{
    // An object on either side fails here, before to_int is read from it.
    if (is_object(a) || is_object(b))
        fail();
    return value(ints(a.to_int(), b.to_int()));
}

// Comparisons: the integer case, or what objects give.
value compared(const value& a, const value& b, int (*ints)(int, int), int (*objects)(const value&, const value&))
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

namespace integer_operators {

void fail()
{
    throw scripting_error("Scripting error");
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
    // equality gives 0 or 1, so this flips it: equal values give 0, others 1.
    return value(1 - equality(a, b));
}

value less_v(value a, value b)
{
    return compared(a, b, integer_operators::less, never);
}

value greater_v(value a, value b)
{
    return compared(a, b, integer_operators::greater, never);
}

value less_eq_v(value a, value b)
{
    return compared(a, b, integer_operators::less_eq, equality);
}

value greater_eq_v(value a, value b)
{
    return compared(a, b, integer_operators::greater_eq, equality);
}

value add_v(value a, value b)
{
    // Only the left operand decides: object + 1 is the object's own add, while 1 + object reaches
    // on_ints and fails.
    if (is_object(a))
        return a.to_object_ptr()->add(b);
    return on_ints(a, b, integer_operators::add);
}

value sub_v(value a, value b)
{
    return on_ints(a, b, integer_operators::sub);
}

value mult_v(value a, value b)
{
    return on_ints(a, b, integer_operators::mult);
}

value divide_v(value a, value b)
{
    return on_ints(a, b, integer_operators::divide);
}

value mod_v(value a, value b)
{
    return on_ints(a, b, integer_operators::mod);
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
    // Negation is computed as 0 - a, so an object operand fails just as in subtraction.
    return on_ints(value(0), a, integer_operators::sub);
}

}
