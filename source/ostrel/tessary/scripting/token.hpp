#ifndef OSTREL_TESSARY_SCRIPTING_TOKEN_HPP
#define OSTREL_TESSARY_SCRIPTING_TOKEN_HPP

#include <ostream>
#include <string>

namespace ostrel::tessary {

// One token of the indentation-structured text syntax, with the place where
// it starts. Tokens are plain values and are copied freely.
struct token {
    // The end-of-text kind is not called EOF: the C library defines that
    // name as a macro. It prints as "EOF" all the same.
    enum token_type { INDENT, DEDENT, NEWLINE, SYMBOL, WORD, STRING, EOF_TOKEN };

    token(std::string file, int line, int column, token_type type, std::string text);

    token_type type;
    std::string text;
    std::string file;
    int line;
    int column;
};

// The kind's name, or "<unkown>" for a value outside the enumeration.
const char* token_type_name(token::token_type type);

// The form that parse errors and scanner warnings show, for example
// "WORD ('if') [File: 'a.txt' Line: 1 Column: 1]".
std::ostream& operator<<(std::ostream& out, const token& t);

}

#endif
