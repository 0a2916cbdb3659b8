#ifndef OSTREL_TESSARY_GAME_SCRIPT_BUILT_INS_HPP
#define OSTREL_TESSARY_GAME_SCRIPT_BUILT_INS_HPP

#include <vector>

#include "ostrel/tessary/game/level/generic_scripting.hpp"

namespace ostrel::tessary {

// The game's names of the game scripts, ids from 1 in table order: what the
// game registers at start-up.
const std::vector<script_built_in>& game_script_built_ins();

}

#endif
