#ifndef PIXORY_HARDWARE_TILED_NATIVE_BITMAP_HPP
#define PIXORY_HARDWARE_TILED_NATIVE_BITMAP_HPP

#include "pixory/hardware/texture_capabilities.hpp"
#include "pixory/native_bitmap.hpp"

namespace pixory {
namespace detail {

// A bitmap drawn as textured quads by nothing more than fixed-function
// operations: a texture, a constant colour that multiplies the texels, blend
// factors and a quad. The bitmap is cut into tiles of at most the largest
// texture size; each tile has up to six texture planes, whose texels are
// (from a pixel 0xTTRRGGBB, with a = 255 - TT):
//   0: (R, G, B, a)   1: (G, B, R, a)   2: (B, R, G, a)
//   3: (a, a, a, a)   4: (a, a, a, 0)   5: (0, 0, 0, a)
// with the A byte of planes 0 to 4 cleared when alpha cannot be blended
// separately. A colour matrix is drawn as one additive pass per diagonal of
// the matrix (planes 0 to 2) and one for the offsets (plane 3), each with the
// diagonal's weights as constant colour.
//
// Making and keeping the planes' textures is the back end's part, as are the
// drawing operations themselves.
class tiled_native_bitmap : public native_bitmap {
public:
    enum { num_texture_planes = 6 };

    // Draws with the style's alpha, render mode, colour transforms, quarter
    // turn and mirrors.
    void render(int x, int y, const SDL_Rect& r, const render_style& s) override;

    // Tile columns and rows.
    unsigned int tiles_across() const { return w; }
    unsigned int tiles_down() const { return h; }
    // The pixel size of tile column ix and of tile row iy.
    unsigned int get_texture_width(int ix) const;
    unsigned int get_texture_height(int iy) const;
    // The texture size that holds a tile of w by h pixels.
    void round_up(unsigned int& w, unsigned int& h) const;

protected:
    // caps is not owned and outlives this; the pixel data is not empty.
    tiled_native_bitmap(const texture_capabilities* caps, const bitmap_data* b);

    // Later quads are textured with plane p of tile (ix, iy); false when
    // that texture cannot be had, and the tile is then left out.
    virtual bool select_texture(int plane, int ix, int iy) = 0;
    virtual void set_color(unsigned char r, unsigned char g, unsigned char b, unsigned char a) = 0;
    // Indices of blend factors: 0 one, 1 zero, 2 source alpha, 3 one minus
    // source alpha, 4 destination alpha, 5 one minus destination alpha,
    // 6 source colour, 7 one minus source colour.
    virtual void set_blend_funcs(unsigned int src_rgb, unsigned int dst_rgb, unsigned int src_a,
                                 unsigned int dst_a) = 0;
    // Texture area (tx0, ty0)-(tx1, ty1), in units of the texture's size, on
    // window area (x0, y0)-(x1, y1). With transpose the texture's x runs down
    // the quad and its y across.
    virtual void render_quad(float tx0, float ty0, float tx1, float ty1, float x0, float y0,
                             float x1, float y1, bool transpose) = 0;
    // Around the quad of a stencil pass; a back end without a stencil
    // buffer leaves it.
    virtual void set_stencil_write(bool) {}

private:
    // The passes of one tile's quad.
    void render_tile(int ix, int iy, const float (&texels)[4], const float (&corners)[4],
                     const render_style& s);
    void quad(const float (&texels)[4], const float (&corners)[4], const render_style& s);

    const texture_capabilities* caps;
    unsigned int w;
    unsigned int h;
};

}
}

#endif
