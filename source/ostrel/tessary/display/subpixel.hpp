#ifndef OSTREL_TESSARY_DISPLAY_SUBPIXEL_HPP
#define OSTREL_TESSARY_DISPLAY_SUBPIXEL_HPP

namespace ostrel::tessary {

// The pixel of a position in 1/256 pixel: an arithmetic shift right by 8,
// that is division toward minus infinity. Sums of two positions are made
// wide so that they cannot overflow on the way.
inline int subpixel_to_pixel(long long v)
{
    return static_cast<int>(v >> 8);
}

}

#endif
