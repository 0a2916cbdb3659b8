#ifndef OSTREL_TESSARY_FONT_FREETYPE_GLYPH_IMAGE_HPP
#define OSTREL_TESSARY_FONT_FREETYPE_GLYPH_IMAGE_HPP

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ostrel/tessary/display/bitmap.hpp"

namespace ostrel::tessary {

// The glyph image of a grey coverage bitmap as FreeType renders it: one
// column and one row larger, to hold a soft black shadow one pixel below and
// right, and shaded lighter on the upper left edges of the strokes, darker on
// the lower right. Rows are read top to bottom whatever the sign of the
// pitch. Empty when the coverage has no pixels.
bitmap make_freetype_glyph_image(const FT_Bitmap& coverage);

}

#endif
