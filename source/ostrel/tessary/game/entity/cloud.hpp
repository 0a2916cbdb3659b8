#ifndef OSTREL_TESSARY_GAME_ENTITY_CLOUD_HPP
#define OSTREL_TESSARY_GAME_ENTITY_CLOUD_HPP

#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace ostrel::tessary {

// Adds a cloud of gas centred on pixel (x, y), 16 × size + 64 pixels wide
// and 64 high. From its 32nd step to its (32 × size + 32)th it hurts, every
// 8th step, each object whose position lies inside it by 2 points of gas,
// whatever its side; it ends at its (32 × size + 64)th step. The size is
// kept to 0..1024.
void create_cloud(int x, int y, int size);

// How saved games build a cloud.
serializable_type cloud_type();

}

#endif
