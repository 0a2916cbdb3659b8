#ifndef LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_SHOWCASE_SCENE_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_SHOWCASE_SCENE_HPP

// One screen of everything the drawing layer does: sprites in every
// orientation, with alpha and colour transforms, at 1/256-pixel positions and
// with a glow; bars and outlines; the 8x8 font at both sizes and a TrueType
// font. A reviewer looks at it as a picture, and the drivers are compared on
// it.

#include <cmath>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ostrel/tessary/display/bitmap.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/generate_aura.hpp"
#include "ostrel/tessary/font/font.hpp"

namespace lantrix_test {

// An 8x8 font file made from a monospaced TrueType face rendered at 8 pixels:
// a coverage of 96 or more lights the pixel.
inline std::string rasterized_8x8_font()
{
    std::string cells(2048, '\0');
    FT_Library library;
    FT_Init_FreeType(&library);
    const std::string contents = dejavu_file("DejaVuSansMono-Bold.ttf");
    FT_Face face;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(contents.data()),
                       FT_Long(contents.size()), 0, &face);
    FT_Set_Pixel_Sizes(face, 8, 8);
    for (int c = 32; c < 256; ++c) {
        if (c >= 127 && c < 0xC0)
            continue;
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER) != 0)
            continue;
        const FT_Bitmap& b = face->glyph->bitmap;
        for (int y = 0; y < int(b.rows); ++y)
            for (int x = 0; x < int(b.width); ++x) {
                const int row = 7 - face->glyph->bitmap_top + y;
                const int column = face->glyph->bitmap_left + x;
                if (row >= 0 && row < 8 && column >= 0 && column < 8 && b.buffer[y * b.pitch + x] >= 96)
                    cells[c * 8 + row] = char(cells[c * 8 + row] | (1 << column));
            }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return cells;
}

// Adds the fonts the game asks for: "default" (8x8) and "VeraSeBd.ttf",
// once per test program however many suites ask.
inline void add_showcase_fonts()
{
    static const bool added = (add_data_files({{"fonts/default.fnt", rasterized_8x8_font()},
                                               {"fonts/VeraSeBd.ttf", dejavu_sans_bold()}}),
                               true);
    (void)added;
}

// A 16 by 24 gem with soft edges and a white mark in its top-left corner, so
// that its orientation shows.
inline ostrel::tessary::bitmap gem()
{
    pixory::bitmap b(16, 24);
    for (unsigned int y = 0; y < 24; ++y)
        for (unsigned int x = 0; x < 16; ++x) {
            const double d = std::fabs(x - 7.5) / 8 + std::fabs(y - 11.5) / 12;
            const unsigned int a = d <= 0.9 ? 255 : d <= 1.05 ? 128 : 0;
            const unsigned int r = 255 * y / 24 * a / 255, g = (128 + x * 8) * a / 255, bl = 200 * a / 255;
            b[y][x] = ((255 - a) << 24) | (r << 16) | (g << 8) | bl;
        }
    b[0][0] = 0x00FFFFFF;
    b[1][0] = 0x00FFFFFF;
    b[0][1] = 0x00FFFFFF;
    return ostrel::tessary::bitmap(b);
}

inline void draw_showcase_scene()
{
    using namespace ostrel::tessary;
    namespace screen = ostrel::tessary::display;
    screen::draw_bar(0, 0, 640, 480, 0x1A2030);
    screen::draw_bar(0, 300, 640, 180, 0x303848);
    for (int i = 0; i < 8; ++i)
        screen::draw_bar(20 + i * 76, 400, 60, 60, 0x00100000 * unsigned(2 + i * 4) + 0x2040);
    screen::draw_rectangle(10, 10, 620, 100, 0xC0C0C0);
    screen::draw_subpixel_rectangle(10 * 256 + 128, 118 * 256 + 64, 300 * 256, 40 * 256, 0xFFFF00);

    const bitmap g = gem();
    const auto small = get_font("default", 8);
    const auto large = get_font("default", 16);
    const auto truetype = get_font("VeraSeBd.ttf", 16);

    // Every orientation, numbered by its flags.
    for (unsigned int flags = 0; flags < 8; ++flags) {
        g.draw(24 + int(flags) * 76, 30, flags);
        small->draw_string(28 + int(flags) * 76, 90, std::to_string(flags), 0xFFFFFFFF);
    }
    // Alpha, then tint, grey, add and dark.
    const unsigned char alphas[] = {255, 192, 128, 64};
    for (int i = 0; i < 4; ++i)
        g.draw(24 + i * 36, 170, 0, alphas[i]);
    const unsigned int transforms[][3] = {
        {0xFF4040, 0, 0}, {0, 0xFFFFFF, 0}, {0xFFFFFF, 0, 0x404000}, {0x606060, 0, 0}};
    for (int i = 0; i < 4; ++i)
        g.draw(180 + i * 36, 170, 0, 255, transforms[i][0], transforms[i][1], transforms[i][2]);
    // Quarter pixels: the same gem a quarter pixel further each time.
    for (int i = 0; i < 4; ++i)
        g.draw_subpixel((340 + i * 24) * 256 + i * 64, 170 * 256 + i * 64);
    // Sections of the turned gem, a glow, and additive drawing over the bars.
    g.draw_section(450, 170, 0, 0, 12, 8, draw_quarter_turn);
    g.draw_section(470, 170, 12, 8, 12, 8, draw_quarter_turn | draw_mirror);
    generate_aura(g, {0x00FFFF00, 0x40FF8000, 0x80FF0000}).draw(520, 164);
    for (int i = 0; i < 8; ++i)
        g.draw(40 + i * 76, 418, draw_additive, 255);

    small->draw_string(20, 220, "The 8x8 font at 8 pixels: ABC xyz 0123 !?\nand its second line.",
                       0xFFFFFFFF);
    large->draw_string(20, 250, "At 16 pixels: Lantrix Saga", 0x80FF80FF);
    truetype->draw_string(20, 310, "TrueType at 16 pixels: Lantrix Saga \xE4\xE9\xFC\xDF", 0xFFFFFFFF);
    truetype->draw_string(20, 340, "Tinted \"speech\" and a translucent line.", 0xFFC040FF);
    truetype->draw_string(20, 366, "Half transparent text over the bars", 0x80C0FF80);
}

}

#endif
