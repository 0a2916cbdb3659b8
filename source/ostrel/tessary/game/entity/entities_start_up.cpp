/*
 * Registers the monsters' script methods, then the classes that saved games can hold.
 */
#include "ostrel/tessary/game/entity/entities_start_up.hpp"

#include "ostrel/tessary/game/entity/monster_methods.hpp"
#include "ostrel/tessary/game/entity/saved_classes.hpp"

namespace ostrel::tessary {

void install_entities()
{
    register_monster_methods();
    register_saved_classes();
}

}
