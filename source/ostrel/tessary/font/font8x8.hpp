#ifndef OSTREL_TESSARY_FONT_FONT8X8_HPP
#define OSTREL_TESSARY_FONT_FONT8X8_HPP

#include <memory>
#include <string>

#include "ostrel/tessary/font/font.hpp"

namespace ostrel::tessary {

// The 8x8 bitmap font "fonts/" + name + ".fnt": 256 cells of 8 bytes, one
// byte per row from the top, bit 0 the leftmost pixel. Size 8 draws it as it
// is, size 16 doubled and smoothed; any other size throws std::runtime_error
// "Illegal size for 8x8 font: " + size once the file is read and cached.
std::unique_ptr<font> load_font8x8(const std::string& name, int size);

}

#endif
