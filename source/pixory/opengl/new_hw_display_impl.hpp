#ifndef PIXORY_OPENGL_NEW_HW_DISPLAY_IMPL_HPP
#define PIXORY_OPENGL_NEW_HW_DISPLAY_IMPL_HPP

#include <memory>

#include "pixory/display_impl.hpp"
#include "pixory/opengl/hw_rasterizer.hpp"

namespace pixory {
namespace detail {

// A display drawn through a hardware rasterizer; bitmaps become tiled
// textures (new_hw_native_bitmap).
class new_hw_display_impl : public display_impl {
public:
    // Takes r, which is not null.
    new_hw_display_impl(const display_settings& s, hw_rasterizer* r);

    std::unique_ptr<native_bitmap> create_native_bitmap(const bitmap* b) override;
    // Blends a premultiplied colour 0xTTRRGGBB over r; in stencil mode it
    // marks the stencil with opaque black.
    void render_rect(const SDL_Rect& r, unsigned int colour, const render_style& style) override;
    void update_display() override { rasterizer->update_display(); }
    void clear_stencil_buffer() override { rasterizer->clear_stencil_buffer(); }

    void fill_rect(const SDL_Rect& r, unsigned int colour);

    hw_rasterizer& get_rasterizer() { return *rasterizer; }

private:
    std::unique_ptr<hw_rasterizer> rasterizer;
};

}
}

#endif
