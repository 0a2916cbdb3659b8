#ifndef OSTREL_TESSARY_SCRIPTING_TOKEN_SCANNER_HPP
#define OSTREL_TESSARY_SCRIPTING_TOKEN_SCANNER_HPP

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ostrel/tessary/scripting/parse_error.hpp"
#include "ostrel/tessary/scripting/token.hpp"

namespace ostrel::tessary {

// A cursor over a range of a token vector made by lex. It owns nothing: the
// vector must outlive the scanner and every range taken from it, and the
// token at the end of the range must exist (messages name it). The accept
// operations consume one expected token or throw parse_error, leaving the
// scanner where it was.
class token_scanner {
public:
    typedef std::vector<token>::const_iterator iterator;
    typedef std::pair<iterator, iterator> range;

    // The whole vector up to, not including, its last token (lexer output
    // ends with EOF).
    explicit token_scanner(const std::vector<token>& v);
    token_scanner(iterator first, iterator last);
    explicit token_scanner(const range& r);

    bool at_end() const { return iter == end_iter; }
    token_scanner& operator++();
    // At the end these log a warning and give the token at the end.
    const token* operator->() const;
    const token& operator*() const;

    // Views, so that the grammar's many tests against literals build no
    // strings.
    bool token_is_symbol(std::string_view s) const { return is(token::SYMBOL) && iter->text == s; }
    bool token_is_keyword(std::string_view k) const { return is(token::WORD) && iter->text == k; }

    void accept_indent();
    void accept_dedent();
    void accept_newline();
    std::string accept_string();
    std::string accept_name();
    void accept_keyword(std::string_view k);
    void accept_symbol(std::string_view s);
    // A decimal or "0x" hexadecimal word, after any number of "-" symbols.
    int accept_int();
    // An indented block after a NEWLINE (without its INDENT and DEDENT), or
    // else the rest of the line with its NEWLINE.
    range accept_block();
    // Recovery after a parse error: the rest of the line and the indented
    // block under it.
    void skip_rest_of_line();

    [[noreturn]] void raise(const std::string& message) const;

    iterator position() const { return iter; }

private:
    bool is(token::token_type type) const { return !at_end() && iter->type == type; }
    void accept(token::token_type type, const char* message);
    // From the token after an INDENT to its matching DEDENT.
    // At the end of the range first, the scanner moves there and raises.
    iterator find_matching_dedent(iterator first);

    iterator iter;
    iterator end_iter;
};

}

#endif
