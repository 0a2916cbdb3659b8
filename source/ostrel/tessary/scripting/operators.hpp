#ifndef OSTREL_TESSARY_SCRIPTING_OPERATORS_HPP
#define OSTREL_TESSARY_SCRIPTING_OPERATORS_HPP

#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// The operators of the script language over values. Integers are signed
// 32-bit and wrap around; "/" and "%" round toward minus infinity. Every
// failure is a scripting_error "Scripting error" unless an object's own
// operation raises something else. Comparisons give 1 or 0.

// A value is false only when it is the integer 0; every object is true.
bool is_true(const value& v);

value equal_v(value a, value b);
value not_equal_v(value a, value b);
value less_v(value a, value b);
value greater_v(value a, value b);
value less_eq_v(value a, value b);
value greater_eq_v(value a, value b);
value add_v(value a, value b);
value sub_v(value a, value b);
value mult_v(value a, value b);
value divide_v(value a, value b);
value mod_v(value a, value b);
// The item of sequence s at index i, by the object's own get_item.
value get_item_v(value s, value i);

value not_v(value a);
value neg_v(value a);

typedef value (*binary_operator_fn)(value, value);
typedef value (*unary_operator_fn)(value);

}

#endif
