#ifndef OSTREL_TESSARY_SCRIPTING_OPERATOR_NODES_HPP
#define OSTREL_TESSARY_SCRIPTING_OPERATOR_NODES_HPP

#include "ostrel/tessary/scripting/code.hpp"
#include "ostrel/tessary/scripting/operators.hpp"

namespace ostrel::tessary {

// The nodes of the language's operators. Each operator function of
// operators.hpp gets a node class of its own, which computes two integers
// inline and hands every other case to the function, so that results and
// errors stay the function's. Local and literal operands are read without
// evaluating a node. Any other function gets a plain BinaryExpression or
// UnaryExpression.
code_ptr make_binary_expression(binary_operator_fn fn, code_ptr l, code_ptr r);
code_ptr make_unary_expression(unary_operator_fn fn, code_ptr e);
// A LocalAssignment; one of an operator's result, as in x = x + 1, runs the
// operator's integer path inside the assignment.
code_ptr make_local_assignment(int lhs, code_ptr e);

}

#endif
