#ifndef PIXORY_DISPLAY_HPP
#define PIXORY_DISPLAY_HPP

#include <memory>

#include "pixory/display_impl.hpp"
#include "pixory/display_settings.hpp"
#include "pixory/render_target.hpp"

namespace pixory {

class bitmap;
class driver;

// The one window, and the render target of everything drawn on the screen.
// Drawing code works in logical pixels; the display multiplies positions by
// the zoom, draws bitmaps through their cached zoomed copies and hands the
// work to the driver's display_impl. When the window is larger than the
// zoomed image, the image is centred in it.
class display : public render_target {
public:
    // A closed display; only one may exist at a time.
    display();
    explicit display(const display_settings& s);
    ~display() override;
    display(const display&) = delete;
    display& operator=(const display&) = delete;

    // The one display, or null.
    static display* get_ptr();

    // (Re)opens: the driver asked for, then "software", each from the zoom
    // asked for (at most 4, at least 1) down to 1. Throws pixory::exception
    // when every attempt fails; the display is closed then.
    void open(const display_settings& s);
    void close();
    bool is_open() const { return !!impl; }
    // The settings in effect; the display must be open.
    const display_settings& get_settings() const;
    // The logical size; 0 when closed.
    unsigned int get_width() const override;
    unsigned int get_height() const override;
    // Called when the application is active again; nothing to do.
    void restore() {}
    void set_icon(const bitmap& b);

    void clear_stencil_buffer() override;
    void update() override;
    void render_bitmap(const bitmap& b, int x, int y, const SDL_Rect* src,
                       const render_style* style) override;
    void render_rect(unsigned int colour, const SDL_Rect* r, const render_style* style) override;

private:
    std::unique_ptr<display_impl> open_with_driver(const driver& d, display_settings s);

    std::unique_ptr<display_impl> impl;
};

}

#endif
