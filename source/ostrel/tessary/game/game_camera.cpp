#include <algorithm>
#include <iterator>

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/map_code.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/middle.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game::detail {


namespace {

// The tile of a pixel position, 32 pixels a tile whatever the tile set; the
// shift floors, so positions left of or above the level give negative tiles.
int zone_tile(long long pixel)
{
    return static_cast<int>(pixel >> 5);
}

// The view along one axis that keeps the player's coordinate p within
// `slack` pixels of the screen's middle.
int follow(int view, int p, int screen, int slack)
{
    const long long d = static_cast<long long>(p) - view - screen / 2;
    if (d > slack)
        view = p - screen / 2 - slack;
    else if (d < -slack)
        view = p - screen / 2 + slack;
    return view;
}

}

void fix_view()
{
    OSTREL_ASSERT(!!objects().player);
    OSTREL_ASSERT(!!world().level);
    // The player stays within 80 pixels of the screen's centre across and
    // 120 up and down, and the view inside the level.
    world().view_x = follow(world().view_x, objects().player->get_pixel_x(), logical_screen::width, 80);
    world().view_y = follow(world().view_y, objects().player->get_pixel_y(), logical_screen::height, 120);
    clamp_view();
    set_active_zone();
}

void clamp_view()
{
    world_state& w = world();
    OSTREL_ASSERT(!!w.level);
    const TileMap& map = *w.level->primary_map;
    w.view_x = middle(0, w.view_x, std::max(map.get_width() - logical_screen::width, 0));
    w.view_y = middle(0, w.view_y, std::max(map.get_height() - logical_screen::height, 0));
}

tile_box calc_active_zone(int margin_x, int margin_y)
{
    OSTREL_ASSERT(!!world().level);
    const tile_box screen(vec(zone_tile(static_cast<long long>(world().view_x) - margin_x),
                              zone_tile(static_cast<long long>(world().view_y) - margin_y)),
                          vec(zone_tile(static_cast<long long>(world().view_x) + margin_x + logical_screen::width),
                              zone_tile(static_cast<long long>(world().view_y) + margin_y + logical_screen::height)));
    const TileMap& map = *world().level->primary_map;
    return ostrel::intersection(screen, tile_box(vec(0, 0), vec(map.width, map.height)));
}

void set_active_zone()
{
    const tile_box zone = calc_active_zone(logical_screen::width / 2, logical_screen::height / 2);
    if (zone.is_empty() || zone == session().active_zone)
        return;
    // Tiles new to the inner zone wait for its next change: only tiles that
    // were inside the previous zone are considered, or all when there was
    // none.
    const bool first = session().active_zone.is_empty();
    for (int y = zone.min_corner[1]; y < zone.max_corner[1]; ++y)
        for (int x = zone.min_corner[0]; x < zone.max_corner[0]; ++x) {
            const tile_position tile = vec(x, y);
            if (!first && !session().active_zone.contains(tile))
                continue;
            if (!decode_map_code(world().level->primary_map->get_code(x, y)).activates
                || session().active_tiles.count(tile))
                continue;
            world().level->activate_tile(x, y);
            session().active_tiles.insert(tile);
        }
    session().active_zone = zone;
    session().outer_active_zone = calc_active_zone(logical_screen::width, logical_screen::height);
    for (auto i = session().active_tiles.begin(); i != session().active_tiles.end();)
        i = session().outer_active_zone.contains(*i) ? std::next(i) : session().active_tiles.erase(i);
}

void clear_active_zone()
{
    session().active_zone = session().outer_active_zone = tile_box(vec(0, 0), vec(0, 0));
    session().active_tiles.clear();
}

bool is_active(const ptr<entity>& e)
{
    if (e->is_always_active())
        return true;
    OSTREL_ASSERT(!!world().level);
    // In 1/256 pixel, the zone's tiles being 32 pixels; touching is apart.
    const long long left = eighth_to_subpixel(e->x - pixel_to_eighth<long long>(e->get_x_offset()));
    const long long right = left + pixel_to_subpixel<long long>(e->get_width());
    const long long top = eighth_to_subpixel(e->y - pixel_to_eighth<long long>(e->get_y_offset()));
    const long long bottom = top + pixel_to_subpixel<long long>(e->get_height());
    const long long tile = pixel_to_subpixel(32);
    const tile_box& zone = session().outer_active_zone;
    return left < zone.max_corner[0] * tile && right > zone.min_corner[0] * tile && top < zone.max_corner[1] * tile
        && bottom > zone.min_corner[1] * tile;
}

void fix_music()
{
    for (const ptr<entity>& e : objects().objects) {
        if (!e || is_object_dead(e))
            continue;
        if (const boost::shared_ptr<Sound> song = e->get_music()) {
            music::play(song);
            return;
        }
    }
    if (world().level && !world().level->music.empty())
        music::play(music::get(world().level->music));
    else
        music::stop();
}

}
