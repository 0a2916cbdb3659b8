#ifndef OSTREL_UTIL_IMAGE_BMP_CODEC_HPP
#define OSTREL_UTIL_IMAGE_BMP_CODEC_HPP

#include <string>

#include "ostrel/util/multi_array.hpp"

namespace ostrel {

// Reads an uncompressed (or bit-field) BMP file of 8, 15, 16, 24 or 32 bits
// into words 0x00RRGGBB; 15- and 16-bit pixels keep their 16-bit value as
// the word, and other bit counts give black pixels. Damaged or lying files
// throw ostrel::parse_error.
multi_array<unsigned int, 2> decode_bmp(const std::string& data);

// Writes a bottom-up 24-bit BMP; bits 24 to 31 of the words are dropped.
std::string encode_bmp(const multi_array<unsigned int, 2>& image);

}

#endif
