#ifndef PIXORY_BITMAP_HPP
#define PIXORY_BITMAP_HPP

#include <memory>

#include <SDL.h>
#include <boost/intrusive_ptr.hpp>
#include <boost/rational.hpp>

#include "pixory/render_target.hpp"

namespace pixory {

class bitmap_data;
class native_bitmap;

void intrusive_ptr_add_ref(bitmap_data* d);
void intrusive_ptr_release(bitmap_data* d);

// The one image type: a cheap handle to shared pixel data. Pixels are words
// 0xTTRRGGBB, TT the transparency (0 opaque, 255 invisible, alpha = 255 - TT)
// and the colour premultiplied by the alpha; the word 0 is opaque black.
// Copies share the pixels; writing through the non-const row access first
// gives the writer pixels of its own (copy on write).
class bitmap : public render_target {
public:
    // An empty image of 0 by 0 pixels.
    bitmap();
    // w by h opaque black pixels.
    bitmap(unsigned int w, unsigned int h);
    // Converts s and takes ownership of it (s is freed, also on failure).
    explicit bitmap(SDL_Surface* s);
    bitmap(const bitmap& other);
    bitmap& operator=(const bitmap& other);
    ~bitmap() override;

    // True when the image has no pixels.
    bool operator!() const;
    unsigned int get_width() const override;
    unsigned int get_height() const override;

    // Row y, read only; y < height.
    const unsigned int* operator[](unsigned int y) const;
    // Row y for writing; y < height. Unshares the pixels and drops the flags,
    // the native form and the scaled copies first.
    unsigned int* operator[](unsigned int y);

    // Gives this handle pixel data of its own when others share it.
    void make_unique();

    // No pixel is transparent or translucent.
    bool is_opaque() const;
    // Some pixel is translucent (0 < TT < 255).
    bool has_alpha_channel() const;

    // In-place scaling: by an exact factor (enlarged by the numerator with the
    // pixel-art rules, then reduced by the denominator), nearest-neighbour, or
    // by integer factors. Factors must be greater than 0.
    void scale(boost::rational<int> s);
    void scale_fast(boost::rational<int> s);
    void scale_up(int s);
    void scale_up_fast(int s);
    void scale_down(int s);

    // The image scaled by s, made on first use and cached with the pixels;
    // this bitmap itself for 1/1. The reference stays good until the cache
    // is dropped (flush_all, a write through the non-const row access, or
    // the end of the pixel data).
    const bitmap& as_scaled(boost::rational<int> s) const;

    // The driver's form of the pixels, or null.
    native_bitmap* get_native() const;
    // Stores n (made from this bitmap's pixel data), replacing the old form.
    void set_native(std::unique_ptr<native_bitmap> n) const;
    // Drops every native form and every scaled copy of every image.
    static void flush_all();

    const bitmap_data& get_data() const { return *data; }

    // Drawing into the pixels with the software blend. Callers keep the
    // drawn area inside this bitmap and src inside the source.
    void clear_stencil_buffer() override {}
    void render_bitmap(const bitmap& b, int x, int y, const SDL_Rect* src,
                       const render_style* style) override;
    void render_rect(unsigned int colour, const SDL_Rect* r, const render_style* style) override;
    void update() override {}

private:
    // Unshares the pixels and drops what was derived from them.
    void prepare_write();
    // Unshares the pixels, drops the caches and applies a scaler of the
    // pixel data with factor s (> 0; 1 changes nothing).
    void apply_scaler(void (bitmap_data::*scaler)(int), int s);

    boost::intrusive_ptr<bitmap_data> data;
};

// The whole of b as drawn with style, at the origin: b's size times the
// style's scale, width and height swapped when the style turns it.
SDL_Rect drawn_area(const bitmap& b, const render_style& style);

}

#endif
