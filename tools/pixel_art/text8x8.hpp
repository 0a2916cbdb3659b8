#ifndef TOOLS_PIXEL_ART_TEXT8X8_HPP
#define TOOLS_PIXEL_ART_TEXT8X8_HPP

#include <string>

#include "pixel_art/canvas.hpp"

namespace ostrel::tools {

// Text in the glyphs of an 8x8 font file (`font`, 2048 bytes: row r of
// character c is byte c * 8 + r, bit k its column k), each font pixel drawn
// as a `scale` by `scale` square. Characters are set proportionally: each
// takes its lit columns and one blank column; a blank character takes 4.

// The width in pixels of one line of text, its last blank column included.
int text_width(const std::string& font, int scale, const std::string& text);

// Draws one line of text with its top left at (x, y).
void draw_text(canvas& image, const std::string& font, int x, int y, int scale, unsigned int colour,
               const std::string& text);

}

#endif
