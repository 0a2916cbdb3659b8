#include "ostrel/tessary/display/bitmap.hpp"

#include <utility>

#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"
#include "pixory/color_transform.hpp"
#include "pixory/display.hpp"
#include "pixory/render_context.hpp"

namespace ostrel::tessary {

void bitmap::draw_subpixel_section(int x, int y, int src_x, int src_y, int src_w, int src_h,
                                   unsigned int flags, unsigned char alpha, unsigned int mul,
                                   unsigned int grey, unsigned int add) const
{
    pixory::display* const screen = pixory::display::get_ptr();
    OSTREL_ASSERT(screen);
    pixory::render_context rc(*screen);
    rc.transform_colors(pixory::color_transform(mul, grey, add));
    if (src_w < 1 || src_h < 1)
        return;

    // The image's origin is the pixel of the difference, not the difference
    // of the pixels, so that a section lands where its own pixels would.
    rc.translate(subpixel_to_pixel(static_cast<long long>(x) - src_x),
                 subpixel_to_pixel(static_cast<long long>(y) - src_y));
    // Clipped before the orientation, so that the section is a rectangle of
    // the image as it appears on the screen.
    rc.clip(subpixel_to_pixel(src_x), subpixel_to_pixel(src_y),
            subpixel_to_pixel(static_cast<long long>(src_x) + src_w),
            subpixel_to_pixel(static_cast<long long>(src_y) + src_h));

    const int width = static_cast<int>(image.get_width());
    const int height = static_cast<int>(image.get_height());
    // In this order the mirror and the flip act on the image's own axes, and
    // then the quarter turn; the image stays in the box from the origin.
    if (flags & draw_quarter_turn) {
        rc.translate(height, 0);
        rc.rotate(1);
    }
    if (flags & draw_mirror) {
        rc.translate(width, 0);
        rc.flip_h();
    }
    if (flags & draw_flip) {
        rc.translate(0, height);
        rc.flip_v();
    }
    rc.apply_alpha(alpha);
    rc.render_bitmap(image, flags & draw_additive ? pixory::mode_add : pixory::mode_normal);
}

void bitmap::draw_section(int x, int y, int src_x, int src_y, int src_w, int src_h,
                          unsigned int flags, unsigned char alpha, unsigned int mul, unsigned int grey,
                          unsigned int add) const
{
    draw_subpixel_section(pixel_to_subpixel(x), pixel_to_subpixel(y), pixel_to_subpixel(src_x),
                          pixel_to_subpixel(src_y), pixel_to_subpixel(src_w), pixel_to_subpixel(src_h), flags, alpha,
                          mul, grey, add);
}

void bitmap::draw_subpixel(int x, int y, unsigned int flags, unsigned char alpha, unsigned int mul,
                           unsigned int grey, unsigned int add) const
{
    int w = pixel_to_subpixel(static_cast<int>(image.get_width()));
    int h = pixel_to_subpixel(static_cast<int>(image.get_height()));
    if (flags & draw_quarter_turn)
        std::swap(w, h);
    draw_subpixel_section(x, y, 0, 0, w, h, flags, alpha, mul, grey, add);
}

void bitmap::draw(int x, int y, unsigned int flags, unsigned char alpha, unsigned int mul,
                  unsigned int grey, unsigned int add) const
{
    draw_subpixel(pixel_to_subpixel(x), pixel_to_subpixel(y), flags, alpha, mul, grey, add);
}

}
