/*
 * Draws a level in two passes around its objects. draw_layer asks place_layer for each secondary
 * layer's scroll position and mode and then draws its map. The primary map and door pictures use
 * the view's own position.
 */
#include "ostrel/tessary/game/level/level.hpp"

#include "ostrel/tessary/game/level/layer_placement.hpp"
#include "ostrel/tessary/game/level/tile_size.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

// Tells TileMap::draw_subpixel which part of the primary map to draw.
enum map_mode { all_layers = 0, behind_objects = 1, in_front_of_objects = 2 };

}

void Level::draw_behind_objects(const game::view& v) const
{
    for (const SecondaryLayer& layer : background)
        draw_layer(layer, v);
    // An overland map has nothing in front of its walker.
    primary_map->draw_subpixel(v.x, v.y, v.frame, overland ? all_layers : behind_objects);
    // A shut door shows its picture; an open one shows the map's tiles,
    // unless its picture stays.
    const tile_size tile(*primary_map);
    for (int n = 0; n < static_cast<int>(doors.size()); ++n) {
        const Door& door = doors[n];
        if (door.pic < 0 || (!door.no_open && game::is_door_open(n)))
            continue;
        // A door picture sits on its cell by the primary map's tile size, in 1/256 pixel like the
        // view.
        game::draw_subpixel_bitmap(v, TileSequenceId("doors", door.pic, 0), pixel_to_subpixel(door.x * tile.width),
                                   pixel_to_subpixel(door.y * tile.height), v.frame, 0, 255);
    }
}

void Level::draw_in_front_of_objects(const game::view& v) const
{
    if (!overland)
        primary_map->draw_subpixel(v.x, v.y, v.frame, in_front_of_objects);
    for (const SecondaryLayer& layer : foreground)
        draw_layer(layer, v);
}

void Level::draw_layer(const SecondaryLayer& layer, const game::view& v) const
{
    // The placement gives both the map's position and its mode, 0 or 8 darkened.
    const layer_placement place = place_layer(*this, layer, v);
    layer.map->draw_subpixel(place.x, place.y, v.frame, place.mode);
}

}
