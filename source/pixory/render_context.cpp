/*
 * Implements the mapping from local to target coordinates. map_vector scales, mirrors and turns a
 * vector, and translate and clip then move it by the origin and cut the target-space clip. The
 * bound getters run that mapping backwards over the clip. fill and render_bitmap cut each draw to
 * the clip and pass the target a style copy carrying the given mode. Style changes affect only
 * later translations and clips, so the order of calls matters.
 */
#include "pixory/render_context.hpp"

#include <algorithm>
#include <utility>

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap.hpp"
#include "pixory/render_target.hpp"

namespace pixory {

namespace {

// (a, b) mirrored about 0.
void mirror(int& a, int& b)
{
    // Keeps a <= b: (2, 5) becomes (-5, -2).
    const int old_a = a;
    a = -b;
    b = -old_a;
}

}

render_context::render_context()
    : target(&null_render_target::instance()), clip_rect{0, 0, 0, 0}, offset_x(0), offset_y(0)
{
}

render_context::render_context(render_target& t)
    : target(&t), clip_rect{0, 0, Uint16(t.get_width()), Uint16(t.get_height())}, offset_x(0),
      offset_y(0)
{
}

void render_context::do_scale(int& v) const
{
    const boost::rational<int> s = style.get_scale();
    // Integer division truncates toward zero: at scale 3/2, 5 becomes 7 and -5 becomes -7.
    v = v * s.numerator() / s.denominator();
}

int render_context::unscale(int v) const
{
    const boost::rational<int> s = style.get_scale();
    return v * s.denominator() / s.numerator();
}

void render_context::map_vector(int& x, int& y) const
{
    do_scale(x);
    do_scale(y);
    if (style.flip_h)
        x = -x;
    if (style.flip_v)
        y = -y;
    // At scale 2 with no flips, (3, 1) scales to (6, 2) and turns to (-2, 6).
    if (style.transpose) {
        const int old_x = x;
        x = -y;
        y = old_x;
    }
}

void render_context::translate(int dx, int dy)
{
    map_vector(dx, dy);
    offset_x += dx;
    offset_y += dy;
}

void render_context::clip(int x0, int y0, int x1, int y1)
{
    do_scale(x0);
    do_scale(y0);
    do_scale(x1);
    do_scale(y1);
    // Both corners go into target space while left stays <= right, since mirroring swaps which
    // edge is the smaller.
    int left = x0, right = x1, top = y0, bottom = y1;
    if (!style.transpose) {
        if (style.flip_h)
            mirror(left, right);
        if (style.flip_v)
            mirror(top, bottom);
    } else {
        // Transposed, target x is the negated local y, so a mirror is needed exactly when flip_v
        // has not already negated y; target y is the local x.
        left = y0;
        right = y1;
        if (!style.flip_v)
            mirror(left, right);
        top = x0;
        bottom = x1;
        if (style.flip_h)
            mirror(top, bottom);
    }
    // Into target pixels, then intersected with the current clip, so a clip can only shrink.
    left = std::max<int>(clip_rect.x, left + offset_x);
    top = std::max<int>(clip_rect.y, top + offset_y);
    right = std::min(clip_rect.x + clip_rect.w, right + offset_x);
    bottom = std::min(clip_rect.y + clip_rect.h, bottom + offset_y);
    // An empty clip stays at its new left and top.
    clip_rect.x = Sint16(left);
    clip_rect.y = Sint16(top);
    clip_rect.w = Uint16(std::max(right - left, 0));
    clip_rect.h = Uint16(std::max(bottom - top, 0));
}

void render_context::clip(const SDL_Rect& r)
{
    clip(r.x, r.y, r.x + r.w, r.y + r.h);
}

void render_context::flip_h()
{
    style.flip_h ^= 1;
}

void render_context::flip_v()
{
    style.flip_v ^= 1;
}

void render_context::rotate(int n)
{
    const bool odd = n & 1;
    // Only the low two bits count, so n acts modulo 4 (-1 turns like 3). A half turn flips both
    // axes, and so does an odd turn of an already transposed style, since two quarter turns make a
    // half turn.
    if ((odd && style.transpose) != bool(n & 2)) {
        style.flip_h ^= 1;
        style.flip_v ^= 1;
    }
    if (odd) {
        std::swap(style.flip_h, style.flip_v);
        style.transpose ^= 1;
    }
}

void render_context::transform_colors(const color_transform& a, const color_transform& b)
{
    style.set_color_transform(0, a * style.get_color_transform(0));
    style.set_color_transform(1, b * style.get_color_transform(1));
}

void render_context::transform_colors(const color_transform& t)
{
    transform_colors(t, t);
}

void render_context::apply_alpha(unsigned char a)
{
    style.alpha = static_cast<unsigned char>(style.alpha * a / 255);
}

void render_context::scale(boost::rational<int> s)
{
    OSTREL_ASSERT(s > 0);
    // Scales compound: 1/2 then 3 gives 3/2.
    style.set_scale(style.get_scale() * s);
}

int render_context::get_left_bound() const
{
    const int cx = clip_rect.x, cy = clip_rect.y, cw = clip_rect.w, ch = clip_rect.h;
    // Inverts the mapping for the clip: with flip_h, origin x 100 and clip x 80 width 40 at scale
    // 1, the left bound is 100 - 80 - 40 = -20 and the right bound 20.
    if (!style.transpose)
        return unscale(style.flip_h ? offset_x - cx - cw : cx - offset_x);
    return unscale(style.flip_h ? offset_y - cy - ch : cy - offset_y);
}

int render_context::get_top_bound() const
{
    const int cx = clip_rect.x, cy = clip_rect.y, cw = clip_rect.w, ch = clip_rect.h;
    if (!style.transpose)
        return unscale(style.flip_v ? offset_y - cy - ch : cy - offset_y);
    // Transposed, local y runs against target x unless flip_v, so the top comes from the clip's
    // right edge.
    return unscale(style.flip_v ? cx - offset_x : offset_x - cx - cw);
}

int render_context::get_right_bound() const
{
    const int cx = clip_rect.x, cy = clip_rect.y, cw = clip_rect.w, ch = clip_rect.h;
    if (!style.transpose)
        return unscale(style.flip_h ? offset_x - cx : cx + cw - offset_x);
    return unscale(style.flip_h ? offset_y - cy : cy + ch - offset_y);
}

int render_context::get_bottom_bound() const
{
    const int cx = clip_rect.x, cy = clip_rect.y, cw = clip_rect.w, ch = clip_rect.h;
    if (!style.transpose)
        return unscale(style.flip_v ? offset_y - cy : cy + ch - offset_y);
    return unscale(style.flip_v ? cx + cw - offset_x : offset_x - cx);
}

void render_context::fill(unsigned int colour, pixory::render_mode mode) const
{
    // An empty clip draws nothing and makes no target call.
    if (clip_rect.w == 0 || clip_rect.h == 0)
        return;
    render_style s = style;
    s.render_mode = mode;
    target->render_rect(colour, &clip_rect, &s);
}

void render_context::render_bitmap(const bitmap& b, pixory::render_mode mode) const
{
    int w = int(b.get_width());
    int h = int(b.get_height());
    do_scale(w);
    do_scale(h);
    int x = offset_x;
    int y = offset_y;
    // (x, y) becomes the target pixel of the drawn image's top-left corner.
    if (!style.transpose) {
        if (style.flip_h)
            x -= w;
        if (style.flip_v)
            y -= h;
    } else {
        // Transposed, the image's width runs down target y and its height along target x, which
        // runs backward unless flip_v.
        if (style.flip_h)
            y -= w;
        if (!style.flip_v)
            x -= h;
    }
    const int drawn_w = style.transpose ? h : w;
    const int drawn_h = style.transpose ? w : h;
    // The cut in drawn, scaled pixels: at x 90 with clip x 100 width 50 and drawn width 30, sx is
    // 10 and ex 30, so 20 columns land at target x 100.
    const int sx = std::max(0, clip_rect.x - x);
    const int sy = std::max(0, clip_rect.y - y);
    const int ex = std::min(drawn_w, clip_rect.x + clip_rect.w - x);
    const int ey = std::min(drawn_h, clip_rect.y + clip_rect.h - y);
    if (sx >= ex || sy >= ey)
        return;
    const SDL_Rect src = {Sint16(sx), Sint16(sy), Uint16(ex - sx), Uint16(ey - sy)};
    render_style s = style;
    s.render_mode = mode;
    target->render_bitmap(b, x + sx, y + sy, &src, &s);
}

}
