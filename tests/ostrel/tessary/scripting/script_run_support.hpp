#ifndef TESTS_OSTREL_TESSARY_SCRIPTING_SCRIPT_RUN_SUPPORT_HPP
#define TESTS_OSTREL_TESSARY_SCRIPTING_SCRIPT_RUN_SUPPORT_HPP

#include <stdexcept>
#include <string>
#include <vector>

#include "support/script_test_host.hpp"
#include "token_test_support.hpp"

namespace lantrix_test {

// What compiling and running a script gave: its result's text or the error,
// the lines logged, and the host's trace of calls and assignments.
struct script_outcome {
    std::string result;
    std::vector<std::string> log;
    std::vector<std::string> trace;
};

// Compiles the source with the test host, arguments named a, b, c ... by
// count of values, and runs it with those values. In object context the
// script's own object is a test object with the attribute hp = 7.
inline script_outcome run_script(const std::string& source, const std::vector<ostrel::tessary::value>& args = {},
                                 bool object_context = true)
{
    using namespace ostrel::tessary;
    const std::vector<token> tokens = lexed(source, "s.txt");
    const test_compiler compiler(object_context);
    std::vector<identifier> names;
    for (std::size_t i = 0; i < args.size(); ++i)
        names.push_back(identifier(std::string(1, char('a' + i)).c_str()));
    test_context context;
    if (object_context) {
        ptr<test_object> self(new test_object(&context.trace));
        self->attributes[identifier("hp")] = value(7);
        context.self = self;
    }
    script_outcome outcome;
    outcome.log = logged_lines([&] {
        try {
            const Script script = compiler(tokens.begin(), tokens.end() - 1, names);
            outcome.result = script(context, args).to_string();
        } catch (const parse_error& e) {
            outcome.result = std::string("parse_error: ") + e.what();
        } catch (const scripting_error& e) {
            outcome.result = std::string("scripting_error: ") + e.what();
        } catch (const std::out_of_range& e) {
            outcome.result = std::string("out_of_range: ") + e.what();
        }
    });
    outcome.trace = context.trace;
    return outcome;
}

}

#endif
