/*
 * Implements hw_rasterizer on fixed-function OpenGL. The constructor opens the video mode,
 * initialises GLEW, records the texture capabilities and sets a y-down pixel projection; after
 * that, textures can be created and quads drawn. Blending, texturing, the bound texture and
 * stencil writing are mirrored in one file-level gl_state, so repeated settings skip their GL
 * calls. Every call is counted through gl, and gl_calls_made reports the total.
 */
#include "pixory/opengl/opengl_rasterizer.hpp"

#include <GL/glew.h>

#include <algorithm>
#include <utility>

#include <boost/throw_exception.hpp>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/log.hpp"
#include "pixory/exception.hpp"
#include "pixory/opengl/swap_control.hpp"
#include "pixory/video_mode.hpp"

namespace pixory {
namespace detail {

namespace {

// Indexed by the format enum, in its order: rgba, rgb, alpha, luminance.
const GLint type_table[] = {GL_RGBA8, GL_RGB8, GL_ALPHA8, GL_LUMINANCE8};

// Indexed by the blend factor enum, 0 to 7 in its order.
const GLenum blend_factors[] = {GL_ONE,       GL_ZERO,
                                GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR};

// The GL calls made on the one context so far.
unsigned long gl_calls = 0;

// Every GL call goes through here, so that what a frame costs can be counted.
template <class F, class... A>
auto gl(F f, A&&... a)
{
    ++gl_calls;
    return f(std::forward<A>(a)...);
}

// What was last set on the one context.
struct {
    // A setter that finds its request equal to these skips the GL call, so these must change with
    // every GL call that changes the matching state.
    int blending;
    int texturing;
    GLuint texture;
    GLenum src_rgb, dst_rgb, src_a, dst_a;
    int stencil_write;
} gl_state;

// Brings GL and the mirror into agreement: blending and texturing off, factors one/zero, stencil
// kept, and both colour and stencil buffers cleared.
void reset_gl_state()
{
    gl(glDisable, GL_BLEND);
    gl(glDisable, GL_TEXTURE_2D);
    gl(glBlendFunc, GL_ONE, GL_ZERO);
    // The stencil rule passes where the stencil's low bit is 0.
    gl(glStencilFunc, GL_EQUAL, 0, 1);
    gl(glStencilOp, GL_KEEP, GL_KEEP, GL_KEEP);
    gl_state.blending = 0;
    gl_state.texturing = 0;
    gl_state.texture = 0;
    gl_state.src_rgb = GL_ONE;
    gl_state.dst_rgb = GL_ZERO;
    gl_state.src_a = GL_ONE;
    gl_state.dst_a = GL_ZERO;
    gl_state.stencil_write = 0;
    gl(glClear, GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void enable_texture(GLuint name)
{
    if (!gl_state.texturing) {
        gl(glEnable, GL_TEXTURE_2D);
        gl_state.texturing = 1;
    }
    if (gl_state.texture != name) {
        gl(glBindTexture, GL_TEXTURE_2D, name);
        gl_state.texture = name;
    }
}

void disable_texture()
{
    if (gl_state.texturing) {
        gl(glDisable, GL_TEXTURE_2D);
        gl_state.texturing = 0;
    }
}

class opengl_texture : public texture {
public:
    opengl_texture() { gl(glGenTextures, 1, &name); }

    ~opengl_texture() override
    {
        // GL may hand this name to a later texture, which would otherwise look already bound and
        // never be bound.
        if (gl_state.texture == name) {
            disable_texture();
            // GL binds 0 when the bound texture is deleted.
            gl_state.texture = 0;
        }
        gl(glDeleteTextures, 1, &name);
    }

    void load_data(const SDL_Rect& r, const std::vector<unsigned int>& pixels) override
    {
        OSTREL_ASSERT(pixels.size() == unsigned(r.w) * unsigned(r.h));
        // Binds directly rather than through enable_texture, which keeps the mirror's bound name
        // right without turning texturing on.
        gl(glBindTexture, GL_TEXTURE_2D, name);
        gl_state.texture = name;
        // Rows are r.w texels long, so the vector is read packed; GL_UNSIGNED_INT_8_8_8_8 with
        // GL_RGBA reads each word as 0xRRGGBBAA.
        gl(glPixelStorei, GL_UNPACK_ROW_LENGTH, r.w);
        gl(glTexSubImage2D, GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RGBA,
           GL_UNSIGNED_INT_8_8_8_8, pixels.data());
    }

    GLuint name = 0;
};

}

// Attributes must be set before set_video_mode makes the context, and GLEW and every GL query work
// only after it exists.
opengl_rasterizer::opengl_rasterizer(display_settings& s)
{
    const Uint32 flags = SDL_OPENGL | (s.fullscreen ? SDL_FULLSCREEN : 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Set by enable_vertical_sync once the context is current.
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, -1);
    if (!set_video_mode(s, 32, flags))
        BOOST_THROW_EXCEPTION(exception());
    // Any border, for instance a left border of 16, sets it to 1; with all four borders at 0 it
    // stays 0.
    clear_after_swap = s.border_left + s.border_right != 0 || s.border_top + s.border_bottom != 0;
    if (!enable_vertical_sync())
        ostrel::log(ostrel::debug_level, "no vertical synchronisation");
    if (glewInit() != GLEW_OK)
        BOOST_THROW_EXCEPTION(exception());

    GLint max_size = 0;
    gl(glGetIntegerv, GL_MAX_TEXTURE_SIZE, &max_size);
    // Both sides take GL's single limit, at least 1 so the tile arithmetic never divides by zero.
    max_texture_width = max_texture_height = unsigned(std::max(max_size, 1));
    npot_ok = GLEW_ARB_texture_non_power_of_two ? 1 : 0;
    non_square_ok = 1;
    separate_blend_ok = GLEW_EXT_blend_func_separate ? 1 : 0;

    gl(glDisable, GL_DEPTH_TEST);
    gl(glDisable, GL_CULL_FACE);
    // The viewport and projection cover the whole window, borders included.
    const GLsizei w = GLsizei(s.get_window_width()), h = GLsizei(s.get_window_height());
    gl(glViewport, 0, 0, w, h);
    // y down, one unit per window pixel, from the window's top-left corner.
    gl(glMatrixMode, GL_PROJECTION);
    gl(glLoadIdentity);
    gl(glOrtho, 0, w, h, 0, -1, 1);
    gl(glMatrixMode, GL_MODELVIEW);
    gl(glLoadIdentity);
    reset_gl_state();
}

texture_ptr opengl_rasterizer::create_texture(unsigned int format, unsigned int w, unsigned int h)
{
    OSTREL_ASSERT(format < sizeof type_table / sizeof type_table[0]);
    // Errors left by earlier calls are not this texture's.
    while (gl(glGetError) != GL_NO_ERROR) {
    }
    // Held by t from the start, so an early return releases it and deletes its name.
    boost::intrusive_ptr<opengl_texture> t(new opengl_texture);
    gl(glBindTexture, GL_TEXTURE_2D, t->name);
    gl_state.texture = t->name;
    // Clamping samples edge texels instead of wrapping to the texture's far side.
    gl(glTexParameteri, GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl(glTexParameteri, GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl(glTexParameteri, GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl(glTexParameteri, GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A null data pointer only allocates; the contents stay undefined until load_data.
    gl(glTexImage2D, GL_TEXTURE_2D, 0, type_table[format], GLsizei(w), GLsizei(h), 0, GL_RGBA,
       GL_UNSIGNED_INT_8_8_8_8, nullptr);
    // Out of texture memory or a size the driver refuses: drawing from it
    // would show garbage.
    if (gl(glGetError) != GL_NO_ERROR)
        return nullptr;
    return t;
}

void opengl_rasterizer::set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    gl(glColor4ub, r, g, b, a);
}

void opengl_rasterizer::set_stencil_write(bool on)
{
    // Only a change of state reaches GL.
    if (gl_state.stencil_write == int(on))
        return;
    gl_state.stencil_write = on;
    if (on)
        gl(glStencilOp, GL_KEEP, GL_KEEP, GL_KEEP);
    else
        gl(glStencilOp, GL_KEEP, GL_INCR, GL_INCR);
}

void opengl_rasterizer::set_blend_funcs(unsigned int src_rgb, unsigned int dst_rgb,
                                        unsigned int src_a, unsigned int dst_a)
{
    OSTREL_ASSERT(src_rgb < 8 && dst_rgb < 8 && src_a < 8 && dst_a < 8);
    const GLenum a = blend_factors[src_rgb], b = blend_factors[dst_rgb], c = blend_factors[src_a],
                 d = blend_factors[dst_a];
    // The first call turns blending on and it stays on here; reset_gl_state turns it off.
    if (!gl_state.blending) {
        gl(glEnable, GL_BLEND);
        gl_state.blending = 1;
    }
    if (a == gl_state.src_rgb && b == gl_state.dst_rgb && c == gl_state.src_a && d == gl_state.dst_a)
        return;
    // Without separate factors only the colour pair is applied, and GL uses it for alpha too; the
    // mirror still records all four, so a repeat is skipped. Example: (1, 7, 1, 7) gives GL_ZERO,
    // GL_ONE_MINUS_SRC_COLOR.
    if (separate_blend_ok)
        gl(glBlendFuncSeparateEXT, a, b, c, d);
    else
        gl(glBlendFunc, a, b);
    gl_state.src_rgb = a;
    gl_state.dst_rgb = b;
    gl_state.src_a = c;
    gl_state.dst_a = d;
}

void opengl_rasterizer::set_texture(texture_ptr t)
{
    // t must come from this rasterizer's create_texture, as the cast assumes an opengl_texture.
    if (t)
        enable_texture(static_cast<opengl_texture&>(*t).name);
    else
        disable_texture();
}

void opengl_rasterizer::render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0,
                                    float x1, float y1, bool transpose)
{
    // Corners go top-left, top-right, bottom-right, bottom-left. With transpose the texel pairs of
    // top-right and bottom-left swap, so (x1, y0) samples (tx0, ty1) and the texture's x runs
    // down.
    gl(glBegin, GL_QUADS);
    gl(glTexCoord2f, tx0, ty0);
    gl(glVertex2f, x0, y0);
    gl(glTexCoord2f, transpose ? tx0 : tx1, transpose ? ty1 : ty0);
    gl(glVertex2f, x1, y0);
    gl(glTexCoord2f, tx1, ty1);
    gl(glVertex2f, x1, y1);
    gl(glTexCoord2f, transpose ? tx1 : tx0, transpose ? ty0 : ty1);
    gl(glVertex2f, x0, y1);
    gl(glEnd);
}

unsigned long opengl_rasterizer::gl_calls_made()
{
    // One counter for the whole process, never reset.
    return gl_calls;
}

void opengl_rasterizer::update_display()
{
    SDL_GL_SwapBuffers();
    if (clear_after_swap)
        gl(glClear, GL_COLOR_BUFFER_BIT);
}

void opengl_rasterizer::clear_stencil_buffer()
{
    // Only the stencil is cleared; colour is left as drawn.
    gl(glClear, GL_STENCIL_BUFFER_BIT);
}

}
}
