#ifndef OSTREL_TESSARY_SCRIPTING_INTEGER_OPERATORS_HPP
#define OSTREL_TESSARY_SCRIPTING_INTEGER_OPERATORS_HPP

#include <climits>
#include <cstdint>

namespace ostrel::tessary {

// The integer cases of the script's operators, inline so that the operator
// nodes' integer paths need no call. Results wrap around in 32 bits; "/" and
// "%" round toward minus infinity.
namespace integer_operators {

// Raises the scripting_error "Scripting error"; out of line, off the hot
// paths.
[[noreturn]] void fail();

// Signed overflow is undefined in C++: wrapping results are computed on
// unsigned 32-bit numbers, whose conversion back keeps the low 32 bits.
inline int wrap(std::uint32_t n)
{
    return static_cast<int>(n);
}

inline int add(int a, int b)
{
    return wrap(std::uint32_t(a) + std::uint32_t(b));
}

inline int sub(int a, int b)
{
    return wrap(std::uint32_t(a) - std::uint32_t(b));
}

inline int mult(int a, int b)
{
    return wrap(std::uint32_t(a) * std::uint32_t(b));
}

inline int negate(int a)
{
    return sub(0, a);
}

inline int divide(int a, int b)
{
    if (b == 0)
        fail();
    // The one quotient that does not fit: it wraps, as the other operators
    // do, instead of trapping.
    if (a == INT_MIN && b == -1)
        return INT_MIN;
    const int q = a / b;
    return (a % b != 0 && (a % b < 0) != (b < 0)) ? q - 1 : q;
}

inline int mod(int a, int b)
{
    if (b == 0)
        fail();
    if (b == -1)
        return 0;
    const int r = a % b;
    return (r != 0 && (r < 0) != (b < 0)) ? r + b : r;
}

inline int less(int a, int b)
{
    return a < b;
}

inline int greater(int a, int b)
{
    return a > b;
}

inline int less_eq(int a, int b)
{
    return a <= b;
}

inline int greater_eq(int a, int b)
{
    return a >= b;
}

inline int equal(int a, int b)
{
    return a == b;
}

inline int not_equal(int a, int b)
{
    return a != b;
}

}

}

#endif
