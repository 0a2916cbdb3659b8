#ifndef TOOLS_TILE_MAP_WRITE_TILE_MAP_WRITER_HPP
#define TOOLS_TILE_MAP_WRITE_TILE_MAP_WRITER_HPP

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel::tools {

struct tile_map_cell {
    // Tile number + 1, 0 for no tile; layer 0 first.
    std::array<std::uint16_t, 4> layers{};
    std::uint8_t code = 0;
    std::uint8_t bounds = 0;
    std::uint8_t flags = 0;
    std::uint8_t split = 0;
};

struct tile_map_source {
    // The first word of the file, which the game does not read.
    std::int32_t header = 0;
    std::string tile_set;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Row by row from the top: cell (x, y) is cells[x + width * y]. Cells
    // missing at the end are written as zero bytes.
    std::vector<tile_map_cell> cells;
};

// The bytes of a ".tessary_map" file: the header word, the tile set's name
// (32-bit length and the bytes), width and height, then width x height cells
// of 12 bytes (four 16-bit layer codes, code, bounds, flags, split), all
// little-endian.
std::string write_tile_map(const tile_map_source& map);

// A map from its text description: words and numbers (decimal, or
// hexadecimal after "0x") separated by white space, "#" starting a comment
// that runs to the end of the line.
//
//   tileset NAME        the tile set (required)
//   size W H            width and height in cells (required, before grids)
//   header N            the unread first word (0 when not given)
//   layer K  W*H codes  layer K (0 to 3): tile number + 1, 0 for none
//   code     W*H bytes  map codes
//   bounds   W*H bytes  solid sides and halves
//   flags    W*H bytes  terrain flags
//   split    W*H bytes  layers below the split are drawn behind the objects
//
// Grids are given row by row from the top; a grid not given is all zero.
// Throws std::invalid_argument naming the fault for text that does not fit.
tile_map_source parse_tile_map_text(const std::string& text);

}

#endif
