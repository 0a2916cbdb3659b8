#ifndef OSTREL_TESSARY_GAME_ENTITY_FIRE_ATTACK_HPP
#define OSTREL_TESSARY_GAME_ENTITY_FIRE_ATTACK_HPP

#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace ostrel::tessary {

// Places one flame of a wall of fire a tile (32 pixels) from pixel (x, y) in
// `dir` (0 to 7): the flame's bottom row is y and it stands 32 pixels wide
// centred on x. It stays, with a "rumble", only when it moved the whole tile
// and stands on ground; otherwise it is removed at the end of the step and
// the result is false. A flame shoots up and sinks back, burns whatever it
// touches every 8th frame and, 12 steps old, places the next flame of the
// wall.
bool launch_fire_attack(int x, int y, int dir);

// Whether a flame of a wall of fire burns in the game.
bool is_fire_attack_burning();

// How saved games build a flame of a wall of fire.
serializable_type fire_attack_type();

}

#endif
