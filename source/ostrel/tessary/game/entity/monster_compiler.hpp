#ifndef OSTREL_TESSARY_GAME_ENTITY_MONSTER_COMPILER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_MONSTER_COMPILER_HPP

#include "ostrel/tessary/game/level/generic_scripting.hpp"

namespace ostrel::tessary {

// The functions that monster handlers call on top of the game's built-in
// names, with the ids the monster compiler gives them; the monster's
// execution context carries them out.
enum monster_function : int {
    fn_player_is_below = GenericCompiler::max_id,
    fn_face_player,
    fn_horiz_player_dist,
    fn_vert_player_dist,
    fn_facing_player,
    fn_player_facing_self,
    fn_draw_bar,
    fn_draw_thread,
    fn_there_is_no_inferno,
    fn_player_ducking,
    fn_intersects_player,
    fn_event,
    monster_function_end
};

// The compiler of every monster event handler: the game's built-in names,
// the monster functions above, and the monster's own attributes and methods
// by their plain names (handlers run with the monster as their own object).
// Made with its whole vocabulary at the first call.
const GenericCompiler& monster_compiler();

}

#endif
