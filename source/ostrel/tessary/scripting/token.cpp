/*
 * Builds tokens and writes them in the form messages show: the kind's name, the text only for the
 * three kinds that carry one, then the start position, whose file name is the shared string.
 */
#include "ostrel/tessary/scripting/token.hpp"

#include <utility>

namespace ostrel::tessary {

token::token(shared_file_name file, int line, int column, token_type type, std::string text)
    : type(type), text(std::move(text)), file(std::move(file)), line(line), column(column)
{
}

// The switch has no default, so a value outside the enumeration falls through to the fallback text
// after it.
const char* token_type_name(token::token_type type)
{
    switch (type) {
    case token::INDENT: return "INDENT";
    case token::DEDENT: return "DEDENT";
    case token::NEWLINE: return "NEWLINE";
    case token::SYMBOL: return "SYMBOL";
    case token::WORD: return "WORD";
    case token::STRING: return "STRING";
    case token::EOF_TOKEN: return "EOF";
    }
    return "<unkown>";
}

std::ostream& operator<<(std::ostream& out, const token& t)
{
    out << token_type_name(t.type);
    if (t.type == token::SYMBOL || t.type == token::WORD || t.type == token::STRING)
        out << " ('" << t.text << "')";
    return out << " [File: '" << t.file << "' Line: " << t.line << " Column: " << t.column << "]";
}

}
