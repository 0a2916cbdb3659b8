/*
 * Registers the game's script built-ins, then installs the entities, before anything else of the
 * game runs.
 */
#include "ostrel/tessary/game/game_start_up.hpp"

#include "ostrel/tessary/game/entity/entities_start_up.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/game/script_built_ins.hpp"

namespace ostrel::tessary {

void install_game()
{
    register_script_built_ins(game_script_built_ins());
    install_entities();
}

}
