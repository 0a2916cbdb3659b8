/*
 * Draws filled bars and one-pixel outlines on the open display. Each pixel form scales its
 * arguments to 1/256 pixel and hands them to the subpixel form, which clips a render context to
 * the bar and fills it.
 */
#include "ostrel/tessary/display/display.hpp"

#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"
#include "pixory/display.hpp"
#include "pixory/render_context.hpp"

namespace ostrel::tessary::display {

void draw_bar(int x, int y, int w, int h, unsigned int colour)
{
    draw_subpixel_bar(pixel_to_subpixel(x), pixel_to_subpixel(y), pixel_to_subpixel(w), pixel_to_subpixel(h), colour);
}

void draw_subpixel_bar(int x, int y, int w, int h, unsigned int colour)
{
    if (w <= 0 || h <= 0)
        return;
    pixory::display* const screen = pixory::display::get_ptr();
    OSTREL_ASSERT(screen);
    pixory::render_context rc(*screen);
    // Both edges are rounded down by the shift, and the sums are taken in long long so that a bar
    // near the int limit does not overflow. For example, x 384 and w 256 give edges 1 and 2.
    rc.clip(subpixel_to_pixel(x), subpixel_to_pixel(y),
            subpixel_to_pixel(static_cast<long long>(x) + w),
            subpixel_to_pixel(static_cast<long long>(y) + h));
    rc.fill(colour, pixory::mode_normal);
}

void draw_rectangle(int x, int y, int w, int h, unsigned int colour)
{
    draw_subpixel_rectangle(pixel_to_subpixel(x), pixel_to_subpixel(y), pixel_to_subpixel(w), pixel_to_subpixel(h),
                            colour);
}

void draw_subpixel_rectangle(int x, int y, int w, int h, unsigned int colour)
{
    // The corners are filled twice.
    if (w > 0) {
        draw_subpixel_bar(x, y, w, subpixels_per_pixel, colour);
        // Each edge is one pixel thick, with its outer side on the rectangle's far edge.
        draw_subpixel_bar(x, y + h - subpixels_per_pixel, w, subpixels_per_pixel, colour);
    }
    if (h > 0) {
        draw_subpixel_bar(x, y, subpixels_per_pixel, h, colour);
        draw_subpixel_bar(x + w - subpixels_per_pixel, y, subpixels_per_pixel, h, colour);
    }
}

}
