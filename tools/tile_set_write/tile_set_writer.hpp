#ifndef TOOLS_TILE_SET_WRITE_TILE_SET_WRITER_HPP
#define TOOLS_TILE_SET_WRITE_TILE_SET_WRITER_HPP

#include <optional>
#include <string>
#include <vector>

#include "ostrel/util/multi_array.hpp"

namespace ostrel::tools {

// Orientation bits of a frame entry; the low 13 bits hold the 1-based image
// number (0 for no image).
enum : unsigned short {
    frame_mirror = 0x2000,
    frame_flip = 0x4000,
    frame_quarter_turn = 0x8000,
};

struct tile_set_tile {
    // The slot a version-1 record fills; version 0 fills slots in order and
    // ignores it.
    unsigned short slot = 0;
    std::vector<unsigned short> frames;
    // Stored after the frames in version 1 only.
    unsigned char reserved = 0;
};

struct tile_set_description {
    // 0 or 1.
    int version = 1;
    int tile_width = 0;
    int tile_height = 0;
    // Each tile_width x tile_height pixels 0xTTRRGGBB (TT the transparency),
    // row by row from the top.
    std::vector<std::vector<unsigned int>> images;
    // Written in this order.
    std::vector<tile_set_tile> tiles;
};

// The bytes of a tile-set file: version, tile size, image count, the images,
// tile count and the tile records, all little-endian. Throws
// std::invalid_argument for an image of the wrong size.
std::string write_tile_set(const tile_set_description& set);

// How a pixel 0xTTRRGGBB is stored: unchanged in version 1; in version 0 as
// 0xRRGGBBAA with AA = 255 - TT, the opacity.
unsigned int tile_set_file_word(unsigned int pixel, int version);

// A picture (words 0x00RRGGBB, as a BMP decodes) cut into images of w x h
// pixels, row by row; opaque, except that pixels of the key colour become
// fully transparent (0xFF000000). A rest narrower or lower than an image is
// left out.
std::vector<std::vector<unsigned int>> cut_images(const multi_array<unsigned int, 2>& picture, int w,
                                                  int h, std::optional<unsigned int> key = {});

// Frame entries from text such as "1,2m,3ft": each a 1-based image number
// followed by any of "m" (mirror), "f" (flip) and "t" (quarter turn); ""
// gives no frames. Throws
// std::invalid_argument for anything else or a number above 8191.
std::vector<unsigned short> parse_frame_list(const std::string& text);

}

#endif
