#ifndef OSTREL_TESSARY_GAME_ENTITY_LIGHTNING_HPP
#define OSTREL_TESSARY_GAME_ENTITY_LIGHTNING_HPP

#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace ostrel::tessary {

// Adds a lightning bolt with its head at pixel (x, y), running in `dir` (0
// up, 2 right, 4 down, 6 left) 16 pixels a step. Its box trails behind the
// head towards the launch point, at most 16 pixels per point of power; it
// hurts each object that stops electrical damage once, for 3 / 2 of its
// power, sparing its own non-zero alignment. Stalled against a wall it loses
// a point of power a step and ends at none. The power is kept to 0..256.
void launch_lightning(int x, int y, int dir, int power, int alignment);

// How saved games build a lightning bolt.
serializable_type lightning_type();

}

#endif
