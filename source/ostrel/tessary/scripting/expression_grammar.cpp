/*
 * Parses script expressions by recursive descent into trees of code nodes, one function per
 * precedence level, each calling the next tighter level for its operands. Two templates serve the
 * left-grouping levels: one matches symbol operators from a table, the other a single keyword, and
 * both fold each new operator into the left operand as it comes. Every function shares the
 * ParsingContext's scanner and steps it past what it takes, while literals, lists, names and calls
 * are built at the atom level.
 */
#include "ostrel/tessary/scripting/expression_grammar.hpp"

#include <boost/make_shared.hpp>

#include "ostrel/tessary/scripting/int_literal.hpp"
#include "ostrel/tessary/scripting/operator_nodes.hpp"

namespace ostrel::tessary {

namespace {

// Pairs an operator's token text with the value function its node applies.
struct binary_operator {
    const char* symbol;
    value (*fn)(value, value);
};

const binary_operator relational_operators[] = {
    {"<", less_v}, {">", greater_v}, {"==", equal_v}, {"!=", not_equal_v}, {"<=", less_eq_v}, {">=", greater_eq_v},
};
const binary_operator arithmetic_operators[] = {{"+", add_v}, {"-", sub_v}};
const binary_operator term_operators[] = {{"*", mult_v}, {"/", divide_v}, {"%", mod_v}};

// The operator of the table that the current token is, or null.
template <std::size_t n>
const binary_operator* current_operator(const ParsingContext& pc, const binary_operator (&table)[n])
{
    // Tries the table in order and returns the first entry whose symbol the current token is; the
    // scanner is not moved.
    for (const binary_operator& op : table)
        if (pc.scanner.token_is_symbol(op.symbol))
            return &op;
    return nullptr;
}

// A level whose operators group to the left: operand (op operand)*.
template <std::size_t n>
code_ptr parse_left_chain(ParsingContext& pc, const binary_operator (&table)[n], code_ptr (*operand)(ParsingContext&))
{
    code_ptr left = operand(pc);
    // The chain's nesting level starts at 0 and deepens once per operator taken, not once per
    // call.
    nesting_level chain(pc, 0);
    while (const binary_operator* op = current_operator(pc, table)) {
        chain.deepen();
        ++pc.scanner;
        code_ptr right = operand(pc);
        // Folding into left makes a - b - c into (a - b) - c: with 9 - 4 - 2 that gives 3.
        left = make_binary_expression(op->fn, left, right);
    }
    return left;
}

// Like parse_left_chain, but for the or and and keywords, with a node type of its own per keyword
// instead of a value function.
template <typename Node>
code_ptr parse_keyword_chain(ParsingContext& pc, const char* keyword, code_ptr (*operand)(ParsingContext&))
{
    code_ptr left = operand(pc);
    nesting_level chain(pc, 0);
    while (pc.scanner.token_is_keyword(keyword)) {
        chain.deepen();
        ++pc.scanner;
        code_ptr right = operand(pc);
        left = boost::make_shared<Node>(left, right);
    }
    return left;
}

bool is_self(const code_ptr& node)
{
    // Recognises the self receiver by the node's dynamic type, so that attribute access and calls
    // on it get the self nodes.
    return dynamic_cast<const SelfNode*>(node.get()) != nullptr;
}

}

code_ptr parse_expression(ParsingContext& pc)
{
    const nesting_level level(pc);
    code_ptr c = parse_or_expression(pc);
    // No ? after the condition: the or-expression is the whole expression.
    if (!pc.scanner.token_is_symbol("?"))
        return c;
    ++pc.scanner;
    // Both branches are whole expressions, so a ? b : c ? d : e reads as a ? b : (c ? d : e).
    code_ptr a = parse_expression(pc);
    pc.scanner.accept_symbol(":");
    code_ptr b = parse_expression(pc);
    // The conditional reuses the if-statement node, with the condition and both branches.
    return boost::make_shared<IfStatement>(c, a, b);
}

code_ptr parse_or_expression(ParsingContext& pc)
{
    return parse_keyword_chain<OrExpression>(pc, "or", parse_and_expression);
}

code_ptr parse_and_expression(ParsingContext& pc)
{
    return parse_keyword_chain<AndExpression>(pc, "and", parse_relational_expression);
}

code_ptr parse_relational_expression(ParsingContext& pc)
{
    return parse_left_chain(pc, relational_operators, parse_arithmetic_expression);
}

code_ptr parse_arithmetic_expression(ParsingContext& pc)
{
    return parse_left_chain(pc, arithmetic_operators, parse_term);
}

code_ptr parse_term(ParsingContext& pc)
{
    code_ptr left = parse_unary_expression(pc);
    const binary_operator* op = current_operator(pc, term_operators);
    if (!op)
        return left;
    // The right operand is the whole rest of the term: these operators
    // group to the right.
    const nesting_level level(pc);
    ++pc.scanner;
    // With 8 / 4 / 2 the tree is 8 / (4 / 2), which gives 4, not 1.
    code_ptr right = parse_term(pc);
    return make_binary_expression(op->fn, left, right);
}

code_ptr parse_unary_expression(ParsingContext& pc)
{
    value (*fn)(value) = nullptr;
    // Prefix operators nest by recursion, so not not x and - - x each take two levels.
    if (pc.scanner.token_is_keyword("not"))
        fn = not_v;
    else if (pc.scanner.token_is_symbol("-"))
        fn = neg_v;
    else
        return parse_postfix_expression(pc);
    const nesting_level level(pc);
    ++pc.scanner;
    code_ptr e = parse_unary_expression(pc);
    return make_unary_expression(fn, e);
}

code_ptr parse_postfix_expression(ParsingContext& pc)
{
    code_ptr e = parse_atom(pc);
    nesting_level chain(pc, 0);
    for (;;) {
        if (pc.scanner.token_is_symbol(".")) {
            chain.deepen();
            ++pc.scanner;
            // The member name is interned to an identifier at parse time.
            const identifier id = identifier(identifier::str_to_int(pc.scanner.accept_name()));
            // An attribute assignment ends the postfix chain: its right side is a whole
            // expression, so nothing can follow it.
            if (pc.scanner.token_is_symbol("=")) {
                ++pc.scanner;
                code_ptr r = parse_expression(pc);
                if (is_self(e))
                    return boost::make_shared<SelfAttributeAssignment>(id, r);
                return boost::make_shared<AttributeAssignment>(e, id, r);
            }
            // Without parentheses the list is empty, so x.name alone is still a method call.
            const argument_list a = parse_argument_list(pc);
            if (is_self(e))
                e = boost::make_shared<SelfMethodCall>(id, a);
            else
                e = boost::make_shared<MethodCall>(e, id, a);
        } else if (pc.scanner.token_is_symbol("[")) {
            chain.deepen();
            ++pc.scanner;
            code_ptr i = parse_expression(pc);
            pc.scanner.accept_symbol("]");
            // Indexing is a two-operand node applying get_item_v to the value and the index.
            e = make_binary_expression(get_item_v, e, i);
        } else {
            return e;
        }
    }
}

code_ptr parse_atom(ParsingContext& pc)
{
    token_scanner& scanner = pc.scanner;
    if (!scanner.at_end() && scanner->type == token::STRING) {
        std::string text;
        // Adjacent string tokens are joined into one literal: "ab" "cd" yields "abcd".
        while (!scanner.at_end() && scanner->type == token::STRING) {
            text += scanner->text;
            ++scanner;
        }
        // One string object, made now: every run yields the same one.
        return boost::make_shared<Literal>(value(text));
    }
    if (scanner.token_is_symbol("(")) {
        ++scanner;
        code_ptr e = parse_expression(pc);
        scanner.accept_symbol(")");
        return e;
    }
    if (scanner.token_is_symbol("[")) {
        ++scanner;
        std::vector<code_ptr> items;
        // An empty list [] skips the loop; a comma before the ] is accepted, as in [1, 2,].
        while (!scanner.token_is_symbol("]")) {
            items.push_back(parse_expression(pc));
            if (scanner.token_is_symbol("]"))
                break;
            scanner.accept_symbol(",");
        }
        // Steps over the closing ].
        ++scanner;
        return boost::make_shared<ListExpression>(items);
    }
    const std::string name = scanner.accept_name();
    // Decimal is tried first, so a word made only of digits is a number, never a name.
    if (const std::optional<int> decimal = decimal_literal(name))
        return boost::make_shared<Literal>(value(*decimal));
    // A word such as 0x1f fails the decimal rule and is read here; "0x" alone is not hex and goes
    // on as a name.
    int hex = 0;
    switch (hex_literal(name, hex)) {
    case hex_literal_kind::illegal:
        scanner.raise("Illegal hex literal");
    case hex_literal_kind::valid:
        return boost::make_shared<Literal>(value(hex));
    case hex_literal_kind::not_hex:
        break;
    }
    // A name followed by = is an assignment, with a whole expression on its right.
    if (scanner.token_is_symbol("=")) {
        ++scanner;
        code_ptr e = parse_expression(pc);
        return make_assignment(name, e, pc);
    }
    // Any other name is a call, with or without parentheses, built with the parsing context.
    return make_func_call(name, parse_argument_list(pc), pc);
}

argument_list parse_argument_list(ParsingContext& pc)
{
    token_scanner& scanner = pc.scanner;
    argument_list result;
    if (!scanner.token_is_symbol("("))
        return result;
    ++scanner;
    while (!scanner.token_is_symbol(")")) {
        // A spread argument, "*" and an expression, must come last: the ) is required right after
        // it.
        if (scanner.token_is_symbol("*")) {
            ++scanner;
            result.spread = parse_expression(pc);
            scanner.accept_symbol(")");
            return result;
        }
        result.args.push_back(parse_expression(pc));
        // As with lists, a trailing comma as in (a, b,) is accepted.
        if (scanner.token_is_symbol(")"))
            break;
        scanner.accept_symbol(",");
    }
    ++scanner;
    return result;
}

}
