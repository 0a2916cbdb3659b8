#ifndef OSTREL_TESSARY_SCRIPTING_STATEMENTS_HPP
#define OSTREL_TESSARY_SCRIPTING_STATEMENTS_HPP

#include "ostrel/tessary/scripting/code.hpp"
#include "ostrel/tessary/scripting/parsing_context.hpp"

namespace ostrel::tessary {

// The statement parser. A script range holds whole lines, each ending in
// its NEWLINE, with nested blocks as NEWLINE INDENT ... DEDENT.

// Statements until the range ends: the one statement, or a MultiStatement.
code_ptr parse_statements(ParsingContext& pc);
// An if statement, a for statement or a simple statement.
code_ptr parse_statement(ParsingContext& pc);
// An optional elif or else part; null when neither keyword follows.
code_ptr parse_else_clause(ParsingContext& pc);
// The body after ":": an indented block or simple statements on the line.
code_ptr parse_suite(ParsingContext& pc);
// Small statements joined by ";", and the line's NEWLINE.
code_ptr parse_simple_statement(ParsingContext& pc);
// "return" expression, or an expression.
code_ptr parse_small_statement(ParsingContext& pc);

}

#endif
