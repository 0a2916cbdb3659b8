/*
 * Sends encoding and decoding to the BMP codec for the extension "bmp" and to the bitmap codec
 * otherwise; is_bmp makes the choice and logs the warning for extensions that are neither.
 */
#include "ostrel/util/image/image_codec.hpp"

#include "ostrel/util/image/bitmap_codec.hpp"
#include "ostrel/util/image/bmp_codec.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {

namespace {

bool is_bmp(const std::string& extension)
{
    if (extension == "bmp")
        return true;
    if (extension != "bitmap")
        log(warning_level, "Unrecognized image file extension: '%s'.", extension);
    return false;
}

}

multi_array<unsigned int, 2> decode_image(const std::string& data, const std::string& extension)
{
    return is_bmp(extension) ? decode_bmp(data) : decode_bitmap(data);
}

std::string encode_image(const multi_array<unsigned int, 2>& image, const std::string& extension)
{
    return is_bmp(extension) ? encode_bmp(image) : encode_bitmap(image);
}

}
