#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_SCRIPT_RUN_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_GAME_SCRIPT_RUN_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace lantrix_test {

// Compiles the source as a game script without object context and runs it
// with the argument value.
inline ostrel::tessary::value run_game_script(const std::string& source,
                                              ostrel::tessary::value arg = ostrel::tessary::value(0))
{
    using namespace ostrel::tessary;
    const std::vector<token> tokens = lantrix_test::lexed(source, "game.txt");
    const GenericCompiler compiler(false);
    const Script script = compiler(tokens.begin(), tokens.end() - 1, {});
    GenericExecutionContext context{ptr<object>(), arg};
    return script(context, {});
}

}

#endif
