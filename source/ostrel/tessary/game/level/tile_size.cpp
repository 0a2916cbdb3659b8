/*
 * Gives a map's tile width and height from its tile set, or 0 by 0 without one.
 */
#include "ostrel/tessary/game/level/tile_size.hpp"

#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"

namespace ostrel::tessary {

tile_size::tile_size(const TileMap& map)
    : width(map.tile_set ? map.tile_set->tile_width : 0), height(map.tile_set ? map.tile_set->tile_height : 0)
{
}

}
