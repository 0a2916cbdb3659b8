#ifndef OSTREL_UTIL_RENDER_TEXT_HPP
#define OSTREL_UTIL_RENDER_TEXT_HPP

#include "ostrel/util/multi_array.hpp"

namespace ostrel {

class text_layout;

// The coverage mask of a layout, from (0, 0) to its dimensions; where glyphs
// overlap the stronger coverage stays. Glyph pixels that reach outside the
// layout are clipped.
multi_array<unsigned char, 2> render_text(const text_layout& layout);

// The layout as words blended per byte between background (coverage 0) and
// colour (coverage 255); the byte order is the caller's.
multi_array<unsigned int, 2> render_text(const text_layout& layout, unsigned int colour,
                                         unsigned int background);

}

#endif
