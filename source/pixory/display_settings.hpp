#ifndef PIXORY_DISPLAY_SETTINGS_HPP
#define PIXORY_DISPLAY_SETTINGS_HPP

#include <string>

namespace pixory {

// How the display is to be opened, or how it was opened (the driver, zoom and
// borders in effect may differ from those asked for).
class display_settings {
public:
    display_settings(unsigned int width, unsigned int height);

    // The logical size in pixels.
    unsigned int width;
    unsigned int height;
    // The integer zoom, 1 to 4.
    int scale;
    // Extra window columns and rows around the zoomed image; grown when a
    // larger video mode than asked for had to be taken.
    unsigned int border_left;
    unsigned int border_top;
    unsigned int border_right;
    unsigned int border_bottom;
    // The driver to use; empty means only the software driver.
    std::string driver_name;
    int fullscreen;

    unsigned int get_scaled_width() const { return width * unsigned(scale); }
    unsigned int get_scaled_height() const { return height * unsigned(scale); }
    // The zoomed image with its borders.
    unsigned int get_window_width() const { return get_scaled_width() + border_left + border_right; }
    unsigned int get_window_height() const { return get_scaled_height() + border_top + border_bottom; }
};

}

#endif
