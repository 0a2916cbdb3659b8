#ifndef OSTREL_UTIL_IMAGE_IMAGE_CODEC_HPP
#define OSTREL_UTIL_IMAGE_IMAGE_CODEC_HPP

#include <string>

#include "ostrel/util/multi_array.hpp"

namespace ostrel {

// Chooses the codec by the file name's extension, "bmp" or "bitmap" exactly;
// any other extension is logged as a warning and handled as "bitmap".
multi_array<unsigned int, 2> decode_image(const std::string& data, const std::string& extension);
std::string encode_image(const multi_array<unsigned int, 2>& image, const std::string& extension);

}

#endif
