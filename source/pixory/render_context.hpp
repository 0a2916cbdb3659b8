#ifndef PIXORY_RENDER_CONTEXT_HPP
#define PIXORY_RENDER_CONTEXT_HPP

#include <SDL.h>
#include <boost/rational.hpp>

#include "pixory/color_transform.hpp"
#include "pixory/render_mode.hpp"
#include "pixory/render_style.hpp"

namespace pixory {

class bitmap;
class render_target;

// The state of nested drawing: a target, a style, a clip rectangle and an
// origin. A context is copied, changed and handed to nested drawing code, so
// that everything drawn inside inherits the outer changes.
//
// A local point (x, y) maps to a target pixel in this order: scale by the
// style's scale n / d (truncated toward zero); mirror (x = -x with flip_h,
// y = -y with flip_v); turn ((x, y) becomes (-y, x) with transpose, a quarter
// turn clockwise with y pointing down); move by the origin.
class render_context {
public:
    // On the null target, with an empty clip.
    render_context();
    // On t, clipped to the whole of t.
    explicit render_context(render_target& t);

    // Moves the origin to the target pixel of local point (dx, dy).
    void translate(int dx, int dy);
    // Intersects the clip with the local rectangle (x0, y0) to (x1, y1),
    // x1 and y1 exclusive.
    void clip(int x0, int y0, int x1, int y1);
    void clip(const SDL_Rect& r);
    // Mirror later drawing about the origin along the local x or y axis.
    void flip_h();
    void flip_v();
    // Turns later drawing by n quarter turns clockwise about the origin.
    void rotate(int n);
    // a and b recolour the image before the context's transforms 0 and 1.
    void transform_colors(const color_transform& a, const color_transform& b);
    void transform_colors(const color_transform& t);
    // alpha = alpha * a / 255, truncated.
    void apply_alpha(unsigned char a);
    // Later translations, clips and images are scaled by s (> 0).
    void scale(boost::rational<int> s);

    // v = v * n / d and v * d / n, truncated toward zero.
    void do_scale(int& v) const;
    int unscale(int v) const;

    // The clip rectangle in local coordinates.
    int get_left_bound() const;
    int get_top_bound() const;
    int get_right_bound() const;
    int get_bottom_bound() const;

    // Fills the clip rectangle with a word 0xTTRRGGBB.
    void fill(unsigned int colour, pixory::render_mode mode) const;
    // Draws b with its top-left corner at the local origin, cut to the clip.
    // The mode given here is used, never the style's own.
    void render_bitmap(const bitmap& b, pixory::render_mode mode) const;

    render_target& get_target() const { return *target; }
    const render_style& get_style() const { return style; }
    const SDL_Rect& get_clip_rect() const { return clip_rect; }
    int get_offset_x() const { return offset_x; }
    int get_offset_y() const { return offset_y; }

private:
    // Steps 1 to 3 of the mapping: scale, mirror, turn.
    void map_vector(int& x, int& y) const;

    render_target* target;
    render_style style;
    SDL_Rect clip_rect;
    int offset_x;
    int offset_y;
};

}

#endif
