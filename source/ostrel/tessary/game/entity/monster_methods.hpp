#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_METHODS_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_METHODS_HPP

#include <vector>

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

class Monster;

// A name that scripts call on a monster: what a call gives and, for an
// attribute, what an assignment does. The methods read their arguments by
// position, each as it needs them: a missing one fails where it is read, and
// surplus ones are ignored.
struct monster_method {
    const char* name;
    // Whether the monster's own handlers name it without "self.".
    bool implicit;
    value (*call)(Monster& monster, const std::vector<value>& args);
    // Null for a method, which cannot be assigned to.
    void (*assign)(Monster& monster, value v) = nullptr;
};

// Every name of Monster::call_method and Monster::set_attribute: the names
// that no entry holds go on to the creature.
const std::vector<monster_method>& monster_methods();

// Makes the table's names known by their identifiers: the game calls it at
// start-up, before any monster is asked for one; a second call changes
// nothing.
void register_monster_methods();

// The table's entry for the name, or null.
const monster_method* monster_method_of(identifier id);

}

#endif
