/*
 * Defaults and checked accessors for a draw's style: by default it draws opaque, in mode_normal,
 * unmirrored, unturned and at scale 1.
 */
#include "pixory/render_style.hpp"

#include "ostrel/util/assert.hpp"

namespace pixory {

render_style::render_style()
    : alpha(255), render_mode(mode_normal), transpose(0), flip_h(0), flip_v(0), scale(1)
{
}

const color_transform& render_style::get_color_transform(int n) const
{
    // The assert keeps the index inside the two-element array.
    OSTREL_ASSERT(n == 0 || n == 1);
    return transforms[n];
}

color_transform& render_style::get_color_transform(int n)
{
    OSTREL_ASSERT(n == 0 || n == 1);
    return transforms[n];
}

void render_style::set_color_transform(const color_transform& t)
{
    transforms[0] = t;
    transforms[1] = t;
}

void render_style::set_color_transform(int n, const color_transform& t)
{
    OSTREL_ASSERT(n == 0 || n == 1);
    transforms[n] = t;
}

void render_style::set_scale(boost::rational<int> s)
{
    OSTREL_ASSERT(s > 0);
    scale = s;
}

}
