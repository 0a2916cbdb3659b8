// Compiles the tokens of arbitrary bytes as a script of the test host, and
// runs what compiles unless it loops: a loop may legitimately run for as
// long as it likes (a list that doubles on every line), which is no fault.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/lexer.hpp"
#include "support/intended_leaks.hpp"
#include "support/script_test_host.hpp"

using namespace lantrix_test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<token> tokens;
    lex(std::string(reinterpret_cast<const char*>(data), size), tokens, "fuzz.txt");
    static const test_compiler compiler(true);
    Script script;
    try {
        script = compiler(tokens.begin(), tokens.end() - 1, {identifier("a"), identifier("b")});
    } catch (const parse_error&) {
        return 0;
    }
    for (const token& t : tokens)
        if (t.type == token::WORD && t.text == "for")
            return 0;
    // A script may tie objects into cycles ("self.a = self"), which are
    // never freed by design.
    lantrix_test::intended_leaks cycles;
    test_context context;
    context.self = ptr<object>(new test_object(&context.trace));
    try {
        script(context, {value(3), value("b")});
    } catch (const std::exception&) {
        // Script errors, and the host's own for calls with missing arguments.
    }
    return 0;
}
