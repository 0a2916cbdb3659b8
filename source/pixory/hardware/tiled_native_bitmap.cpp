/*
 * Draws a bitmap larger than the biggest texture by cutting it into a grid of tiles sized by the
 * texture capabilities and drawing each tile as one or more textured quads. render maps the
 * requested area through the quarter turn and mirrors into source coordinates, then walks the
 * tiles it touches. For each tile it works out the texel and window corners and hands them to
 * render_tile. render_tile picks planes, blend factors and constant colours by render mode and
 * colour transform, calling the back end's select_texture, set_blend_funcs, set_color and
 * render_quad in that order for each pass.
 */
#include "pixory/hardware/tiled_native_bitmap.hpp"

#include <algorithm>
#include <initializer_list>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/render_style.hpp"

namespace pixory {
namespace detail {

namespace {

// A weight times the overall alpha, in units of 1/255.
unsigned char weigh(unsigned char c, unsigned char alpha)
{
    // Integer division truncates: c = 200 with alpha 128 gives 25600 / 255 = 100.
    return static_cast<unsigned char>(c * alpha / 255);
}

}

// Tile counts round up: a 600-pixel-wide bitmap with a largest texture width of 256 has (599 /
// 256) + 1 = 3 columns.
tiled_native_bitmap::tiled_native_bitmap(const texture_capabilities* caps, const bitmap_data* b)
    : native_bitmap(b), caps(caps), w((b->get_width() - 1) / caps->max_texture_width + 1),
      h((b->get_height() - 1) / caps->max_texture_height + 1)
{
}

unsigned int tiled_native_bitmap::get_texture_width(int ix) const
{
    // Every column but the last is full; the last keeps the remainder, which is 600 - 2 * 256 = 88
    // pixels for column 2 of the 600-wide example.
    return unsigned(ix) + 1 < w ? caps->max_texture_width
                                : get_base()->get_width() - unsigned(ix) * caps->max_texture_width;
}

unsigned int tiled_native_bitmap::get_texture_height(int iy) const
{
    return unsigned(iy) + 1 < h ? caps->max_texture_height
                                : get_base()->get_height() - unsigned(iy) * caps->max_texture_height;
}

// Example without NPOT or non-square support: an 88 by 40 tile becomes 128 by 64, then 128 by 128.
void tiled_native_bitmap::round_up(unsigned int& tw, unsigned int& th) const
{
    tw = std::max(tw, caps->min_texture_width);
    th = std::max(th, caps->min_texture_height);
    if (!caps->npot_ok) {
        // Sides above the largest power of two stay as they are.
        for (unsigned int* side : {&tw, &th}) {
            // Tries 1 up to 8192 (2^13); the first power not below the side replaces it.
            for (unsigned int k = 0; k <= 13; ++k) {
                if ((1u << k) >= *side) {
                    *side = 1u << k;
                    break;
                }
            }
        }
    }
    if (!caps->non_square_ok)
        tw = th = std::max(tw, th);
}

void tiled_native_bitmap::quad(const float (&texels)[4], const float (&corners)[4],
                               const render_style& s)
{
    render_quad(texels[0], texels[1], texels[2], texels[3], corners[0], corners[1], corners[2],
                corners[3], s.transpose != 0);
}

// Every pass draws the same quad; a pass whose texture cannot be selected ends the tile, and the
// passes already drawn stay.
void tiled_native_bitmap::render_tile(int ix, int iy, const float (&texels)[4],
                                      const float (&corners)[4], const render_style& s)
{
    const unsigned char alpha = s.alpha;
    // With factors one/one and colour (0, 0, 0, alpha) on plane 5, the pass adds texel alpha times
    // the style alpha to the destination alpha and nothing to its colour.
    if (s.render_mode == mode_add_alpha) {
        if (!select_texture(5, ix, iy))
            return;
        set_blend_funcs(0, 0, 0, 0);
        set_color(0, 0, 0, alpha);
        quad(texels, corners, s);
        return;
    }
    // Source factor zero and destination factor one leave the colour buffer as it is, so only the
    // stencil writing around the quad has an effect.
    if (s.render_mode == mode_stencil) {
        if (!select_texture(5, ix, iy))
            return;
        set_blend_funcs(1, 0, 1, 0);
        set_color(0, 0, 0, 255);
        set_stencil_write(true);
        quad(texels, corners, s);
        set_stencil_write(false);
        return;
    }
    const bool normal = s.render_mode == mode_normal;
    if (!caps->separate_blend_ok && normal) {
        // Weakens the destination by the coverage first, as the blend of
        // the colour passes cannot.
        if (!select_texture(4, ix, iy))
            return;
        // Source factor zero and destination factor one minus source colour, with colour (alpha,
        // alpha, alpha) on plane 4, scale each destination channel by one minus the coverage a/255
        // times alpha/255.
        set_blend_funcs(1, 7, 1, 7);
        set_color(alpha, alpha, alpha, 0);
        quad(texels, corners, s);
    }
    const bool differ = s.get_color_transform(0) != s.get_color_transform(1);
    // Equal transforms need one set of passes with source factor one; different ones need two
    // sets, i running 0 and 1.
    for (int i = 0; i <= (differ ? 1 : 0); ++i) {
        const color_transform& t = s.get_color_transform(i == 0 ? 1 : 0);
        // Transform 1 weighs by the destination alpha, transform 0 by its complement.
        const unsigned int f = differ ? (i == 0 ? 4 : 5) : 0;
        if (!select_texture(0, ix, iy))
            return;
        // With separate factors, the first plane-0 pass blends over (destination times one minus
        // source alpha) while alpha factors zero/one keep the destination alpha, and later passes
        // add. Without them, the coverage pass has already weakened the destination, so every
        // colour pass adds with constant alpha 0.
        if (caps->separate_blend_ok && normal) {
            set_blend_funcs(f, i == 0 ? 3 : 0, 1, 0);
            // The matrix's main diagonal, each entry weighted by the style alpha: t(0,0) = 255 at
            // alpha 128 gives 128.
            set_color(weigh(t(0, 0), alpha), weigh(t(1, 1), alpha), weigh(t(2, 2), alpha), alpha);
        } else {
            set_blend_funcs(f, 0, 1, 0);
            set_color(weigh(t(0, 0), alpha), weigh(t(1, 1), alpha), weigh(t(2, 2), alpha), 0);
        }
        quad(texels, corners, s);
        // The other diagonals and the offsets, each when it weighs anything.
        static const int diagonals[3][3][2] = {
            {{0, 1}, {1, 2}, {2, 0}}, {{0, 2}, {1, 0}, {2, 1}}, {{0, 3}, {1, 3}, {2, 3}}};
        // Diagonal d goes with plane d + 1. Plane 1 holds (G, B, R), so its pass adds t(0,1)*G to
        // red, t(1,2)*B to green and t(2,0)*R to blue. Plane 3 holds coverage, so the offsets
        // t(i,3) scale with it.
        for (int d = 0; d < 3; ++d) {
            const auto& e = diagonals[d];
            const unsigned char c0 = t(e[0][0], e[0][1]), c1 = t(e[1][0], e[1][1]),
                                c2 = t(e[2][0], e[2][1]);
            // A diagonal of zeros would add nothing, so its pass is skipped; the main diagonal's
            // pass is always drawn.
            if (!c0 && !c1 && !c2)
                continue;
            if (!select_texture(d + 1, ix, iy))
                return;
            set_blend_funcs(f, 0, 1, 0);
            set_color(weigh(c0, alpha), weigh(c1, alpha), weigh(c2, alpha), 0);
            quad(texels, corners, s);
        }
    }
}

// With transpose the source position and size swap axes. flip_h mirrors the source x range: width
// 600, x 10 and width 100 give sx = 490. The y range is mirrored when exactly one of transpose and
// flip_v is set.
void tiled_native_bitmap::render(int x, int y, const SDL_Rect& r, const render_style& s)
{
    const bitmap_data& data = *get_base();
    int sx = s.transpose ? r.y : r.x, sy = s.transpose ? r.x : r.y;
    const int sw = s.transpose ? r.h : r.w, sh = s.transpose ? r.w : r.h;
    if (s.flip_h)
        sx = int(data.get_width()) - sx - sw;
    if ((s.transpose != 0) != (s.flip_v != 0))
        sy = int(data.get_height()) - sy - sh;
    OSTREL_ASSERT(sx >= 0 && sy >= 0 && sw >= 0 && sh >= 0
                  && unsigned(sx + sw) <= data.get_width() && unsigned(sy + sh) <= data.get_height());
    // Fully transparent or empty areas draw nothing and touch no texture.
    if (s.alpha == 0 || sw == 0 || sh == 0)
        return;

    const int mw = int(caps->max_texture_width), mh = int(caps->max_texture_height);
    // Tiles touched: with sx 490, sw 100 and mw 256, columns 1 to 589 / 256 = 2.
    for (int iy = sy / mh; iy <= (sy + sh - 1) / mh; ++iy) {
        OSTREL_ASSERT(iy >= 0 && unsigned(iy) < h);
        for (int ix = sx / mw; ix <= (sx + sw - 1) / mw; ++ix) {
            OSTREL_ASSERT(ix >= 0 && unsigned(ix) < w);
            // The part of the source inside the tile, in tile texels.
            const int tx0 = std::max(sx - ix * mw, 0), tx1 = std::min(sx + sw - ix * mw, mw);
            const int ty0 = std::max(sy - iy * mh, 0), ty1 = std::min(sy + sh - iy * mh, mh);
            // The same part as offsets from the drawn corner, source orientation.
            int dx0 = ix * mw + tx0 - sx, dx1 = ix * mw + tx1 - sx;
            int dy0 = iy * mh + ty0 - sy, dy1 = iy * mh + ty1 - sy;
            // Mirroring the offsets about the area size swaps which end of the quad each texel
            // edge lands on.
            if (s.flip_h) {
                dx0 = sw - dx0;
                dx1 = sw - dx1;
            }
            if (s.flip_v) {
                dy0 = sh - dy0;
                dy1 = sh - dy1;
            }
            // A quad running right to left or bottom to top mirrors.
            const float corners[4] = {
                float(s.transpose ? x + sh - dy0 : x + dx0), float(s.transpose ? y + dx0 : y + dy0),
                float(s.transpose ? x + sh - dy1 : x + dx1), float(s.transpose ? y + dx1 : y + dy1)};
            // Texels are divided by the padded texture size, not the tile size: texel 78 in an
            // 88-wide tile rounded to 128 gives 0.609.
            unsigned int size_w = get_texture_width(ix), size_h = get_texture_height(iy);
            round_up(size_w, size_h);
            const float texels[4] = {float(tx0) / float(size_w), float(ty0) / float(size_h),
                                     float(tx1) / float(size_w), float(ty1) / float(size_h)};
            render_tile(ix, iy, texels, corners, s);
        }
    }
}

}
}
