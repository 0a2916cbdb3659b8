#ifndef OSTREL_TESSARY_GAME_ENTITY_BITMAP_DESC_HPP
#define OSTREL_TESSARY_GAME_ENTITY_BITMAP_DESC_HPP

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary {

// One layer of a creature's sprite.
struct bitmap_desc {
    // Its own style marks (mirror, flip, transparency) apply to this layer.
    TileSequenceId sequence;
    // Pixels from the top-left corner of the visual box (when drawn) or of
    // the collision box (in the pixel test), for a creature facing right.
    int x = 0;
    int y = 0;
    int frame = 0;
    // The status tint and the radiance glow apply to this layer.
    bool tinted = false;
};

}

#endif
