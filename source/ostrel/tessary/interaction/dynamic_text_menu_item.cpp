/*
 * Implements a menu row that calls its text and enabled functions again on every draw, so its
 * label and greyed state follow whatever they report; the action is passed to simple_menu_item.
 */
#include "ostrel/tessary/interaction/dynamic_text_menu_item.hpp"

#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

dynamic_text_menu_item::dynamic_text_menu_item(const boost::function0<std::string>& text,
                                               const boost::function0<void>& action,
                                               const boost::function0<bool>& enabled,
                                               int width_in_characters)
    : simple_menu_item(action), text(text), enabled(enabled), width_in_characters(width_in_characters)
{
}

void dynamic_text_menu_item::draw(int x, int y, int distance) const
{
    const unsigned int colour = get_row_colour(is_enabled(), distance);
    window_text(text()).draw(x, y, colour, -1);
}

int dynamic_text_menu_item::get_width() const
{
    // The width is in pixels, at 16 per character, so a width of 0 adds nothing to the menu's
    // width.
    return width_in_characters * 16;
}

bool dynamic_text_menu_item::is_enabled() const
{
    return enabled();
}

}
