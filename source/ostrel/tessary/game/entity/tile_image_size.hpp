#ifndef OSTREL_TESSARY_GAME_ENTITY_TILE_IMAGE_SIZE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_TILE_IMAGE_SIZE_HPP

namespace ostrel::tessary {

class TileSequenceId;

// The size in pixels of the images of the tile set that the reference
// names, the set loaded when needed; 0 for a reference without a set name
// and for a set that could not be read.
int tile_image_width(const TileSequenceId& seq);
int tile_image_height(const TileSequenceId& seq);

}

#endif
