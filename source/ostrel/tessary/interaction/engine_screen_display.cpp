/*
 * Forwards each screen_display call unchanged to the display module, or for text to a font, and
 * holds no state of its own, so every call acts on whatever display is open at that moment.
 */
#include "ostrel/tessary/interaction/engine_screen_display.hpp"

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/display_settings.hpp"
#include "ostrel/tessary/font/font.hpp"

namespace ostrel::tessary {

void engine_screen_display::draw_bar(int x, int y, int w, int h, unsigned colour)
{
    display::draw_bar(x, y, w, h, colour);
}

void engine_screen_display::draw_text(const std::string& font, int size, int x, int y,
                                      unsigned colour, const std::string& text)
{
    // The font is looked up by name and size on every call.
    get_font(font, size)->draw_string(x, y, text, colour);
}

void engine_screen_display::show_back_buffer()
{
    display::show_back_buffer();
}

void engine_screen_display::restore()
{
    display::restore();
}

void engine_screen_display::toggle_full_screen()
{
    display::toggle_full_screen();
}

void engine_screen_display::capture_screenshot()
{
    display::capture_screenshot();
}

}
