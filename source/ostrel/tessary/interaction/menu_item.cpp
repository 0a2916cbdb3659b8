/*
 * Default behaviour of menu rows. A row is enabled unless it overrides this, and a simple row
 * reports itself chosen on accept only when it has no action to run.
 */
#include "ostrel/tessary/interaction/menu_item.hpp"

#include "ostrel/tessary/interaction/input.hpp"

namespace ostrel::tessary {

menu_item::~menu_item() = default;

bool menu_item::is_enabled() const
{
    return true;
}

simple_menu_item::simple_menu_item(const boost::function0<void>& action) : action(action) {}

int simple_menu_item::update()
{
    if (!is_enabled() || !Input::get_strike(Input::accept))
        return 0;
    if (action.empty())
        return 1;
    action();
    return 0;
}

bool simple_menu_item::true_function()
{
    return true;
}

unsigned int get_row_colour(row_state state, int distance)
{
    static const unsigned int colors[6] = {0xFFC000FF, 0xFFFFFFFF, 0xFF8000FF,
                                           0xFF8F8FFF, 0x808080FF, 0xC0C0C0FF};
    // The index is the state plus 1 for the selected row. Example: row_differs at distance 0 picks
    // entry 3, 0xFF8F8FFF.
    return colors[state + (distance == 0 ? 1 : 0)];
}

unsigned int get_row_colour(bool enabled, int distance)
{
    return get_row_colour(enabled ? row_plain : row_disabled, distance);
}

}
