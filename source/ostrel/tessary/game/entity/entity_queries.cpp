#include "ostrel/tessary/game/entity/entity.hpp"

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The cell flags of the primary map at a pixel, the pixel divided by the
// cell size with truncation toward zero.
int flags_at(int pixel_x, int pixel_y)
{
    const TileMap* map = game::world().level_map;
    OSTREL_ASSERT(map != 0);
    return map->get_flags(pixel_x / 32, pixel_y / 32);
}

}

bool check_collision(const entity& a, const entity& b)
{
    // The octagons compared along x, y, x + y and x - y; touching is no
    // collision. Evaluated lazily, each edge asked anew.
    return b.get_left() < a.get_right() && a.get_left() < b.get_right() && b.get_top() < a.get_bottom()
           && a.get_top() < b.get_bottom()
           && b.get_left() + b.get_top() + b.get_corner_cutoff()
                  < a.get_right() + a.get_bottom() - a.get_corner_cutoff()
           && a.get_left() + a.get_top() + a.get_corner_cutoff()
                  < b.get_right() + b.get_bottom() - b.get_corner_cutoff()
           && b.get_left() - b.get_bottom() + b.get_corner_cutoff()
                  < a.get_right() - a.get_top() - a.get_corner_cutoff()
           && a.get_left() - a.get_bottom() + a.get_corner_cutoff()
                  < b.get_right() - b.get_top() - b.get_corner_cutoff();
}

std::vector<ptr<entity>> entity::get_colliders() const
{
    std::vector<ptr<entity>> colliders;
    for (ptr<entity>& o : game::get_collidable_objects_in(get_left(), get_top(), get_right(), get_bottom()))
        if (o.get() != this && check_collision(*o, *this))
            colliders.push_back(std::move(o));
    return colliders;
}

bool entity::is_underwater() const
{
    return flags_at(get_pixel_x(), get_pixel_y()) & TileMap::FLAG_WATER;
}

bool entity::is_in_lava() const
{
    // At the feet: the row of the box's bottom pixel.
    return flags_at(get_pixel_x(), get_top() + get_height() - 1) & TileMap::FLAG_LAVA;
}

}
