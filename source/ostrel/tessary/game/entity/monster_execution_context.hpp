#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_EXECUTION_CONTEXT_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_EXECUTION_CONTEXT_HPP

#include <vector>

#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary {

class Monster;

// One run of a monster's event handler: the game scripts' context with the
// monster as its own object and the event's value as "arg". It holds what
// the monster's own functions read of the event.
class MonsterExecutionContext : public GenericExecutionContext {
public:
    MonsterExecutionContext(Monster& monster, const ptr<object>& self, value v, int a, int b,
                            const game::view& view)
        : GenericExecutionContext(self, std::move(v)), monster(monster), a(a), b(b), view(view)
    {
    }

    // The monster's own functions, then the game's.
    value call(int id, const std::vector<value>& args) override;

    Monster& monster;
    // The drawing position of "draw", the code of "notify"; else 0.
    int a;
    int b;
    // The frame's view for "draw"; else all 0.
    game::view view;
};

// A function that monster handlers call on top of the game's names: its
// name, its number of arguments and what it does in the handler's run.
struct monster_function {
    const char* name;
    int num_args;
    value (*call)(MonsterExecutionContext& run, const std::vector<value>& args);
};

// The monster compiler numbers them in table order after the game's names.
const std::vector<monster_function>& monster_functions();

}

#endif
