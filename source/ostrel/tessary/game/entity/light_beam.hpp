#ifndef OSTREL_TESSARY_GAME_ENTITY_LIGHT_BEAM_HPP
#define OSTREL_TESSARY_GAME_ENTITY_LIGHT_BEAM_HPP

#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace ostrel::tessary {

// Adds a beam of `type` (0 light, 1 fire) with its origin at pixel (x, y),
// heading `dir` (0 up, 2 right, 4 down, 6 left): a band 16 pixels thick
// that grows from 16 pixels long by up to 32 a step until a wall stops it,
// and hurts whatever it touches every 8th frame once it is past its first
// steps. A light beam lives 64 steps and a fire beam 32. A downward light
// beam that stands on the floor throws sparks.
void launch_beam(int x, int y, int type, int dir);
void launch_light_beam(int x, int y, int dir);
void launch_fire_beam(int x, int y, int dir);

// How saved games build a beam.
serializable_type beam_type();

}

#endif
