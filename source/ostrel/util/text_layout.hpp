#ifndef OSTREL_UTIL_TEXT_LAYOUT_HPP
#define OSTREL_UTIL_TEXT_LAYOUT_HPP

#include <string>
#include <vector>

#include "ostrel/util/geometry/box.hpp"

namespace ostrel {

class freetype_font;

// A UTF-8 text laid out in one font: lines end only at line feeds, each
// character placed at its pen position on its line, each line's baseline
// measured from the top. The font must outlive the layout.
class text_layout {
public:
    struct placed_char {
        unsigned int code_point;
        int size;
        int x;
    };

    struct line {
        std::vector<placed_char> chars;
        // The right edge of the line's pixels.
        int width = 0;
        // The largest pixel size on the line; 0 when it is empty.
        int max_size = 0;
        int baseline = 0;
        // The largest extents of the glyphs above and below the baseline.
        int ascent = 0;
        int descent = 0;
    };

    // Invalid UTF-8 throws utf8-cpp's exceptions.
    text_layout(const std::string& text, const freetype_font& font, int size);

    // Neither recomputes the baselines or the dimensions.
    void add_char(unsigned int c, int size);
    void end_line();

    const std::vector<line>& get_lines() const { return lines; }
    const freetype_font& get_font() const { return *font; }
    vector<int, 2> get_dimensions() const { return dimensions; }

private:
    std::vector<line> lines;
    const freetype_font* font;
    vector<int, 2> dimensions;
};

}

#endif
