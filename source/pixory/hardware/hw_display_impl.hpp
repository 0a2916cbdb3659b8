#ifndef PIXORY_HARDWARE_HW_DISPLAY_IMPL_HPP
#define PIXORY_HARDWARE_HW_DISPLAY_IMPL_HPP

#include "pixory/display_impl.hpp"
#include "pixory/hardware/texture_capabilities.hpp"

namespace pixory {

// The base of a hardware display whose bitmaps issue the drawing operations
// themselves (hw_native_bitmap) rather than through a rasterizer. The texture
// capabilities are the display's own: a back end sets them before its first
// bitmap is made, and provides the native forms, rectangles and the swap.
class hw_display_impl : public display_impl, public detail::texture_capabilities {
public:
    explicit hw_display_impl(const display_settings& s) : display_impl(s) {}
};

}

#endif
