/*
 * Lays out UTF-8 text line by line. The constructor decodes code points, starts a new line at each
 * line feed and places every other character with add_char. It then derives each line's baseline,
 * and the overall dimensions, from the collected line metrics and the font's own metrics.
 */
#include "ostrel/util/text_layout.hpp"

#include <algorithm>

#include <utf8.h>

#include "ostrel/util/freetype_font.hpp"

namespace ostrel {

text_layout::text_layout(const std::string& text, const freetype_font& font, int size)
    : font(&font), dimensions(vec(0, 0))
{
    end_line();
    for (auto i = text.begin(); i != text.end();) {
        const unsigned int c = utf8::next(i, text.end());
        if (c == '\n')
            end_line();
        else
            add_char(c, size);
    }
    // A trailing line feed adds no line, and an empty text has none.
    if (lines.back().chars.empty())
        lines.pop_back();
    if (lines.empty())
        return;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        line& l = lines[n];
        if (n == 0)
            l.baseline = std::max(l.ascent, font.get_ascent(l.max_size));
        else
            l.baseline = lines[n - 1].baseline
                + font.get_line_skip(std::max(lines[n - 1].max_size, l.max_size));
        dimensions[0] = std::max(dimensions[0], l.width);
    }
    const line& last = lines.back();
    dimensions[1] = last.baseline + std::max(last.descent, font.get_descent(last.max_size));
}

void text_layout::add_char(unsigned int c, int size)
{
    const box<int, 2> bounds = font->get_glyph_bounds(size, c);
    line& l = lines.back();
    int x;
    if (l.chars.empty()) {
        // No pixel of the first glyph lies left of 0.
        x = std::max(-bounds.min_corner[0], 0);
    } else {
        const placed_char& previous = l.chars.back();
        // The following character is passed to get_advance only when both characters have the same
        // size; otherwise 0 is passed.
        const unsigned int next = previous.size == size ? c : 0;
        x = previous.x + font->get_advance(previous.size, previous.code_point, next);
    }
    // Ascent is the negated top of the glyph bounds, and descent is their bottom.
    l.ascent = std::max(l.ascent, -bounds.min_corner[1]);
    l.descent = std::max(l.descent, bounds.max_corner[1]);
    l.chars.push_back(placed_char{c, size, x});
    l.width = std::max(l.width, x + std::max(bounds.max_corner[0], 0));
    l.max_size = std::max(l.max_size, size);
}

void text_layout::end_line()
{
    lines.push_back(line());
}

}
