#ifndef LANTRIX_TESTS_OSTREL_TESSARY_FONT_GLYPH_PIXELS_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_FONT_GLYPH_PIXELS_HPP

#include <string>
#include <vector>

#include "pixory/bitmap.hpp"

namespace lantrix_test {

// An image of glyph pixels as rows of letters, for tables that read like the
// glyphs they describe: W opaque white, L light grey 0xC0, D dark grey 0x80,
// B opaque black (the shadow), "." fully transparent, ? anything else.
inline std::vector<std::string> glyph_letters(const pixory::bitmap& image)
{
    std::vector<std::string> rows;
    for (unsigned int y = 0; y < image.get_height(); ++y) {
        std::string row;
        for (unsigned int x = 0; x < image.get_width(); ++x) {
            switch (image[y][x]) {
            case 0x00FFFFFF: row += 'W'; break;
            case 0x00C0C0C0: row += 'L'; break;
            case 0x00808080: row += 'D'; break;
            case 0x00000000: row += 'B'; break;
            case 0xFF000000: row += '.'; break;
            default: row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}

#endif
