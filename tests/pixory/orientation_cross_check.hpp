#ifndef PIXORY_ORIENTATION_CROSS_CHECK_HPP
#define PIXORY_ORIENTATION_CROSS_CHECK_HPP

// An asymmetric image drawn through a render context in each of the eight
// orientations, and the pixels that the context's point mapping predicts
// for it, worked out independently of the drawing code.
#include <algorithm>
#include <string>

#include <SDL.h>

#include "pixory/render_context.hpp"
#include "pixory/test_images.hpp"

namespace lantrix_test {

struct orientation {
    int transpose, flip_h, flip_v;
    std::string name() const
    {
        return std::string(transpose ? "transpose" : "upright") + (flip_h ? "+flip_h" : "")
               + (flip_v ? "+flip_v" : "");
    }
};

const orientation all_orientations[] = {
    {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1},
};

// 5 by 3 opaque pixels, all different.
inline image asymmetric_image()
{
    image rows(3, std::vector<unsigned int>(5));
    for (unsigned int y = 0; y < 3; ++y)
        for (unsigned int x = 0; x < 5; ++x)
            rows[y][x] = 0x00010000 * (y + 1) + 0x10 * (x + 1);
    return rows;
}

// The origin and clip of the check, in target pixels; the target must be at
// least 16 by 16.
const int origin_x = 8, origin_y = 7;
const SDL_Rect check_clip = {3, 3, 9, 9};

// Sets the context up for o: origin, clip, then the orientation.
inline void orient(pixory::render_context& c, const orientation& o)
{
    c.clip(check_clip);
    c.translate(origin_x, origin_y);
    if (o.transpose)
        c.rotate(1);
    if (o.flip_h)
        c.flip_h();
    if (o.flip_v)
        c.flip_v();
}

// The target image after drawing source over a background of w by h.
inline image predicted(const image& source, const orientation& o, unsigned int w, unsigned int h,
                       unsigned int background)
{
    image out(h, std::vector<unsigned int>(w, background));
    // Mirror, then a quarter turn clockwise (y down), then move.
    auto map = [&](int x, int y, int& tx, int& ty) {
        if (o.flip_h)
            x = -x;
        if (o.flip_v)
            y = -y;
        if (o.transpose) {
            const int t = x;
            x = -y;
            y = t;
        }
        tx = x + origin_x;
        ty = y + origin_y;
    };
    for (int y = 0; y < int(source.size()); ++y) {
        for (int x = 0; x < int(source[y].size()); ++x) {
            // A source pixel is the unit square from (x, y) to (x + 1, y + 1);
            // its target pixel is the least corner of the mapped square.
            int ax, ay, bx, by;
            map(x, y, ax, ay);
            map(x + 1, y + 1, bx, by);
            const int px = std::min(ax, bx), py = std::min(ay, by);
            if (px >= check_clip.x && px < check_clip.x + check_clip.w && py >= check_clip.y
                && py < check_clip.y + check_clip.h)
                out[std::size_t(py)][std::size_t(px)] = source[std::size_t(y)][std::size_t(x)];
        }
    }
    return out;
}

}

#endif
