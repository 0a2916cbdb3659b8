#ifndef OSTREL_TESSARY_INTERACTION_ENGINE_SCREEN_DISPLAY_HPP
#define OSTREL_TESSARY_INTERACTION_ENGINE_SCREEN_DISPLAY_HPP

#include "ostrel/tessary/interaction/screen_display.hpp"

namespace ostrel::tessary {

// The screen loop's and the input's display calls on the open display, the
// engine's drawing layer and its fonts.
class engine_screen_display : public screen_display {
public:
    void draw_bar(int x, int y, int w, int h, unsigned colour) override;
    void draw_text(const std::string& font, int size, int x, int y, unsigned colour,
                   const std::string& text) override;
    void show_back_buffer() override;
    void restore() override;
    void toggle_full_screen() override;
    void capture_screenshot() override;
};

// Installs the engine's display calls for its lifetime, which must lie
// within the display's.
class engine_screen_display_scope {
public:
    engine_screen_display_scope() { set_screen_display(&display); }
    ~engine_screen_display_scope() { set_screen_display(nullptr); }
    engine_screen_display_scope(const engine_screen_display_scope&) = delete;
    engine_screen_display_scope& operator=(const engine_screen_display_scope&) = delete;

private:
    engine_screen_display display;
};

}

#endif
