#ifndef OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_MAP_FILE_HPP
#define OSTREL_TESSARY_INTERACTION_TILE_SET_TILE_MAP_FILE_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

namespace ostrel::tessary {

// What a map file holds, little-endian, without magic or padding: a 32-bit
// word that nothing reads, the tile set's name (32-bit length, then the
// bytes), width and height in cells (signed 32-bit each), then the cells row
// by row from the top, 12 bytes each: four 16-bit layer codes, then code,
// bounds, flags and split.
struct tile_map_file {
    std::string tile_set_name;
    int width = 0;
    int height = 0;
    std::vector<TileMap::MapCell> cells;
};

// Level flag ids hold a cell's column in 12 bits, so no map is wider or
// higher than this.
constexpr int max_tile_map_side = 4096;

// Reads the bytes of a map file. Every length and size is checked against
// the bytes that are left before anything is allocated; a side of 0 gives a
// map of 0 by 0 cells; bytes after the last cell are ignored. Throws
// ostrel::data_error with an error_description_info when the bytes do not
// hold a whole map or a side is negative or above max_tile_map_side.
tile_map_file read_tile_map_file(const std::string& bytes);

}

#endif
