/*
 * Draws a settings row as a label, the configured value and the value in effect. The colour
 * depends on whether the row is enabled and whether the two texts match. Running the action is
 * left to simple_menu_item.
 */
#include "ostrel/tessary/interaction/config_menu_item.hpp"

#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

config_menu_item::config_menu_item(const std::string& label, const boost::function0<std::string>& configured,
                                   const boost::function0<std::string>& in_effect,
                                   const boost::function0<void>& action, const boost::function0<bool>& enabled)
    : simple_menu_item(action), label(label), configured(configured), in_effect(in_effect), enabled(enabled)
{
}

void config_menu_item::draw(int x, int y, int distance) const
{
    const std::string configured_text = configured();
    const std::string in_effect_text = in_effect();
    // Disabled comes first: a disabled row is drawn as disabled even when its values differ.
    const row_state state =
        !is_enabled() ? row_disabled : configured_text == in_effect_text ? row_plain : row_differs;
    const unsigned int colour = get_row_colour(state, distance);
    window_text(label).draw(x, y, colour, -1);
    window_text(configured_text).draw(x + configured_column, y, colour, -1);
    window_text(in_effect_text).draw(x + in_effect_column, y, colour, -1);
}

// The width is fixed by the constant, whatever the length of the texts.
int config_menu_item::get_width() const
{
    return width;
}

bool config_menu_item::is_enabled() const
{
    return enabled();
}

}
