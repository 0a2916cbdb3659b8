#ifndef TOOLS_MAP_GRID_MAP_GRID_HPP
#define TOOLS_MAP_GRID_MAP_GRID_HPP

#include <string>

#include "tile_map_write/tile_map_writer.hpp"

namespace ostrel::tools {

// A map drawn as grids of characters:
//
//   tileset NAME             the tile set (required)
//   header N                 the unread first word (0 when not given)
//   key C FIELD=N...         what character C puts into a cell
//   grid                     rows of characters, up to a line "end"
//
// The fields are l0 to l3 (the tile number shown on that layer), code,
// bounds, flags and split; numbers are decimal or hexadecimal after "0x".
// A cell starts empty and each grid, in order, sets the fields that its
// character's key names, so a later grid can add codes to a drawn one. The
// first grid gives the map's size, and every grid has that size. Lines
// starting with "#" outside grids are comments. Throws std::invalid_argument
// naming the line for anything that does not fit, a character without a key
// included.
tile_map_source map_of_grids(const std::string& text);

}

#endif
