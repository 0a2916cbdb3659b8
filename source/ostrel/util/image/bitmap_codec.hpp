#ifndef OSTREL_UTIL_IMAGE_BITMAP_CODEC_HPP
#define OSTREL_UTIL_IMAGE_BITMAP_CODEC_HPP

#include <string>

#include "ostrel/util/multi_array.hpp"

namespace ostrel {

// The library's own uncompressed format: the 16-byte magic "Morvanel bitmap"
// with a zero byte, version 0, width and height (0 to 65535), then every
// pixel word row by row from the top; all little-endian, nothing after.
multi_array<unsigned int, 2> decode_bitmap(const std::string& data);

// The bounds' origin is not stored: the image reads back from (0, 0).
std::string encode_bitmap(const multi_array<unsigned int, 2>& image);

}

#endif
