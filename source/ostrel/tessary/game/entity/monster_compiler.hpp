#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_COMPILER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_COMPILER_HPP

#include "ostrel/tessary/game/level/generic_scripting.hpp"

namespace ostrel::tessary {

// The compiler of every monster event handler: the game's built-in names,
// the monster functions, and the monster's own attributes and methods
// by their plain names (handlers run with the monster as their own object).
// Made with its whole vocabulary at the first call.
const GenericCompiler& monster_compiler();

}

#endif
