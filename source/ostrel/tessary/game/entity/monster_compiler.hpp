#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_COMPILER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_COMPILER_HPP

#include <vector>

#include "ostrel/tessary/game/entity/monster_execution_context.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"

namespace ostrel::tessary {

// The compiler of every monster event handler: the game's built-in names,
// the monster functions, and the monster's own attributes and methods
// by their plain names (handlers run with the monster as their own object).
class monster_script_compiler : public GenericCompiler {
public:
    monster_script_compiler();

    // The monster function that the compiler gave the id, or null for an id
    // of the game's names.
    const monster_function* function_of(int id) const;

private:
    // By id; null for the game's names.
    std::vector<const monster_function*> functions;
};

// The one monster compiler, made with its whole vocabulary at the first call.
const monster_script_compiler& monster_compiler();

}

#endif
