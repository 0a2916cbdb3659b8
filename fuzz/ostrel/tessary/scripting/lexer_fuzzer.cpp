// Lexes arbitrary bytes and walks the tokens with a scanner the way the data
// readers do, over the whole file and over a sub-range chosen by the input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/entry_reader.hpp"
#include "ostrel/tessary/scripting/lexer.hpp"

namespace {

using namespace ostrel::tessary;

void walk(token_scanner& scanner, int depth)
{
    read_entries(scanner, [depth](token_scanner& s) {
        if (s.token_is_symbol(":")) {
            ++s;
            token_scanner block(s.accept_block());
            if (depth < 32)
                walk(block, depth + 1);
        } else if (s.token_is_symbol("-") || (s->type == token::WORD && s->text[0] >= '0' && s->text[0] <= '9')) {
            s.accept_int();
        } else if (s->type == token::STRING) {
            s.accept_string();
        } else if (s->type == token::NEWLINE) {
            s.accept_newline();
        } else if (s->type == token::DEDENT) {
            s.accept_dedent();
        } else {
            s.accept_name();
        }
    });
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<token> tokens;
    lex(text, tokens, "fuzz.txt");
    try {
        token_scanner whole(tokens);
        walk(whole, 0);
    } catch (const parse_error&) {
    }
    // A range that starts anywhere, as a sub-reader's block might.
    const std::size_t first = size == 0 ? 0 : data[0] % tokens.size();
    try {
        token_scanner part(tokens.begin() + first, tokens.end() - 1);
        walk(part, 0);
    } catch (const parse_error&) {
    }
    return 0;
}
