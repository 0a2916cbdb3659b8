#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_AREA_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_AREA_FIXTURES_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/scripting/script.hpp"

namespace lantrix_test {

// Adds "areas/" + name + ".txt". Areas are read once per run: every test
// uses names of its own.
inline void add_area(const std::string& name, const std::string& text)
{
    add_data_files({{"areas/" + name + ".txt", text}});
}

// Runs a level script as the game runs it, without an own object.
inline void run_level_script(const ostrel::tessary::Script& script, int arg,
                             const std::vector<ostrel::tessary::value>& args)
{
    using namespace ostrel::tessary;
    GenericExecutionContext context{ptr<object>(), value(arg)};
    script(context, args);
}

}

#endif
