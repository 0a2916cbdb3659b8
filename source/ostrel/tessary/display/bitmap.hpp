#ifndef OSTREL_TESSARY_DISPLAY_BITMAP_HPP
#define OSTREL_TESSARY_DISPLAY_BITMAP_HPP

#include "pixory/bitmap.hpp"

namespace ostrel::tessary {

// Flags of an image draw; other bits are ignored.
enum : unsigned int {
    draw_mirror = 1,        // left-right
    draw_flip = 2,          // top-bottom
    draw_quarter_turn = 4,  // clockwise
    draw_additive = 8,
};

// An image that the engine draws on the open display. Copies share the
// pixels. Positions are in pixels of the logical screen, or in 1/256 pixel in
// the "subpixel" forms; a 1/256-pixel position becomes a pixel by an
// arithmetic shift right by 8 (toward minus infinity). Every draw takes the
// flags above, an alpha (255 unchanged, 0 invisible) and a colour transform
// of three 0xRRGGBB colours: multiply, grey, add (identity 0xFFFFFF, 0, 0).
class bitmap {
public:
    bitmap() = default;
    explicit bitmap(const pixory::bitmap& image) : image(image) {}

    // The section (src_x, src_y, src_w, src_h) of the image as drawn (after
    // the orientation flags), with its top-left corner landing on (x, y);
    // all six in 1/256 pixel. An empty section draws nothing.
    void draw_subpixel_section(int x, int y, int src_x, int src_y, int src_w, int src_h,
                               unsigned int flags = 0, unsigned char alpha = 255,
                               unsigned int mul = 0xFFFFFF, unsigned int grey = 0,
                               unsigned int add = 0) const;
    // The same in pixels.
    void draw_section(int x, int y, int src_x, int src_y, int src_w, int src_h,
                      unsigned int flags = 0, unsigned char alpha = 255, unsigned int mul = 0xFFFFFF,
                      unsigned int grey = 0, unsigned int add = 0) const;
    // The whole image with its oriented top-left corner at (x, y) in 1/256
    // pixel.
    void draw_subpixel(int x, int y, unsigned int flags = 0, unsigned char alpha = 255,
                       unsigned int mul = 0xFFFFFF, unsigned int grey = 0,
                       unsigned int add = 0) const;
    // The same in pixels.
    void draw(int x, int y, unsigned int flags = 0, unsigned char alpha = 255,
              unsigned int mul = 0xFFFFFF, unsigned int grey = 0, unsigned int add = 0) const;

    // The pixels: 0xTTRRGGBB words, TT the transparency, colour premultiplied.
    pixory::bitmap image;
};

}

#endif
