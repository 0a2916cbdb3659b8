#ifndef OSTREL_UTIL_FREETYPE_FONT_HPP
#define OSTREL_UTIL_FREETYPE_FONT_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/util/multi_array.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_Bitmap_;

namespace ostrel {

// A glyph as the rasteriser left it in the face's slot. The coverage is
// overwritten by the font's next glyph.
struct freetype_rendered_glyph {
    const FT_Bitmap_& coverage;
    // The coverage's top left corner from the pen, where the rasteriser put it.
    vector<int, 2> corner;
    // The pen's advance in whole pixels, the fraction dropped.
    int advance;
};

// A scalable font held in memory, asked for metrics and anti-aliased glyph
// coverage masks at any pixel size. A glyph mask's bounds are relative to the
// pen on the baseline, y growing downwards. Not for use from two threads: the
// face's size and glyph slot are shared by every call.
class freetype_font {
public:
    // From the bytes of a font file, not its name.
    explicit freetype_font(std::string file_data);
    freetype_font(const freetype_font&) = delete;
    freetype_font& operator=(const freetype_font&) = delete;
    ~freetype_font();

    void set_size(int size) const;
    int get_ascent(int size) const;
    int get_descent(int size) const;
    int get_line_skip(int size) const;

    // Loads the glyph into the face's slot without rendering it.
    void load_char(int size, unsigned int c) const;
    freetype_rendered_glyph render_char(int size, unsigned int c) const;
    multi_array<unsigned char, 2> get_glyph(int size, unsigned int c) const;
    box<int, 2> get_glyph_bounds(int size, unsigned int c) const;
    // No kerning is applied: the next character does not change the advance.
    int get_advance(int size, unsigned int c, unsigned int next) const;

    // The FreeType instance, shared by every live font.
    const FT_LibraryRec_* get_library_handle() const { return library.get(); }

private:
    boost::shared_ptr<FT_LibraryRec_> library;
    std::string data;
    FT_FaceRec_* face;
    // The face's size state, recomputed whenever a call names another size.
    mutable int current_size;
    mutable int ascent;
    mutable int descent;
    mutable int line_skip;
};

}

#endif
