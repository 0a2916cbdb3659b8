/*
 * Gives tests the raw bytes of a DejaVu font from the system's truetype folder, and throws
 * std::runtime_error naming the path when the file cannot be opened, so tests stop on a missing
 * font.
 */
#ifndef LANTRIX_TESTS_OSTREL_UTIL_FONT_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_UTIL_FONT_TEST_SUPPORT_HPP

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace lantrix_test {

// The bytes of a font of Debian's fonts-dejavu-core.
inline std::string read_dejavu_font(const std::string& name)
{
    const std::string path = "/usr/share/fonts/truetype/dejavu/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing test font " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

#endif
