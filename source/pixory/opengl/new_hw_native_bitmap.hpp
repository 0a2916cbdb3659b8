#ifndef PIXORY_OPENGL_NEW_HW_NATIVE_BITMAP_HPP
#define PIXORY_OPENGL_NEW_HW_NATIVE_BITMAP_HPP

#include <vector>

#include "pixory/hardware/tiled_native_bitmap.hpp"
#include "pixory/opengl/hw_rasterizer.hpp"

namespace pixory {
namespace detail {

// A bitmap as textures of a hardware rasterizer, cut into tiles by the
// rasterizer's capabilities. The texture of a tile and plane is made when it
// is first drawn.
class new_hw_native_bitmap : public tiled_native_bitmap {
public:
    // r is not owned and outlives this; the pixel data is not empty.
    new_hw_native_bitmap(hw_rasterizer* r, const bitmap_data* b);

    texture_ptr& get_texture(int plane, int ix, int iy);
    // Makes and loads the texture of one tile and plane; the slot stays
    // empty when the rasterizer cannot make it.
    void generate_texture(int plane, int ix, int iy);
    // Makes the texture when missing and draws with it; false when it cannot
    // be made.
    bool load_texture(int plane, int ix, int iy);

private:
    bool select_texture(int plane, int ix, int iy) override { return load_texture(plane, ix, iy); }
    void set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a) override
    {
        rasterizer->set_color(r, g, b, a);
    }
    void set_blend_funcs(unsigned int src_rgb, unsigned int dst_rgb, unsigned int src_a,
                         unsigned int dst_a) override
    {
        rasterizer->set_blend_funcs(src_rgb, dst_rgb, src_a, dst_a);
    }
    void render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0, float x1,
                     float y1, bool transpose) override
    {
        rasterizer->render_quad(tx0, ty0, tx1, ty1, x0, y0, x1, y1, transpose);
    }
    void set_stencil_write(bool on) override { rasterizer->set_stencil_write(on); }

    hw_rasterizer* rasterizer;
    std::vector<texture_ptr> textures;
};

}
}

#endif
