/*
 * Draws a fixed line of text as a menu row, coloured by its enabled flag and its distance from the
 * selection, while simple_menu_item handles accept.
 */
#include "ostrel/tessary/interaction/plain_text_menu_item.hpp"

#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

plain_text_menu_item::plain_text_menu_item(const std::string& text,
                                           const boost::function0<void>& action, bool enabled)
    : simple_menu_item(action), text(window_text(text)), enabled(enabled)
{
}

void plain_text_menu_item::draw(int x, int y, int distance) const
{
    text.draw(x, y, get_row_colour(enabled, distance), -1);
}

int plain_text_menu_item::get_width() const
{
    return text.get_width();
}

bool plain_text_menu_item::is_enabled() const
{
    return enabled;
}

}
