#ifndef OSTREL_TESSARY_SCRIPTING_LEXER_HPP
#define OSTREL_TESSARY_SCRIPTING_LEXER_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/scripting/token.hpp"

namespace ostrel::tessary {

// Cuts a whole text into tokens and appends them to `tokens`, ending with one
// EOF token. Blocks are marked by INDENT and DEDENT tokens computed from the
// leading spaces of each line. Never throws for any text: every problem is
// logged as one line and lexing goes on. The file name is used only in the
// tokens and in the messages.
void lex(const std::string& text, std::vector<token>& tokens, const std::string& file_name);

}

#endif
