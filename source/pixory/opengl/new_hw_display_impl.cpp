/*
 * Draws bitmaps and rectangles through one owned hw_rasterizer. Each bitmap gets a
 * new_hw_native_bitmap holding a plain pointer to that rasterizer, and rectangles are untextured
 * quads blended over the frame.
 */
#include "pixory/opengl/new_hw_display_impl.hpp"

#include "ostrel/util/assert.hpp"
#include "pixory/bitmap.hpp"
#include "pixory/opengl/new_hw_native_bitmap.hpp"
#include "pixory/render_style.hpp"

namespace pixory {
namespace detail {

new_hw_display_impl::new_hw_display_impl(const display_settings& s, hw_rasterizer* r)
    : display_impl(s), rasterizer(r)
{
    OSTREL_ASSERT(r);
}

std::unique_ptr<native_bitmap> new_hw_display_impl::create_native_bitmap(const bitmap* b)
{
    OSTREL_ASSERT(b && !!*b);
    // The bitmap gets the raw pointer; the display keeps ownership of the rasterizer.
    return std::make_unique<new_hw_native_bitmap>(rasterizer.get(), &b->get_data());
}

void new_hw_display_impl::fill_rect(const SDL_Rect& r, unsigned int colour)
{
    // With no texture, the zero texel coordinates of the quad are ignored and the constant colour
    // alone is drawn.
    rasterizer->set_texture(nullptr);
    rasterizer->set_color(Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), Uint8(colour >> 24));
    // Colour + destination * TT / 255: premultiplied "over".
    rasterizer->set_blend_funcs(hw_rasterizer::blend_one, hw_rasterizer::blend_src_alpha,
                                hw_rasterizer::blend_one, hw_rasterizer::blend_src_alpha);
    rasterizer->render_quad(0, 0, 0, 0, float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h),
                            false);
}

void new_hw_display_impl::render_rect(const SDL_Rect& r, unsigned int colour, const render_style& style)
{
    if (style.render_mode == mode_stencil) {
        rasterizer->set_stencil_write(true);
        // Colour 0 has TT 0, so it is fully opaque black.
        fill_rect(r, 0);
        rasterizer->set_stencil_write(false);
    } else {
        fill_rect(r, colour);
    }
}

}
}
