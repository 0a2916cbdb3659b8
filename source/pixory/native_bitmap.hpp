#ifndef PIXORY_NATIVE_BITMAP_HPP
#define PIXORY_NATIVE_BITMAP_HPP

#include <SDL.h>

namespace pixory {

class bitmap_data;
class render_style;

// A driver's own form of one pixel data (textures, for instance). It is owned
// by that pixel data and dropped whenever the pixels change or the display
// opens or closes, so it never outlives the driver that made it.
class native_bitmap {
public:
    explicit native_bitmap(const bitmap_data* base) : base(base) {}
    native_bitmap(const native_bitmap&) = delete;
    native_bitmap& operator=(const native_bitmap&) = delete;
    virtual ~native_bitmap() = default;

    // Draws the area src (drawn orientation, of the pre-scaled bitmap) with
    // its top-left at window pixel (x, y).
    virtual void render(int x, int y, const SDL_Rect& src, const render_style& style) = 0;

    const bitmap_data* get_base() const { return base; }

private:
    const bitmap_data* base;
};

}

#endif
