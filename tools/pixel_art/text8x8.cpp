/*
 * Draws text from an 8x8 bitmap font with proportional spacing. glyph_advance measures each
 * character from its lit bits. text_width and draw_text both step by that advance, so a measured
 * width matches what is drawn.
 */
#include "pixel_art/text8x8.hpp"

#include <algorithm>
#include <stdexcept>

namespace ostrel::tools {

namespace {

unsigned char glyph_row(const std::string& font, unsigned char c, int row)
{
    // The size is checked on every read. The largest index read is 255 * 8 + 7 = 2047.
    if (font.size() < 2048)
        throw std::invalid_argument("an 8x8 font file holds 2048 bytes");
    return static_cast<unsigned char>(font[std::size_t(c) * 8 + std::size_t(row)]);
}

// Columns from the left up to the last lit one, plus one blank column.
int glyph_advance(const std::string& font, unsigned char c)
{
    int columns = 0;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            if (glyph_row(font, c, row) >> column & 1)
                columns = std::max(columns, column + 1);
    // Example: a glyph lit in columns 0 to 4 advances 6.
    return columns == 0 ? 4 : columns + 1;
}

}

int text_width(const std::string& font, int scale, const std::string& text)
{
    int width = 0;
    for (const char c : text)
        width += glyph_advance(font, static_cast<unsigned char>(c)) * scale;
    return width;
}

void draw_text(canvas& image, const std::string& font, int x, int y, int scale, unsigned int colour,
               const std::string& text)
{
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                if (glyph_row(font, c, row) >> column & 1)
                    image.fill_rect(x + column * scale, y + row * scale, scale, scale, colour);
        x += glyph_advance(font, c) * scale;
    }
}

}
