#ifndef PIXORY_OPENGL_OPENGL_RASTERIZER_HPP
#define PIXORY_OPENGL_OPENGL_RASTERIZER_HPP

#include "pixory/display_settings.hpp"
#include "pixory/opengl/hw_rasterizer.hpp"

namespace pixory {
namespace detail {

// The rasterizer on fixed-function OpenGL, through SDL's OpenGL mode. Every
// state change goes through a cache of what was last set, so that the many
// passes of the tiled renderer cost no repeated GL calls.
//
// Textures are 0xRRGGBBAA words (GL_UNSIGNED_INT_8_8_8_8).
class opengl_rasterizer : public hw_rasterizer {
public:
    // Opens an OpenGL video mode for s (which may grow its borders), with
    // 8 bits per channel, destination alpha and double buffering, and
    // reads the capabilities. Throws pixory::exception when no mode opens
    // or the extensions cannot be loaded.
    explicit opengl_rasterizer(display_settings& s);

    texture_ptr create_texture(unsigned int format, unsigned int w, unsigned int h) override;
    void set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a) override;
    void set_stencil_write(bool on) override;
    void set_blend_funcs(unsigned int src_rgb, unsigned int dst_rgb, unsigned int src_a,
                         unsigned int dst_a) override;
    void set_texture(texture_ptr t) override;
    void render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0, float x1,
                     float y1, bool transpose) override;
    void update_display() override;
    void clear_stencil_buffer() override;

    // The OpenGL calls made by every rasterizer so far, state queries and
    // texture uploads included; what the state cache saves shows here.
    static unsigned long gl_calls_made();
};

}
}

#endif
