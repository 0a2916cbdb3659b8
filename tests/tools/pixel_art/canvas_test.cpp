/*
 * Checks the pixel canvas used to draw tool art: shapes filled by pixel centres, premultiplied
 * translucency, outline, mirror and flip, seeded speckles, and 8x8 text scaled from a font string.
 */
#include "pixel_art/canvas.hpp"

#include <string>

#include <gtest/gtest.h>

#include "pixel_art/text8x8.hpp"

namespace {

using namespace ostrel::tools;

// A top byte of 0 means fully opaque.
const unsigned int red = 0x00FF0000, blue = 0x000000FF;

// The canvas as rows of characters: "#" for the colour, "." for
// transparent, "?" for anything else.
std::string picture(const canvas& c, unsigned int colour)
{
    std::string rows;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x)
            rows += c.at(x, y) == colour ? '#' : c.at(x, y) == transparent_pixel ? '.' : '?';
        rows += '\n';
    }
    return rows;
}

TEST(canvas, shapes_cover_the_pixels_whose_centres_they_hold)
{
    canvas disc(5, 5);
    // Pixel centres sit at half coordinates: (2,2) is the centre, its four side neighbours are 1
    // away and inside, and the diagonals are about 1.41 away and outside.
    disc.ellipse(2.5, 2.5, 1.2, 1.2, red);
    EXPECT_EQ(picture(disc, red), ".....\n..#..\n.###.\n..#..\n.....\n");

    canvas triangle(4, 4);
    // Pixel (3,1) has its centre at 3.5 + 1.5 = 5, beyond the edge x + y = 4.2, and is filled;
    // pixel (2,1) gives 4 and is not.
    triangle.polygon({{0, 4.2}, {4.2, 0}, {4.2, 4.2}}, red);
    EXPECT_EQ(picture(triangle, red), "....\n...#\n..##\n.###\n");

    canvas stroke(5, 3);
    stroke.capsule(1.5, 1.5, 3.5, 1.5, 0.5, red);
    EXPECT_EQ(picture(stroke, red), ".....\n.###.\n.....\n");

    canvas clipped(2, 2);
    // Only the part of the rectangle inside the canvas, here row 1, is filled.
    clipped.fill_rect(-5, 1, 10, 10, red);
    EXPECT_EQ(picture(clipped, red), "..\n##\n");
}

TEST(canvas, translucent_colours_are_premultiplied_and_laid_over_what_is_there)
{
    // An opacity of 0x80 out of 255 halves each channel, FF to 80 and 80 to 40, and the top byte
    // becomes 255 - 0x80 = 0x7F.
    EXPECT_EQ(pixel_with_opacity(0xFF8000, 0x80), 0x7F804000u);
    EXPECT_EQ(pixel_with_opacity(0xFF8000, 255), 0x00FF8000u);
    canvas c(1, 1);
    c.plot(0, 0, blue);
    c.plot(0, 0, pixel_with_opacity(0xFF0000, 0x80));
    // Half red over opaque blue: opaque, red half, blue half.
    EXPECT_EQ(c.at(0, 0), 0x0080007Fu);
    // Plotting transparent_pixel clears the pixel instead of being laid over it.
    c.plot(0, 0, transparent_pixel);
    EXPECT_EQ(c.at(0, 0), transparent_pixel);
}

TEST(canvas, outline_rings_the_opaque_pixels_and_mirror_and_flip_reverse_them)
{
    canvas c(3, 3);
    c.plot(1, 1, red);
    c.outline(blue);
    // Only the four side neighbours are ringed, and the red centre shows as "?".
    EXPECT_EQ(picture(c, blue), ".#.\n#?#\n.#.\n");

    canvas corner(3, 2);
    corner.plot(0, 0, red);
    corner.mirror();
    EXPECT_EQ(picture(corner, red), "..#\n...\n");
    corner.flip();
    EXPECT_EQ(picture(corner, red), "...\n..#\n");
}

TEST(canvas, speckles_fall_only_on_opaque_pixels_and_repeat_with_their_seed)
{
    canvas half(8, 8), again(8, 8);
    for (canvas* c : {&half, &again}) {
        c->fill_rect(0, 0, 4, 8, blue);
        c->speckle(0, 0, 8, 8, 7, 40, red);
    }
    EXPECT_EQ(half.pixels(), again.pixels());
    int speckled = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            speckled += half.at(x, y) == red;
            if (x >= 4) {
                EXPECT_EQ(half.at(x, y), transparent_pixel);
            }
        }
    EXPECT_GT(speckled, 0);
}

TEST(text8x8, glyphs_are_set_by_their_lit_columns_and_scaled)
{
    std::string font(2048, '\0');
    font['I' * 8] = font['I' * 8 + 1] = 0x01;  // one column, two rows
    font['L' * 8] = 0x07;                      // three columns
    EXPECT_EQ(text_width(font, 1, "IL"), 2 + 4);
    EXPECT_EQ(text_width(font, 2, " I"), 2 * 4 + 2 * 2);
    canvas c(8, 4);
    draw_text(c, font, 1, 0, 2, red, "I");
    EXPECT_EQ(picture(c, red), ".##.....\n.##.....\n.##.....\n.##.....\n");
    EXPECT_THROW(text_width("short", 1, "I"), std::invalid_argument);
}

}
