#ifndef PIXORY_OPENGL_NEW_HW_NATIVE_BITMAP_HPP
#define PIXORY_OPENGL_NEW_HW_NATIVE_BITMAP_HPP

#include <vector>

#include "pixory/native_bitmap.hpp"
#include "pixory/opengl/hw_rasterizer.hpp"

namespace pixory {
namespace detail {

// A bitmap as textures of a hardware rasterizer. The bitmap is cut into
// tiles of at most the largest texture size; each tile has up to six texture
// planes, made when first drawn:
//   0: (R, G, B, a)   1: (G, B, R, a)   2: (B, R, G, a)
//   3: (a, a, a, a)   4: (a, a, a, 0)   5: (0, 0, 0, a)
// where a = 255 - the transparency byte. A colour matrix is drawn as one
// additive pass per diagonal of the matrix (planes 0 to 2) and one for the
// offsets (plane 3), each with the diagonal's weights as constant colour.
class new_hw_native_bitmap : public native_bitmap {
public:
    enum { num_texture_planes = 6 };

    // r is not owned and outlives this; the pixel data is not empty.
    new_hw_native_bitmap(hw_rasterizer* r, const bitmap_data* b);

    void render(int x, int y, const SDL_Rect& r, const render_style& s) override;

    // Tile columns and rows.
    unsigned int tiles_across() const { return w; }
    unsigned int tiles_down() const { return h; }
    // The pixel size of tile column ix and of tile row iy.
    unsigned int get_texture_width(int ix) const;
    unsigned int get_texture_height(int iy) const;
    // The texture size that holds a tile of w by h pixels.
    void round_up(unsigned int& w, unsigned int& h) const;

    texture_ptr& get_texture(int plane, int ix, int iy);
    // Makes and loads the texture of one tile and plane; the slot stays
    // empty when the rasterizer cannot make it.
    void generate_texture(int plane, int ix, int iy);
    // Makes the texture when missing and draws with it; false when it cannot
    // be made.
    bool load_texture(int plane, int ix, int iy);

private:
    // The passes of one tile's quad.
    void render_tile(int ix, int iy, const float (&texels)[4], const float (&corners)[4],
                     const render_style& s);
    void quad(const float (&texels)[4], const float (&corners)[4], const render_style& s);

    hw_rasterizer* rasterizer;
    unsigned int w;
    unsigned int h;
    std::vector<texture_ptr> textures;
};

}
}

#endif
