/*
 * Parses statement ranges by recursive descent over the scanner in pc and builds tree nodes from
 * them. The constructs are if and for statements, and simple statements joined by ';'. Blocks are
 * NEWLINE INDENT ... DEDENT; each block and each elif holds a nesting_level, so depth past the
 * limit raises a parse error before the recursion grows too deep.
 */
#include "ostrel/tessary/scripting/statements.hpp"

#include <boost/make_shared.hpp>

#include "ostrel/tessary/scripting/expression_grammar.hpp"

namespace ostrel::tessary {

namespace {

// A single statement is returned as it is; zero or several are wrapped in a MultiStatement, so an
// empty range still gives a node.
code_ptr one_or_many(std::vector<code_ptr>& statements)
{
    if (statements.size() == 1)
        return statements.front();
    return boost::make_shared<MultiStatement>(statements);
}

// After "if" or "elif": condition ":" suite, and the else part.
code_ptr parse_conditional(ParsingContext& pc)
{
    code_ptr cond = parse_expression(pc);
    pc.scanner.accept_symbol(":");
    code_ptr body = parse_suite(pc);
    // The else part may be another elif, so an elif chain becomes nested IfStatements.
    code_ptr else_part = parse_else_clause(pc);
    return boost::make_shared<IfStatement>(cond, body, else_part);
}

}

code_ptr parse_statements(ParsingContext& pc)
{
    std::vector<code_ptr> statements;
    // Reads until the range ends; each statement consumes its own line endings.
    while (!pc.scanner.at_end())
        statements.push_back(parse_statement(pc));
    return one_or_many(statements);
}

code_ptr parse_statement(ParsingContext& pc)
{
    token_scanner& scanner = pc.scanner;
    if (scanner.token_is_keyword("if")) {
        ++scanner;
        return parse_conditional(pc);
    }
    if (scanner.token_is_keyword("for")) {
        ++scanner;
        const std::string name = scanner.accept_name();
        scanner.accept_keyword("in");
        code_ptr seq = parse_expression(pc);
        scanner.accept_symbol(":");
        code_ptr body = parse_suite(pc);
        // Registered only after the body: a name first met inside the body
        // takes the lower slot.
        const int slot = pc.get_local_id(name, true);
        return boost::make_shared<ForStatement>(slot, seq, body);
    }
    return parse_simple_statement(pc);
}

code_ptr parse_else_clause(ParsingContext& pc)
{
    token_scanner& scanner = pc.scanner;
    if (scanner.token_is_keyword("else")) {
        ++scanner;
        scanner.accept_symbol(":");
        return parse_suite(pc);
    }
    // With neither keyword the else part is null and no token is consumed.
    if (!scanner.token_is_keyword("elif"))
        return code_ptr();
    // Each elif nests one IfStatement deeper.
    const nesting_level level(pc);
    ++scanner;
    return parse_conditional(pc);
}

code_ptr parse_suite(ParsingContext& pc)
{
    token_scanner& scanner = pc.scanner;
    // A body on the same line as ':' is a simple statement; only a NEWLINE opens an indented
    // block. The at_end test comes first so that the scanner is not dereferenced at the end.
    if (scanner.at_end() || scanner->type != token::NEWLINE)
        return parse_simple_statement(pc);
    // Taken before the block's statements are parsed, so each block counts one level toward the
    // limit.
    const nesting_level level(pc);
    ++scanner;
    scanner.accept_indent();
    std::vector<code_ptr> statements;
    // A range cut short before the block's DEDENT fails here rather than
    // reading past its end.
    while (!scanner.at_end() && scanner->type != token::DEDENT)
        statements.push_back(parse_statement(pc));
    scanner.accept_dedent();
    return one_or_many(statements);
}

code_ptr parse_simple_statement(ParsingContext& pc)
{
    token_scanner& scanner = pc.scanner;
    std::vector<code_ptr> statements{parse_small_statement(pc)};
    // For example, "f(); g()" followed by NEWLINE gives a MultiStatement of two nodes.
    while (scanner.token_is_symbol(";")) {
        ++scanner;
        statements.push_back(parse_small_statement(pc));
    }
    scanner.accept_newline();
    return one_or_many(statements);
}

code_ptr parse_small_statement(ParsingContext& pc)
{
    // Any statement that does not start with "return" is an expression statement; "return" is
    // always followed by an expression.
    if (!pc.scanner.token_is_keyword("return"))
        return parse_expression(pc);
    ++pc.scanner;
    return boost::make_shared<ReturnStatement>(parse_expression(pc));
}

}
