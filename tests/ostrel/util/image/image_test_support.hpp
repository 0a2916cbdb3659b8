#ifndef LANTRIX_TESTS_OSTREL_UTIL_IMAGE_IMAGE_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_UTIL_IMAGE_IMAGE_TEST_SUPPORT_HPP

#include <string>
#include <vector>

#include <boost/exception/get_error_info.hpp>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/multi_array.hpp"

namespace lantrix_test {

typedef ostrel::multi_array<unsigned int, 2> image;

// An image of width by height from its pixels, row after row from the top.
inline image make_image(int width, int height, const std::vector<unsigned int>& pixels)
{
    image result(ostrel::box_from_dimensions(ostrel::vec(width, height)));
    result.data = pixels;
    return result;
}

// The description of the parse error that decoding throws, or "" when it
// decodes.
template <typename Decoder>
std::string parse_error_of(Decoder decode, const std::string& data)
{
    try {
        decode(data);
    } catch (const ostrel::parse_error& e) {
        const std::string* description = boost::get_error_info<ostrel::error_description_info>(e);
        return description ? *description : "(no description)";
    }
    return "";
}

}

#endif
