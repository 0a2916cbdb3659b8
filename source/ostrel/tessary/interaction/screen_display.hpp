#ifndef OSTREL_TESSARY_INTERACTION_SCREEN_DISPLAY_HPP
#define OSTREL_TESSARY_INTERACTION_SCREEN_DISPLAY_HPP

#include <string>

namespace ostrel::tessary {

// The display calls of the screen loop and the input. The engine's drawing
// layer installs itself here; tests install a recording one. While none is
// installed nothing is drawn or shown, so the loop and the input also run
// without a window.
class screen_display {
public:
    virtual ~screen_display() = default;
    // A filled rectangle in logical pixels; colour is a pixel word
    // 0xTTRRGGBB, 0 being opaque black.
    virtual void draw_bar(int x, int y, int w, int h, unsigned colour) = 0;
    // A line of text in the named font at that size, its top at y; colour is
    // 0xRRGGBBAA.
    virtual void draw_text(const std::string& font, int size, int x, int y, unsigned colour,
                           const std::string& text) = 0;
    // Presents the finished frame.
    virtual void show_back_buffer() = 0;
    // After the application was inactive.
    virtual void restore() = 0;
    // Alt+Return.
    virtual void toggle_full_screen() = 0;
    // F10.
    virtual void capture_screenshot() = 0;
};

screen_display& get_screen_display();
// Null: no display layer. The display must outlive its use.
void set_screen_display(screen_display* display);

}

#endif
