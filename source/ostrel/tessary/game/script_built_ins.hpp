#ifndef OSTREL_TESSARY_GAME_SCRIPT_BUILT_INS_HPP
#define OSTREL_TESSARY_GAME_SCRIPT_BUILT_INS_HPP

#include <vector>

#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// Runs built-in function `id` (1 to 40, not the variables arg, mmp and mhp)
// of the game scripts with at least its required arguments, evaluated. Any
// other id is logged and gives 0.
value call_script_built_in(int id, const std::vector<value>& args);

}

#endif
