/*
 * Rasterises a text_layout. The mask overload stamps each placed glyph's coverage into an array
 * spanning the layout, at the glyph's pen point on its line's baseline. The colour overload
 * renders that mask first and blends each coverage value into a 32-bit word, so both overloads
 * clip and overlap the same way.
 */
#include "ostrel/util/render_text.hpp"

#include <algorithm>

#include "ostrel/util/freetype_font.hpp"
#include "ostrel/util/text_layout.hpp"

namespace ostrel {

multi_array<unsigned char, 2> render_text(const text_layout& layout)
{
    multi_array<unsigned char, 2> mask(box_from_dimensions(layout.get_dimensions()));
    for (const text_layout::line& l : layout.get_lines())
        for (const text_layout::placed_char& c : l.chars) {
            const multi_array<unsigned char, 2> glyph = layout.get_font().get_glyph(c.size, c.code_point);
            const vector<int, 2> pen = vec(c.x, l.baseline);
            const box<int, 2> glyph_bounds = glyph.get_bounds();
            // Glyph bounds are relative to the pen point, so shifting both corners by the pen
            // gives layout coordinates.
            const box<int, 2> placed(glyph_bounds.min_corner + pen, glyph_bounds.max_corner + pen);
            const box<int, 2> visible = intersection(placed, mask.get_bounds());
            for (box<int, 2>::iterator p = visible.begin(); p != visible.end(); ++p) {
                unsigned char& value = mask[*p];
                // *p - pen maps back into the glyph's own coordinates; of overlapping coverages 90
                // and 200, 200 stays.
                value = std::max(value, glyph[*p - pen]);
            }
        }
    return mask;
}

multi_array<unsigned int, 2> render_text(const text_layout& layout, unsigned int colour,
                                         unsigned int background)
{
    const multi_array<unsigned char, 2> mask = render_text(layout);
    multi_array<unsigned int, 2> image(mask.get_bounds());
    // Mask and image share bounds, so their flat data line up index by index.
    for (std::size_t i = 0; i < mask.data.size(); ++i) {
        const unsigned int a = mask.data[i];
        unsigned int word = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const unsigned int fore = (colour >> shift) & 0xFF;
            const unsigned int back = (background >> shift) & 0xFF;
            // Each byte mixes linearly and truncates: fore 255, back 0 and coverage 128 give 32640
            // / 255 = 128.
            word |= (fore * a + back * (255 - a)) / 255 << shift;
        }
        image.data[i] = word;
    }
    return image;
}

}
