#ifndef OSTREL_TESSARY_GAME_ENTITY_CREATURE_BURST_HPP
#define OSTREL_TESSARY_GAME_ENTITY_CREATURE_BURST_HPP

#include <string>

namespace ostrel::tessary {

class creature;

// Bursts the creature into particles of the named type, added to the game:
// its collision box is covered with cells of 16 pixels, split into quarters
// of 8 and pieces of 4 where the sprite is not opaque at all four corners,
// and each opaque cell, quarter or piece gives one particle at a random
// place in it. The particles fly off at random, and away from the anchor by
// `spread` times their distance from it. The random numbers are drawn in a
// fixed order (the place's x, its y, then the speed's x and y), so that a
// burst repeats with the game's random generator.
void burst_into_particles(creature& c, const std::string& name, int spread);

}

#endif
