#ifndef OSTREL_TESSARY_GAME_ENTITY_WORLD_OBJECTS_HPP
#define OSTREL_TESSARY_GAME_ENTITY_WORLD_OBJECTS_HPP

#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/entity/collidable_list.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class speech_bubble;

namespace game {

// The running game's objects, which levels cannot name: the object list,
// the list the collision queries search, the heroine and the open speech
// bubbles, reached through game::objects().
struct world_objects {
    // Empties both lists; the heroine and the speech bubbles stay. The lists
    // are empty before the objects go, so that their destructors find them
    // so.
    void clear();

    // Every object of the current level in ascending get_z order, the order
    // of drawing and updating. Linked lists: an insertion during a walk
    // leaves the walk valid.
    std::list<ptr<entity>> objects;
    // The list the collision queries search, in the same order: of the
    // objects added since the last load and of the loaded ones, the
    // collidable ones.
    collidable_list collidable_objects;
    // Kept after the object has left the lists; null while no game runs.
    ptr<entity> player;
    // Counts the times the object lists were emptied: a walk over them that
    // runs scripts stops when it changes, its place being gone.
    unsigned objects_generation = 0;
    // The open speech bubbles in the order they were opened.
    std::vector<boost::shared_ptr<speech_bubble>> speech_bubbles;
};

// The one running game's objects.
world_objects& objects();

// Calls `each` with every object of the list in order, dead ones too, each
// held while its call runs; an object added after the current one is
// reached. The walk ends when `each` gives false, and when a script that it
// ran emptied the lists (the end of the game, a cutscene): what was in them
// is not visited further.
template <class Each>
void walk_objects(Each each)
{
    world_objects& o = objects();
    const unsigned generation = o.objects_generation;
    for (auto i = o.objects.begin(); i != o.objects.end(); ++i) {
        const ptr<entity> e = *i;
        if (!each(e) || o.objects_generation != generation)
            return;
    }
}

bool is_object_dead(const ptr<entity>& e);
// Takes the dead objects out of both lists, keeping the others' order.
void remove_dead_objects();

// The live collidable objects, in z order, whose plain collision boxes (no
// cut corners) overlap the rectangle with positive area; in pixels, then in
// 1/8 pixel. Right and bottom are exclusive.
std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom);
std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right, int bottom);
// Of those in 1/8 pixel, the walls (is_wall): what blocks a mover that is no
// wall itself.
std::vector<ptr<entity>> get_subpixel_collidable_walls_in(int left, int top, int right, int bottom);
// Null while no game runs.
ptr<entity> get_player();
// The live objects in drawing order, copied.
std::vector<ptr<entity>> get_objects();
// Adds a non-null object to the objects and, when it is collidable, to the
// collision list at its z.
void add_object(ptr<entity> e);

}

}

#endif
