/*
 * Converts a bitmap's premultiplied 0xTTRRGGBB pixels, where TT is transparency, into a new 32-bit
 * SDL surface with straight ARGB colour, row by row.
 */
#include "pixory/icon_surface.hpp"

#include <algorithm>
#include <new>

#include <boost/throw_exception.hpp>

#include "pixory/bitmap.hpp"

namespace pixory {

SDL_Surface* make_icon_surface(const bitmap& b)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SRCALPHA, int(b.get_width()), int(b.get_height()), 32,
                                          0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    if (!s)
        BOOST_THROW_EXCEPTION(std::bad_alloc());
    for (unsigned int y = 0; y < b.get_height(); ++y) {
        const unsigned int* source = b[y];
        // Rows are addressed through pitch, which may exceed four bytes times the width.
        Uint32* target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (unsigned int x = 0; x < b.get_width(); ++x) {
            const unsigned int p = source[x];
            // TT 0x7F gives a = 128; a channel of 64 then becomes 64 * 255 / 128 = 127, and a
            // channel above a is clamped to 255.
            const unsigned int a = 255 - (p >> 24);
            unsigned int out = a << 24;
            // Undo the premultiplication; a fully transparent pixel has no colour.
            if (a != 0)
                for (int shift = 0; shift < 24; shift += 8)
                    out |= std::min(255u, ((p >> shift) & 0xFF) * 255 / a) << shift;
            target[x] = out;
        }
    }
    return s;
}

}
