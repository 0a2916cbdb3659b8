/*
 * Wraps a FreeType face built from a font's bytes in memory and answers metrics and glyph masks at
 * any pixel size. Every font shares one FreeType library instance through a weak pointer. Each
 * query first calls set_size, which calls FreeType only when the size changes and caches the line
 * metrics. Glyph calls then load into the face's single glyph slot, so a rendered glyph's coverage
 * stays valid only until the next load. Members are declared with library before data and face, so
 * both exist before the face is opened.
 */
#include "ostrel/util/freetype_font.hpp"

#include <stdexcept>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <boost/weak_ptr.hpp>

#include "ostrel/util/log.hpp"

namespace ostrel {

namespace {

void free_library(FT_Library library)
{
    // This runs as the shared pointer's deleter, so a failure is only logged.
    if (FT_Done_FreeType(library) != 0)
        log(error_level, "Unable to shut down freetype library");
}

// One FreeType instance while any font lives; the last font to go shuts it
// down, and a later font starts a new one.
boost::shared_ptr<FT_LibraryRec_> get_library()
{
    // A weak pointer, so this static does not keep the library alive after the last font is gone.
    static boost::weak_ptr<FT_LibraryRec_> current;
    if (boost::shared_ptr<FT_LibraryRec_> live = current.lock())
        return live;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("Unable to load freetype library");
    boost::shared_ptr<FT_LibraryRec_> handle(library, free_library);
    current = handle;
    return handle;
}

// 26.6 fixed point to whole pixels, rounding up for either sign.
int ceil_pixels(FT_Pos v)
{
    // For example, 65 (about 1.02 px) gives 128 >> 6 = 2, and -65 gives -2 >> 6 = -1.
    return static_cast<int>((v + 63) >> 6);
}

}

freetype_font::freetype_font(std::string file_data)
    : library(get_library()), data(std::move(file_data)), face(nullptr),
      current_size(0), ascent(0), descent(0), line_skip(0)
{
    // A memory face reads the buffer it was given, so the bytes are kept in data for as long as
    // the face lives.
    if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(data.data()),
                           static_cast<FT_Long>(data.size()), 0, &face) != 0)
        throw std::runtime_error("Unable to load font");
}

freetype_font::~freetype_font()
{
    // The face is freed in the body, before the library member is released.
    FT_Done_Face(face);
}

void freetype_font::set_size(int size) const
{
    if (size == current_size)
        return;
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(size), static_cast<FT_UInt>(size)) != 0)
        throw std::runtime_error("Unable to set font size");
    // A failed resize throws before this line, so the old size stays cached and the next call
    // tries again.
    current_size = size;
    // The bounding box over all glyphs, not the ascender and descender.
    FT_Fixed y_scale = face->size->metrics.y_scale;
    ascent = ceil_pixels(FT_MulFix(face->bbox.yMax, y_scale));
    // yMin lies below the baseline and is negative, so descent comes out positive; for example,
    // -200 in 26.6 units (-3.125 px) gives ceil -3, so descent is 3.
    descent = -ceil_pixels(FT_MulFix(face->bbox.yMin, y_scale));
    line_skip = ceil_pixels(FT_MulFix(face->height, y_scale));
}

int freetype_font::get_ascent(int size) const
{
    set_size(size);
    return ascent;
}

int freetype_font::get_descent(int size) const
{
    set_size(size);
    return descent;
}

int freetype_font::get_line_skip(int size) const
{
    set_size(size);
    return line_skip;
}

void freetype_font::load_char(int size, unsigned int c) const
{
    set_size(size);
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0)
        throw std::runtime_error("Unable to load glyph");
}

int freetype_font::get_advance(int size, unsigned int c, unsigned int /*next*/) const
{
    load_char(size, c);
    // This rounds the advance up, whereas render_char drops the fraction of advance.x.
    return ceil_pixels(face->glyph->metrics.horiAdvance);
}

freetype_rendered_glyph freetype_font::render_char(int size, unsigned int c) const
{
    set_size(size);
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
        throw std::runtime_error("Unable to load glyph");
    const FT_GlyphSlot slot = face->glyph;
    // bitmap_top counts upwards from the baseline, so it is negated for y growing downwards.
    return {slot->bitmap, vec(slot->bitmap_left, -slot->bitmap_top),
            static_cast<int>(slot->advance.x >> 6)};
}

multi_array<unsigned char, 2> freetype_font::get_glyph(int size, unsigned int c) const
{
    // A reference into the face's glyph slot; it stays valid because no other FreeType call comes
    // before the copy.
    const FT_Bitmap& bitmap = render_char(size, c).coverage;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    // Glyphs with no pixels, such as a space, give an empty mask.
    if (width < 1 || rows < 1)
        return multi_array<unsigned char, 2>(box<int, 2>());

    multi_array<unsigned char, 2> mask(box_from_dimensions(vec(width, rows)));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x)
            mask[vec(x, y)] = bitmap.buffer[x + bitmap.pitch * y];
    // The bearings of the glyph's metrics, not the bitmap's left and top,
    // place the mask relative to the pen.
    const vector<int, 2> offset = vec(ceil_pixels(metrics.horiBearingX),
                                      -ceil_pixels(metrics.horiBearingY));
    mask.bounds = box<int, 2>(mask.bounds.min_corner + offset, mask.bounds.max_corner + offset);
    mask.update();
    return mask;
}

box<int, 2> freetype_font::get_glyph_bounds(int size, unsigned int c) const
{
    // Renders the whole glyph just to learn its bounds.
    return get_glyph(size, c).get_bounds();
}

}
