#ifndef OSTREL_TESSARY_FONT_FONT_HPP
#define OSTREL_TESSARY_FONT_FONT_HPP

#include <array>
#include <bitset>
#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/display/bitmap.hpp"

namespace ostrel::tessary {

// A font of 256 characters, one per byte value. Every kind of font makes its
// character images itself, white and grey with a black shadow, and every draw
// tints them with the caller's colour 0xRRGGBBAA: the upper three bytes
// multiply the image, the low byte is the alpha.
class font {
public:
    struct glyph {
        // From the pen position to the image's left edge.
        int x_offset = 0;
        // From the baseline to the image's top edge.
        int y_offset = 0;
        // How far the pen moves on after the character.
        int advance = 0;
        // Empty for a character without visible pixels.
        bitmap image;
    };

    font() = default;
    font(const font&) = delete;
    font& operator=(const font&) = delete;
    virtual ~font() = default;

    // From the top of a line to its baseline.
    virtual int get_ascent() const = 0;
    // From the baseline to the bottom of a line.
    virtual int get_descent() const = 0;
    // From one line's top to the next.
    virtual int get_line_skip() const = 0;
    virtual bool is_scaled() const;

    // The record of character c (its low byte), generated at its first use.
    const glyph& use_glyph(int c) const;

    // c with the pen at x and the top of the line at y.
    void draw_char(int x, int y, int c, unsigned int colour) const;
    // c with the pen at x and the baseline at y.
    void do_draw_char(int x, int y, int c, unsigned int colour) const;
    // A text of lines split at "\n", y the top of the first line. The ink of
    // each line starts at x.
    void draw_string(int x, int y, const std::string& text, unsigned int colour) const;
    // The width of the widest line, from the first character's left ink to the
    // last character's right ink.
    int get_string_width(const std::string& text) const;

    // How far c reaches left of the pen.
    int get_left_extent(int c) const;
    // How far c reaches right of the pen.
    int get_right_extent(int c) const;
    int get_advance(int c, int) const;

protected:
    // Fills g with character c (0 to 255), image included. Throws when the
    // character cannot be made; it is then tried again at its next use.
    virtual void generate_glyph(int c, glyph& g) const = 0;

private:
    // Made lazily by const operations.
    mutable std::array<glyph, 256> glyphs;
    // Also remembers the characters whose image stayed empty (the space), so
    // they are not rendered again at every use.
    mutable std::bitset<256> generated;
};

// The font of that file name and pixel size, made at its first use and kept
// until flush_all_fonts. A name holding a "." is a TrueType file "fonts/" +
// name; any other is the 8x8 font "fonts/" + name + ".fnt". Never null.
boost::shared_ptr<font> get_font(const std::string& name, int size);

// Empties the font cache; fonts held elsewhere live on. Registered to run
// just before SDL shuts down.
void flush_all_fonts();

}

#endif
