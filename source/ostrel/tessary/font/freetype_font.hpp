#ifndef OSTREL_TESSARY_FONT_FREETYPE_FONT_HPP
#define OSTREL_TESSARY_FONT_FREETYPE_FONT_HPP

#include <memory>
#include <string>

#include "ostrel/tessary/font/font.hpp"

namespace ostrel::tessary {

// The TrueType font "fonts/" + name at that pixel size, rendered with
// FreeType. Byte n of a text is the character U+00nn. Fonts of one file share
// one face. Throws std::runtime_error when the file cannot be opened as a
// font or the size cannot be set.
std::unique_ptr<font> load_freetype_font(const std::string& name, int size);

}

#endif
