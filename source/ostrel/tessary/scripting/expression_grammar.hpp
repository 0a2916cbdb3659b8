#ifndef OSTREL_TESSARY_SCRIPTING_EXPRESSION_GRAMMAR_HPP
#define OSTREL_TESSARY_SCRIPTING_EXPRESSION_GRAMMAR_HPP

#include "ostrel/tessary/scripting/code.hpp"
#include "ostrel/tessary/scripting/parsing_context.hpp"

namespace ostrel::tessary {

// The expression parser, one function per precedence level, lowest first:
//   1 c ? a : b          (a and b whole expressions)
//   2 or                 left
//   3 and                left
//   4 < > == != <= >=    left: a < b < c is (a < b) < c
//   5 + -                left
//   6 * / %              right: a * b / c is a * (b / c)
//   7 not, unary -       prefix, tighter than every two-operand operator
//   8 .name .name(...) [i] .name = e    postfix, left to right
//   9 literals, (e), [list], names, name = e, name(...)
// Each is entered on the first token of its construct and returns on the
// first token after it.
code_ptr parse_expression(ParsingContext& pc);
code_ptr parse_or_expression(ParsingContext& pc);
code_ptr parse_and_expression(ParsingContext& pc);
code_ptr parse_relational_expression(ParsingContext& pc);
code_ptr parse_arithmetic_expression(ParsingContext& pc);
code_ptr parse_term(ParsingContext& pc);
code_ptr parse_unary_expression(ParsingContext& pc);
code_ptr parse_postfix_expression(ParsingContext& pc);
code_ptr parse_atom(ParsingContext& pc);
// "(" arguments [, "*" spread] ")"; no arguments when no "(" follows.
argument_list parse_argument_list(ParsingContext& pc);

}

#endif
