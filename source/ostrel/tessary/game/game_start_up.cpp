#include "ostrel/tessary/game/game_start_up.hpp"

#include "ostrel/tessary/game/entity/monster_methods.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/game/saved_classes.hpp"
#include "ostrel/tessary/game/script_built_ins.hpp"

namespace ostrel::tessary {

void install_game()
{
    register_script_built_ins(game_script_built_ins());
    register_monster_methods();
    register_saved_classes();
    game::detail::install_services();
}

}
