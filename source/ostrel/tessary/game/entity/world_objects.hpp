#ifndef OSTREL_TESSARY_GAME_ENTITY_WORLD_OBJECTS_HPP
#define OSTREL_TESSARY_GAME_ENTITY_WORLD_OBJECTS_HPP

#include <vector>

#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class entity;

// The calls of the running game that hand objects over, which go to the
// installed services (world.hpp) like the others.
namespace game {

std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom);
std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right, int bottom);
std::vector<ptr<entity>> get_subpixel_collidable_walls_in(int left, int top, int right, int bottom);
ptr<entity> get_player();
std::vector<ptr<entity>> get_objects();
void add_object(ptr<entity> e);

}

}

#endif
