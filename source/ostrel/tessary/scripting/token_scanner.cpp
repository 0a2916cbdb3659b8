/*
 * Walks a token range for the parser. Each accept checks the current token's kind and, for symbols
 * and keywords, its text, then advances past it or throws parse_error naming the current token.
 * Blocks are found by counting INDENT and DEDENT tokens; accept_block and skip_rest_of_line share
 * that count through find_matching_dedent. When a search for a block's end fails, the cursor is
 * first moved to the range's end, so the message names the token there.
 */
#include "ostrel/tessary/scripting/token_scanner.hpp"

#include "ostrel/tessary/scripting/int_literal.hpp"
#include "ostrel/tessary/scripting/script_log.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

token_scanner::token_scanner(const std::vector<token>& v)
{
    // Needed for end() - 1. The excluded last token is the one that operator* and the messages
    // fall back to at the end.
    OSTREL_ASSERT(v.size() >= 1);
    iter = v.begin();
    end_iter = v.end() - 1;
}

token_scanner::token_scanner(iterator first, iterator last) : iter(first), end_iter(last)
{
}

token_scanner::token_scanner(const range& r) : iter(r.first), end_iter(r.second)
{
}

token_scanner& token_scanner::operator++()
{
    OSTREL_ASSERT(this->iter != this->end_iter);
    ++iter;
    return *this;
}

const token& token_scanner::operator*() const
{
    if (at_end())
        log_script_error("Warning: Token '%s' beyond the end of token stream accessed.", *iter);
    return *iter;
}

const token* token_scanner::operator->() const
{
    return &**this;
}

void token_scanner::accept(token::token_type type, const char* message)
{
    if (!is(type))
        raise(message);
    ++iter;
}

void token_scanner::accept_indent()
{
    accept(token::INDENT, "expected indent");
}

void token_scanner::accept_dedent()
{
    accept(token::DEDENT, "expected dedent");
}

void token_scanner::accept_newline()
{
    accept(token::NEWLINE, "expected newline");
}

std::string token_scanner::accept_string()
{
    if (!is(token::STRING))
        raise("expected string");
    return (iter++)->text;
}

std::string token_scanner::accept_name()
{
    if (!is(token::WORD))
        raise("expected word");
    return (iter++)->text;
}

void token_scanner::accept_keyword(std::string_view k)
{
    if (!token_is_keyword(k))
        raise("expected keyword '" + std::string(k) + "'");
    ++iter;
}

void token_scanner::accept_symbol(std::string_view s)
{
    if (!token_is_symbol(s))
        raise("expected symbol '" + std::string(s) + "'");
    ++iter;
}

int token_scanner::accept_int()
{
    // Counted rather than recursed over, so that a long run of minus signs
    // cannot exhaust the stack.
    bool negative = false;
    // Each minus flips the sign: "- - 5" gives 5 and "- 5" gives -5.
    while (token_is_symbol("-")) {
        ++iter;
        negative = !negative;
    }
    const std::string word = accept_name();
    int result = 0;
    switch (hex_literal(word, result)) {
    case hex_literal_kind::illegal:
        raise("Illegal hex literal");
    case hex_literal_kind::valid:
        break;
    case hex_literal_kind::not_hex: {
        const std::optional<int> decimal = decimal_literal(word);
        if (!decimal)
            raise("Expected numeric literal");
        result = *decimal;
    }
    }
    // Both literal forms stop at the largest int, so negating cannot overflow.
    return negative ? -result : result;
}

token_scanner::iterator token_scanner::find_matching_dedent(iterator first)
{
    // Starts at 1 because the caller has already passed the opening INDENT. For INDENT a INDENT b
    // DEDENT DEDENT, starting at a, the depth goes 2, 1, 0, and the second DEDENT is returned.
    int depth = 1;
    for (iterator i = first; i != end_iter; ++i) {
        if (i->type == token::INDENT) {
            ++depth;
        } else if (i->type == token::DEDENT && --depth == 0) {
            return i;
        }
    }
    iter = end_iter;
    raise("indent unmatched by dedent");
}

token_scanner::range token_scanner::accept_block()
{
    if (at_end())
        raise("block expected");
    if (iter->type == token::NEWLINE) {
        ++iter;
        if (!is(token::INDENT))
            raise("block expected");
        // The block leaves out its INDENT and DEDENT, and the cursor resumes after the DEDENT. For
        // NEWLINE INDENT x NEWLINE DEDENT y, the range is x NEWLINE and the cursor lands on y.
        const iterator first = iter + 1;
        const iterator dedent = find_matching_dedent(first);
        iter = dedent + 1;
        return range(first, dedent);
    }
    const iterator first = iter;
    // A single-line block runs from the current token through its NEWLINE. For a b NEWLINE c, the
    // range is a b NEWLINE and the cursor is on c.
    for (iterator i = iter + 1; i != end_iter; ++i) {
        if (i->type == token::NEWLINE) {
            iter = i + 1;
            return range(first, iter);
        }
    }
    iter = end_iter;
    raise("unterminated line");
}

void token_scanner::skip_rest_of_line()
{
    // An INDENT also ends the scan, so a block that opens with no NEWLINE before it is skipped
    // whole as well.
    while (!at_end() && iter->type != token::NEWLINE && iter->type != token::INDENT)
        ++iter;
    if (at_end())
        return;
    if (iter->type == token::NEWLINE) {
        ++iter;
        if (!is(token::INDENT))
            return;
    }
    iter = find_matching_dedent(iter + 1) + 1;
}

void token_scanner::raise(const std::string& message) const
{
    throw parse_error(*iter, message);
}

}
