#ifndef OSTREL_TESSARY_SCRIPTING_INT_LITERAL_HPP
#define OSTREL_TESSARY_SCRIPTING_INT_LITERAL_HPP

#include <optional>
#include <string>

namespace ostrel::tessary {

// Numbers are words to the lexer; the token scanner and the script parser
// read them with these two rules.

// The whole word as a decimal int (leading zeros allowed), or nothing.
std::optional<int> decimal_literal(const std::string& word);

enum class hex_literal_kind {
    not_hex,  // the word is not "0x" followed by at least one character
    illegal,  // no hexadecimal digit after "0x", or a value above the int range
    valid
};

// A word "0x..." (lower-case x) read as a hexadecimal int up to the first
// character that cannot continue the number; the rest is ignored.
hex_literal_kind hex_literal(const std::string& word, int& result);

}

#endif
