#ifndef PIXORY_OPENGL_HW_RASTERIZER_HPP
#define PIXORY_OPENGL_HW_RASTERIZER_HPP

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <SDL.h>

#include "pixory/hardware/texture_capabilities.hpp"

namespace pixory {
namespace detail {

// A texture of a hardware drawing layer, shared through intrusive_ptr.
class texture {
public:
    texture() = default;
    texture(const texture&) = delete;
    texture& operator=(const texture&) = delete;
    virtual ~texture() = default;

    // Replaces texels r with pixels (r.w * r.h words 0xRRGGBBAA, row by row).
    virtual void load_data(const SDL_Rect& r, const std::vector<unsigned int>& pixels) = 0;

private:
    friend void intrusive_ptr_add_ref(texture* t) { ++t->ref_count; }
    friend void intrusive_ptr_release(texture* t)
    {
        if (--t->ref_count == 0)
            delete t;
    }

    int ref_count = 0;
};

typedef boost::intrusive_ptr<texture> texture_ptr;

// What a hardware drawing layer offers: textures of limited size (its
// capabilities) in a few formats, a constant colour that multiplies the
// texels, blend factors, textured quads and a buffer swap. Positions are window pixels, y down.
class hw_rasterizer : public texture_capabilities {
public:
    // Texture formats.
    enum { format_rgba = 0, format_rgb = 1, format_alpha = 2, format_luminance = 3 };
    // Blend factors.
    enum {
        blend_one = 0,
        blend_zero = 1,
        blend_src_alpha = 2,
        blend_one_minus_src_alpha = 3,
        blend_dst_alpha = 4,
        blend_one_minus_dst_alpha = 5,
        blend_src_color = 6,
        blend_one_minus_src_color = 7
    };

    hw_rasterizer() = default;
    hw_rasterizer(const hw_rasterizer&) = delete;
    hw_rasterizer& operator=(const hw_rasterizer&) = delete;
    virtual ~hw_rasterizer() = default;

    // A new w by h texture of undefined contents, or null when it cannot be
    // made (out of texture memory, a size refused).
    virtual texture_ptr create_texture(unsigned int format, unsigned int w, unsigned int h) = 0;
    virtual void set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a) = 0;
    virtual void set_stencil_write(bool on) = 0;
    virtual void set_blend_funcs(unsigned int src_rgb, unsigned int dst_rgb, unsigned int src_a,
                                 unsigned int dst_a) = 0;
    // Later quads are textured with t, untextured when t is null.
    virtual void set_texture(texture_ptr t) = 0;
    // Texture area (tx0, ty0)-(tx1, ty1), in units of the texture's size, on
    // window area (x0, y0)-(x1, y1). With transpose the texture's x runs down
    // the quad and its y across.
    virtual void render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0,
                             float x1, float y1, bool transpose) = 0;
    virtual void update_display() = 0;
    virtual void clear_stencil_buffer() = 0;

    // The colour buffer is cleared after each swap (the borders would
    // otherwise keep whatever the swap left there).
    int clear_after_swap = 0;
};

}
}

#endif
