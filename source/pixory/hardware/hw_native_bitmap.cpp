#include "pixory/hardware/hw_native_bitmap.hpp"

#include "ostrel/util/assert.hpp"

namespace pixory {

hw_native_bitmap::hw_native_bitmap(hw_display_impl* target, const bitmap_data* b)
    : tiled_native_bitmap(target, b), target(target)
{
}

void hw_native_bitmap::render(int x, int y, const SDL_Rect& r, const render_style& s)
{
    // The window, borders included: positions arrive offset by the left and
    // top borders.
    const display_settings& window = target->get_settings();
    OSTREL_ASSERT(x >= 0 && y >= 0 && unsigned(x + r.w) <= window.get_window_width()
                  && unsigned(y + r.h) <= window.get_window_height());
    tiled_native_bitmap::render(x, y, r, s);
}

}
