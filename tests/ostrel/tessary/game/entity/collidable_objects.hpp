#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_COLLIDABLE_OBJECTS_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_COLLIDABLE_OBJECTS_HPP

#include <initializer_list>

#include "ostrel/tessary/game/entity/world_objects.hpp"

namespace lantrix_test {

// Puts the object at the end of the running game's object list and of its
// collision list, as a loaded game puts its objects: the collision queries
// find it after those already there, whatever its z.
inline void add_collidable(const ostrel::tessary::ptr<ostrel::tessary::entity>& e)
{
    ostrel::tessary::game::objects().objects.push_back(e);
    ostrel::tessary::game::objects().collidable_objects.push_back(e);
}

// Empties the running game's lists, then adds the objects in order.
inline void set_collidables(std::initializer_list<ostrel::tessary::ptr<ostrel::tessary::entity>> list)
{
    ostrel::tessary::game::objects().clear();
    for (const auto& e : list)
        add_collidable(e);
}

}

#endif
