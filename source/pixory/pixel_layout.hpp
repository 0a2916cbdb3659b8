#ifndef PIXORY_PIXEL_LAYOUT_HPP
#define PIXORY_PIXEL_LAYOUT_HPP

#include <SDL.h>

namespace pixory {

// Where the red, green and blue bytes and the spare byte (which the software
// blend uses for the destination's running transparency) sit in a 32-bit
// destination pixel. The library's own words are 0xTTRRGGBB.
struct pixel_layout {
    int red_shift = 16;
    int green_shift = 8;
    int blue_shift = 0;
    int spare_shift = 24;

    // The layout of a 32-bit format whose channels are whole bytes; false
    // when the format is not of that kind.
    static bool from_format(const SDL_PixelFormat& format, pixel_layout& layout);

    bool is_native() const
    {
        return red_shift == 16 && green_shift == 8 && blue_shift == 0 && spare_shift == 24;
    }

    // To and from the library's word 0xTTRRGGBB.
    unsigned int decode(unsigned int p) const
    {
        return ((p >> spare_shift) & 0xFF) << 24 | ((p >> red_shift) & 0xFF) << 16
               | ((p >> green_shift) & 0xFF) << 8 | ((p >> blue_shift) & 0xFF);
    }
    unsigned int encode(unsigned int w) const
    {
        return (w >> 24) << spare_shift | ((w >> 16) & 0xFF) << red_shift
               | ((w >> 8) & 0xFF) << green_shift | (w & 0xFF) << blue_shift;
    }
};

}

#endif
