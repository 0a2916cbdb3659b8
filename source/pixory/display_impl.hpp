#ifndef PIXORY_DISPLAY_IMPL_HPP
#define PIXORY_DISPLAY_IMPL_HPP

#include <memory>

#include <SDL.h>

#include "pixory/display_settings.hpp"
#include "pixory/native_bitmap.hpp"

namespace pixory {

class bitmap;
class render_style;

// A driver's side of an open display. A driver (see driver.hpp) opens a
// video mode and returns one of these; the display hands it positions and
// rectangles in window pixels, already zoomed and offset by the borders, and
// bitmaps already scaled to the zoom.
//
// Every native form made by create_native_bitmap is dropped (bitmap::flush_all)
// before the implementation that made it is destroyed.
class display_impl {
public:
    explicit display_impl(const display_settings& s) : settings(s) {}
    display_impl(const display_impl&) = delete;
    display_impl& operator=(const display_impl&) = delete;
    // Releases the driver's own resources; the video mode stays until the
    // next one is set.
    virtual ~display_impl() = default;

    // The driver's form of b's pixel data; b is not empty.
    virtual std::unique_ptr<native_bitmap> create_native_bitmap(const bitmap* b) = 0;
    // Fills r with a pixel word 0xTTRRGGBB.
    virtual void render_rect(const SDL_Rect& r, unsigned int colour, const render_style& style) = 0;
    // Presents the frame.
    virtual void update_display() = 0;
    virtual void clear_stencil_buffer() {}

    // The settings as opened.
    const display_settings& get_settings() const { return settings; }

protected:
    display_settings settings;
};

}

#endif
