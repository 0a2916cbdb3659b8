#ifndef OSTREL_TESSARY_GAME_LEVEL_TILE_SIZE_HPP
#define OSTREL_TESSARY_GAME_LEVEL_TILE_SIZE_HPP

namespace ostrel::tessary {

class TileMap;

// The size in pixels of a map's tiles; 0 by 0 for a map without a tile set
// (its file is missing).
struct tile_size {
    explicit tile_size(const TileMap& map);
    int width;
    int height;
};

}

#endif
