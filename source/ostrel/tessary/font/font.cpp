/*
 * Caches fonts by name and size, renders each byte's glyph lazily, and lays out text by moving a
 * pen. get_font picks the TrueType or 8x8 loader by whether the name holds a dot, stores the
 * result in the map, and registers flush_all_fonts with the SDL owner once. Every drawing and
 * measuring method reaches glyphs through use_glyph.
 */
#include "ostrel/tessary/font/font.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/font/font8x8.hpp"
#include "ostrel/tessary/font/freetype_font.hpp"

namespace ostrel::tessary {

namespace {

struct font_key {
    std::string name;
    int size;

    friend bool operator<(const font_key& a, const font_key& b)
    {
        // Orders by name, then size, so "a.ttf" at 12 and at 14 are separate entries.
        return std::tie(a.name, a.size) < std::tie(b.name, b.size);
    }
};

std::map<font_key, boost::shared_ptr<font>> fonts;

// Whether flush_all_fonts waits in the SDL owner's clean-up list.
bool flush_registered = false;

int byte_of(int c)
{
    return c & 0xFF;
}

}

bool font::is_scaled() const
{
    return false;
}

const font::glyph& font::use_glyph(int c) const
{
    // Only the low byte counts, so 0x141 and 0x41 share one glyph.
    const int n = byte_of(c);
    if (!generated[n]) {
        // Made aside, so that a character that fails keeps its empty record.
        glyph g;
        generate_glyph(n, g);
        glyphs[n] = g;
        generated[n] = true;
    }
    return glyphs[n];
}

void font::draw_char(int x, int y, int c, unsigned int colour) const
{
    // Adding the ascent turns the top of the line into the baseline.
    do_draw_char(x, y + get_ascent(), c, colour);
}

void font::do_draw_char(int x, int y, int c, unsigned int colour) const
{
    const glyph& g = use_glyph(c);
    if (!g.image.image)
        return;
    // The low byte of colour is the alpha and the upper three bytes are the tint: 0xFF000080 gives
    // alpha 0x80 and tint 0xFF0000.
    g.image.draw(x + g.x_offset, y + g.y_offset, 0, static_cast<unsigned char>(colour & 0xFF),
                 colour >> 8, 0, 0);
}

void font::draw_string(int x, int y, const std::string& text, unsigned int colour) const
{
    int pen_x = x;
    int pen_y = y + get_ascent();
    int previous = -1;
    for (const char ch : text) {
        if (ch == '\n') {
            pen_x = x;
            pen_y += get_line_skip();
            previous = -1;
            continue;
        }
        const int c = static_cast<unsigned char>(ch);
        // The first character of a line moves by its own left extent, so its ink starts at x: an
        // x_offset of -2 puts the pen at x + 2. Each later character moves by the previous glyph's
        // advance.
        pen_x += previous < 0 ? get_left_extent(c) : use_glyph(previous).advance;
        do_draw_char(pen_x, pen_y, c, colour);
        previous = c;
    }
}

int font::get_string_width(const std::string& text) const
{
    int widest = 0;
    std::string::size_type start = 0;
    for (;;) {
        // When no "\n" is left, find gives npos, which min turns into the text's end.
        const std::string::size_type end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            int width = get_left_extent(static_cast<unsigned char>(text[start]));
            for (std::string::size_type i = start; i + 1 < end; ++i)
                width += use_glyph(static_cast<unsigned char>(text[i])).advance;
            // For "ab" with a left extent of 0, an advance of 8 for 'a' and a right extent of 7
            // for 'b', the width is 15.
            width += get_right_extent(static_cast<unsigned char>(text[end - 1]));
            widest = std::max(widest, width);
        }
        if (end == text.size())
            return widest;
        start = end + 1;
    }
}

int font::get_left_extent(int c) const
{
    return std::max(0, -use_glyph(c).x_offset);
}

int font::get_right_extent(int c) const
{
    const glyph& g = use_glyph(c);
    return std::max(0, g.x_offset + static_cast<int>(g.image.image.get_width()));
}

int font::get_advance(int c, int) const
{
    return use_glyph(c).advance;
}

boost::shared_ptr<font> get_font(const std::string& name, int size)
{
    const font_key key{name, size};
    const auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;

    boost::shared_ptr<font> made(name.find('.') != std::string::npos
                                     ? load_freetype_font(name, size).release()
                                     : load_font8x8(name, size).release());
    fonts.emplace(key, made);
    if (!flush_registered) {
        // The flag is cleared by flush_all_fonts, so each SDL owner gets the hook once.
        sdl_system::on_exit(flush_all_fonts);
        flush_registered = true;
    }
    return made;
}

void flush_all_fonts()
{
    fonts.clear();
    // A later SDL owner (a new run of the screens in one process) gets the
    // hook again with the next font.
    flush_registered = false;
}

}
