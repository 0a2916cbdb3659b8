#include "ostrel/tessary/game/entity/world_objects.hpp"

#include <algorithm>
#include <iterator>

#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace {

// In 64 bits: the pixel form multiplies by 8, and positions that scripts
// give may lie anywhere in the int range.
std::vector<ptr<entity>> collidable_objects_in(long long x1, long long y1, long long x2, long long y2,
                                               collidable_list::kind k = collidable_list::every_object)
{
    const world_objects& o = objects();
    std::vector<ptr<entity>> v = o.collidable_objects.objects_in(x1, y1, x2, y2, k);
#ifndef NDEBUG
    // Checked builds answer every query by a walk over the whole list too: a
    // change of a box that the index was not told of shows here.
    OSTREL_ASSERT(v == o.collidable_objects.objects_in_by_walk(x1, y1, x2, y2, k));
#endif
    OSTREL_ASSERT(v.size() <= o.collidable_objects.size() && o.collidable_objects.size() <= o.objects.size());
    return v;
}

}

void world_objects::clear()
{
    std::list<ptr<entity>> old_objects;
    std::list<ptr<entity>> old_collidable_objects;
    old_objects.swap(objects);
    collidable_objects.take_all(old_collidable_objects);
    ++objects_generation;
}

world_objects& objects()
{
    static world_objects running;
    return running;
}

bool is_object_dead(const ptr<entity>& e)
{
    return !e->alive;
}

void remove_dead_objects()
{
    // Taken out of the lists first, released afterwards: an object's
    // destructor may reach the game and must find its lists whole.
    world_objects& o = objects();
    std::list<ptr<entity>> dead;
    for (auto i = o.objects.begin(); i != o.objects.end();) {
        const auto next = std::next(i);
        if (is_object_dead(*i))
            dead.splice(dead.end(), o.objects, i);
        i = next;
    }
    o.collidable_objects.take_dead(dead);
}

std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom)
{
    return collidable_objects_in(pixel_to_eighth<long long>(left), pixel_to_eighth<long long>(top),
                                 pixel_to_eighth<long long>(right), pixel_to_eighth<long long>(bottom));
}

std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right, int bottom)
{
    return collidable_objects_in(left, top, right, bottom);
}

std::vector<ptr<entity>> get_subpixel_collidable_walls_in(int left, int top, int right, int bottom)
{
    return collidable_objects_in(left, top, right, bottom, collidable_list::walls);
}

ptr<entity> get_player()
{
    return objects().player;
}

std::vector<ptr<entity>> get_objects()
{
    std::vector<ptr<entity>> live;
    std::remove_copy_if(objects().objects.begin(), objects().objects.end(), std::back_inserter(live),
                        is_object_dead);
    return live;
}

void add_object(ptr<entity> e)
{
    // Only what collides goes into the collision list, whether added in
    // play or rebuilt after a load: the queries then answer the same either
    // way. Objects of equal z keep the order in which they were added; an
    // object's z is read here only.
    const int z = e->get_z();
    world_objects& o = objects();
    o.objects.insert(first_above_z(o.objects.begin(), o.objects.end(), z), e);
    if (e->is_collidable())
        o.collidable_objects.insert_by_z(e, z);
}

}
