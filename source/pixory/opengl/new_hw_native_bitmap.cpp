/*
 * Keeps one texture per tile and plane of a bitmap in a flat vector. A texture is made only when
 * render_tile first selects it, by converting that tile's pixels into the plane's texel layout.
 * The pass-level operations are forwarded to the shared rasterizer.
 */
#include "pixory/opengl/new_hw_native_bitmap.hpp"

#include "ostrel/util/assert.hpp"
#include "ostrel/util/log.hpp"
#include "pixory/bitmap_data.hpp"

namespace pixory {
namespace detail {

namespace {

// The texel word 0xRRGGBBAA of plane p for a pixel 0xTTRRGGBB.
unsigned int plane_texel(int p, unsigned int pixel, bool keep_alpha)
{
    const unsigned int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    // Pixel 0x40FF8000 gives a = 191 and, in plane 1, the word 0x8000FFBF.
    const unsigned int a = 255 - (pixel >> 24);
    const unsigned int alpha = keep_alpha ? a : 0;
    switch (p) {
    case 0:
        return r << 24 | g << 16 | b << 8 | alpha;
    case 1:
        return g << 24 | b << 16 | r << 8 | alpha;
    case 2:
        return b << 24 | r << 16 | g << 8 | alpha;
    case 3:
        return a << 24 | a << 16 | a << 8 | alpha;
    case 4:
        return a << 24 | a << 16 | a << 8;
    // Plane 5 keeps only a, in the alpha byte.
    default:
        return a;
    }
}

}

// One null slot per tile and plane: 3 by 2 tiles make 36 slots.
new_hw_native_bitmap::new_hw_native_bitmap(hw_rasterizer* r, const bitmap_data* b)
    : tiled_native_bitmap(r, b), rasterizer(r),
      textures(std::size_t(tiles_across()) * tiles_down() * num_texture_planes)
{
}

texture_ptr& new_hw_native_bitmap::get_texture(int plane, int ix, int iy)
{
    // Slots are tile-major: with 3 columns, tile (1, 2) plane 4 is (2 * 3 + 1) * 6 + 4 = 46.
    return textures[(std::size_t(iy) * tiles_across() + unsigned(ix)) * num_texture_planes
                    + unsigned(plane)];
}

void new_hw_native_bitmap::generate_texture(int plane, int ix, int iy)
{
    OSTREL_ASSERT(plane >= 0 && plane < num_texture_planes);
    OSTREL_ASSERT(get_base() && !!*get_base());
    OSTREL_ASSERT(ix >= 0 && unsigned(ix) < tiles_across() && iy >= 0
                  && unsigned(iy) < tiles_down());
    static const unsigned int formats[num_texture_planes] = {
        hw_rasterizer::format_rgba,      hw_rasterizer::format_rgb,       hw_rasterizer::format_rgb,
        hw_rasterizer::format_luminance, hw_rasterizer::format_luminance, hw_rasterizer::format_alpha};
    const bitmap_data& data = *get_base();
    // An opaque bitmap's plane 0 needs no alpha channel.
    const unsigned int format =
        plane == 0 && data.is_opaque() ? unsigned(hw_rasterizer::format_rgb) : formats[plane];

    const unsigned int tw = get_texture_width(ix), th = get_texture_height(iy);
    unsigned int size_w = tw, size_h = th;
    round_up(size_w, size_h);

    // Only the tile's tw by th texels are loaded, into the top-left of the padded texture;
    // render's texel coordinates stay inside that corner.
    std::vector<unsigned int> words;
    words.reserve(std::size_t(tw) * th);
    // Plane 5 is alpha alone, so it always keeps it.
    const bool keep_alpha = rasterizer->separate_blend_ok || plane == 5;
    for (unsigned int y = 0; y < th; ++y) {
        // data[] yields a row pointer; the tile starts max_texture_width pixels per column into
        // it.
        const unsigned int* row = data[iy * rasterizer->max_texture_height + y]
                                  + ix * rasterizer->max_texture_width;
        for (unsigned int x = 0; x < tw; ++x)
            words.push_back(plane_texel(plane, row[x], keep_alpha));
    }

    texture_ptr& slot = get_texture(plane, ix, iy);
    slot = rasterizer->create_texture(format, size_w, size_h);
    // A failed create leaves the slot null.
    if (slot)
        slot->load_data(SDL_Rect{0, 0, Uint16(tw), Uint16(th)}, words);
}

bool new_hw_native_bitmap::load_texture(int plane, int ix, int iy)
{
    texture_ptr& slot = get_texture(plane, ix, iy);
    // A slot left empty by a failure is tried again at each selection.
    if (!slot)
        generate_texture(plane, ix, iy);
    if (!slot) {
        // A frame with a missing tile is better than one drawn from an
        // unmade texture; said once, as it would repeat every frame.
        static bool told = false;
        if (!told)
            ostrel::log(ostrel::warning_level, "a texture could not be made; parts of images are not drawn");
        told = true;
        return false;
    }
    rasterizer->set_texture(slot);
    return true;
}

}
}
