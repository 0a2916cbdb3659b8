#ifndef PIXORY_HARDWARE_HW_NATIVE_BITMAP_HPP
#define PIXORY_HARDWARE_HW_NATIVE_BITMAP_HPP

#include "pixory/hardware/hw_display_impl.hpp"
#include "pixory/hardware/tiled_native_bitmap.hpp"

namespace pixory {

// A bitmap of an hw_display_impl, tiled by the display's texture
// capabilities. It keeps no textures: a back end derives from it, makes and
// keeps the six texture planes (see tiled_native_bitmap) and provides the
// drawing operations select_texture, set_color, set_blend_funcs and
// render_quad. It has no stencil switching: the quad of a stencil pass is
// drawn like any other.
class hw_native_bitmap : public detail::tiled_native_bitmap {
public:
    // target is not owned and outlives this; the pixel data is not empty.
    hw_native_bitmap(hw_display_impl* target, const bitmap_data* b);

    // The drawn area (r's size at (x, y)) lies inside the window.
    void render(int x, int y, const SDL_Rect& r, const render_style& s) override;

    hw_display_impl* get_target() const { return target; }

private:
    hw_display_impl* target;
};

}

#endif
