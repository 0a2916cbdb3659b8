#include "ostrel/tessary/game/entity/tile_image_size.hpp"

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"

namespace ostrel::tessary {

// The set itself rather than the referenced tile: a tile number that the
// set lacks still has the set's size, and asking for it logs nothing.

int tile_image_width(const TileSequenceId& seq)
{
    return seq.tileset.empty() ? 0 : get_tile_set(seq.tileset)->tile_width;
}

int tile_image_height(const TileSequenceId& seq)
{
    return seq.tileset.empty() ? 0 : get_tile_set(seq.tileset)->tile_height;
}

}
