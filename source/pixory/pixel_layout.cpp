#include "pixory/pixel_layout.hpp"

namespace pixory {

namespace {

// The shift of a mask that is exactly one whole byte, or -1.
int byte_shift(Uint32 mask)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (mask == Uint32(0xFF) << shift)
            return shift;
    return -1;
}

}

bool pixel_layout::from_format(const SDL_PixelFormat& format, pixel_layout& layout)
{
    if (format.BytesPerPixel != 4)
        return false;
    const int r = byte_shift(format.Rmask);
    const int g = byte_shift(format.Gmask);
    const int b = byte_shift(format.Bmask);
    if (r < 0 || g < 0 || b < 0 || r == g || g == b || r == b)
        return false;
    // The remaining byte: 0 + 8 + 16 + 24 = 48.
    layout.red_shift = r;
    layout.green_shift = g;
    layout.blue_shift = b;
    layout.spare_shift = 48 - r - g - b;
    return true;
}

}
