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

// k * c / 255, truncated, for two bytes c at once: one in bits 0 to 7 and
// one in bits 16 to 23. (x + 1 + (x >> 8)) >> 8 equals x / 255 for every
// product x of two bytes, and no lane carries into the other.
inline unsigned int scale_byte_pair(unsigned int k, unsigned int pair)
{
    const unsigned int x = k * pair;
    return ((x + 0x00010001 + ((x >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// Each 16-bit lane above 255 becomes 255.
inline unsigned int clamp_byte_pair(unsigned int pair)
{
    const unsigned int over = pair & 0x01000100;
    return (pair | (over - (over >> 8))) & 0x00FF00FF;
}

// Source over destination for the identity transform at full alpha, with k
// the source's transparency: each channel k * d / 255 plus the source's,
// clamped, and the transparency k * dT / 255. So an opaque pixel replaces
// and a fully transparent one leaves the destination as it was. Written
// without branches so that row loops vectorise.
inline unsigned int plain_over(unsigned int p, unsigned int d)
{
    const unsigned int k = p >> 24;
    const unsigned int source = k == 255 ? 0u : p;
    const unsigned int red_blue = scale_byte_pair(k, d & 0x00FF00FF) + (source & 0x00FF00FF);
    const unsigned int green_tt = scale_byte_pair(k, (d >> 8) & 0x00FF00FF) + ((source >> 8) & 0xFF);
    return clamp_byte_pair(red_blue) | clamp_byte_pair(green_tt) << 8;
}

struct plain_blend {
    void operator()(unsigned int p, unsigned int& d) const { d = plain_over(p, d); }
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

// One row of the plain blend; `step` is 1, or -1 for a mirrored row. The
// pointers never overlap, which lets the loop vectorise without checks.
// Always inlined, so that each build of the row loop below vectorises it
// with its own instructions.
[[gnu::always_inline]] inline void plain_row(unsigned int* __restrict target,
                                             const unsigned int* __restrict source, int n, int step)
{
    if (step == 1)
        for (int i = 0; i < n; ++i)
            target[i] = plain_over(source[i], target[i]);
    else
        for (int i = 0; i < n; ++i)
            target[i] = plain_over(source[-i], target[i]);
}

// The common case of sprites and tiles, mirrored or not: whole source rows
// in the destination's own layout. Opaque rows are copied.
[[gnu::always_inline]] inline void plain_rows(unsigned int* dst, int pitch, const bitmap_data& src, int x,
                                              int y, const SDL_Rect& r, const source_walk& w)
{
    const bool copy = w.pixel_step == 1 && src.is_opaque();
    const unsigned int* const pixels = src[0];
    for (int j = 0; j < r.h; ++j) {
        const unsigned int* source = pixels + w.first + j * w.row_step;
        unsigned int* target = dst + std::ptrdiff_t(y + j) * pitch + x;
        if (copy)
            std::memcpy(target, source, r.w * sizeof(unsigned int));
        else
            plain_row(target, source, r.w, int(w.pixel_step));
    }
}

// Nearly all of a frame's time is spent in the plain rows, so they are built
// twice, for AVX2 and for the SSE2 that every x86-64 has; both compute the
// same integers, so the pixels match.
using plain_rows_function = void (*)(unsigned int*, int, const bitmap_data&, int, int, const SDL_Rect&,
                                     const source_walk&);

void baseline_plain_rows(unsigned int* dst, int pitch, const bitmap_data& src, int x, int y,
                         const SDL_Rect& r, const source_walk& w)
{
    plain_rows(dst, pitch, src, x, y, r, w);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] void avx2_plain_rows(unsigned int* dst, int pitch, const bitmap_data& src, int x,
                                             int y, const SDL_Rect& r, const source_walk& w)
{
    plain_rows(dst, pitch, src, x, y, r, w);
}

plain_rows_function widest_plain_rows()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? avx2_plain_rows : baseline_plain_rows;
}
#else
plain_rows_function widest_plain_rows() { return baseline_plain_rows; }
#endif

plain_rows_function chosen_plain_rows = widest_plain_rows();

template <typename Pixels>
void blit(unsigned int* dst, int pitch, const bitmap_data& src, int x, int y, const SDL_Rect& r,
          const render_style& style, bool plain, const source_walk& w, const Pixels& pixels)
{
    if (plain)
        walk(dst, pitch, src, x, y, r, w, pixels, plain_blend());
    else
        walk(dst, pitch, src, x, y, r, w, pixels, transform_blend(style));
}

}

void use_blend_instructions(blend_instructions which)
{
    chosen_plain_rows = which == blend_instructions::widest ? widest_plain_rows() : baseline_plain_rows;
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

    const bool plain = style.alpha == 255 && style.get_color_transform(0) == color_transform();
    if (plain && layout.is_native() && !style.transpose) {
        chosen_plain_rows(dst, pitch, src, x, y, r, w);
        return;
    }
    if (layout.is_native())
        blit(dst, pitch, src, x, y, r, style, plain, w, native_pixels());
    else
        blit(dst, pitch, src, x, y, r, style, plain, w, foreign_pixels{layout});
}

}
