#include "pixory/sw_render_bitmap.hpp"

#include <cstddef>
#include <cstring>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/render_style.hpp"

namespace pixory {

namespace {

// Where the walk over the source starts and how it steps: destination pixels
// are visited row by row, left to right.
struct source_walk {
    std::ptrdiff_t first;
    std::ptrdiff_t pixel_step;
    std::ptrdiff_t row_step;
};

source_walk orient(const bitmap_data& src, const SDL_Rect& r, const render_style& style)
{
    const std::ptrdiff_t w = src.get_width();
    const std::ptrdiff_t h = src.get_height();
    std::ptrdiff_t column, row;
    source_walk walk;
    if (!style.transpose) {
        column = style.flip_h ? w - 1 - r.x : r.x;
        row = style.flip_v ? h - 1 - r.y : r.y;
        walk.pixel_step = style.flip_h ? -1 : 1;
        walk.row_step = style.flip_v ? -w : w;
    } else {
        // A quarter turn clockwise: destination rows run along source
        // columns, destination columns up the source rows.
        column = style.flip_h ? w - 1 - r.y : r.y;
        row = style.flip_v ? r.x : h - 1 - r.x;
        walk.pixel_step = style.flip_v ? w : -w;
        walk.row_step = style.flip_h ? -1 : 1;
    }
    walk.first = row * w + column;
    return walk;
}

// Source over destination for the identity transform at full alpha: an
// opaque pixel replaces, a transparent one leaves, a translucent one blends.
struct plain_blend {
    void operator()(unsigned int p, unsigned int& d) const
    {
        const unsigned int k = p >> 24;
        if (k == 0) {
            d = p;
        } else if (k != 255) {
            unsigned int out = (k * (d >> 24) / 255) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                unsigned int c = k * ((d >> shift) & 0xFF) / 255 + ((p >> shift) & 0xFF);
                out |= (c > 255 ? 255 : c) << shift;
            }
            d = out;
        }
    }
};

// The general blend with the style's alpha and transform 0. Every division
// truncates, as the other driver's fixed-point passes do.
struct transform_blend {
    unsigned int alpha;
    unsigned int t[3][4];

    explicit transform_blend(const render_style& style) : alpha(style.alpha)
    {
        const color_transform& transform = style.get_color_transform(0);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 4; ++i)
                t[c][i] = transform(c, i);
    }

    void operator()(unsigned int p, unsigned int& d) const
    {
        const unsigned int a = 255 - (p >> 24);
        const unsigned int coverage = a * alpha / 255;
        if (coverage == 0)
            return;
        const unsigned int k = 255 - coverage;
        const unsigned int s[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
        unsigned int out = (k * (d >> 24) / 255) << 24;
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            // The colour is premultiplied, so it is added without a further
            // factor a; the offset is added in proportion to a.
            const unsigned int v = s[0] * t[c][0] / 255 + s[1] * t[c][1] / 255
                                   + s[2] * t[c][2] / 255 + a * t[c][3] / 255;
            const unsigned int value = k * ((d >> shift) & 0xFF) / 255 + v * alpha / 255;
            out |= (value > 255 ? 255 : value) << shift;
        }
        d = out;
    }
};

// Destination words already in the library's layout.
struct native_pixels {
    template <typename Blend>
    void blend(const Blend& b, unsigned int p, unsigned int& d) const
    {
        b(p, d);
    }
};

// Destination words in another byte order: decoded, blended and encoded.
struct foreign_pixels {
    pixel_layout layout;

    template <typename Blend>
    void blend(const Blend& b, unsigned int p, unsigned int& d) const
    {
        unsigned int word = layout.decode(d);
        b(p, word);
        d = layout.encode(word);
    }
};

template <typename Pixels, typename Blend>
void walk(unsigned int* dst, int pitch, const bitmap_data& src, int x, int y, const SDL_Rect& r,
          const source_walk& w, const Pixels& pixels, const Blend& blend)
{
    const unsigned int* source = src.get_height() ? src[0] : nullptr;
    for (int j = 0; j < r.h; ++j) {
        unsigned int* target = dst + std::ptrdiff_t(y + j) * pitch + x;
        std::ptrdiff_t index = w.first + j * w.row_step;
        for (int i = 0; i < r.w; ++i, index += w.pixel_step)
            pixels.blend(blend, source[index], target[i]);
    }
}

template <typename Pixels>
void blit(unsigned int* dst, int pitch, const bitmap_data& src, int x, int y, const SDL_Rect& r,
          const render_style& style, const source_walk& w, const Pixels& pixels)
{
    const bool plain = style.alpha == 255 && style.get_color_transform(0) == color_transform();
    if (plain)
        walk(dst, pitch, src, x, y, r, w, pixels, plain_blend());
    else
        walk(dst, pitch, src, x, y, r, w, pixels, transform_blend(style));
}

}

void sw_render_bitmap(unsigned int* dst, int pitch, const bitmap_data& src, int x, int y,
                      const SDL_Rect& r, const render_style& style, const pixel_layout& layout)
{
    const unsigned int drawn_w = style.transpose ? src.get_height() : src.get_width();
    const unsigned int drawn_h = style.transpose ? src.get_width() : src.get_height();
    OSTREL_ASSERT(r.x >= 0 && r.y >= 0 && unsigned(r.x + r.w) <= drawn_w
                  && unsigned(r.y + r.h) <= drawn_h);
    if (r.w == 0 || r.h == 0)
        return;
    const source_walk w = orient(src, r, style);

    // An opaque image drawn plainly and upright is copied row by row.
    if (layout.is_native() && !style.transpose && !style.flip_h && style.alpha == 255
        && style.get_color_transform(0) == color_transform() && src.is_opaque()) {
        const unsigned int* source = src[0];
        for (int j = 0; j < r.h; ++j)
            std::memcpy(dst + std::ptrdiff_t(y + j) * pitch + x, source + w.first + j * w.row_step,
                        r.w * sizeof(unsigned int));
        return;
    }
    if (layout.is_native())
        blit(dst, pitch, src, x, y, r, style, w, native_pixels());
    else
        blit(dst, pitch, src, x, y, r, style, w, foreign_pixels{layout});
}

}
