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

unsigned int get_row_colour(bool enabled, int distance)
{
    static const unsigned int colors[4] = {0xFFC000FF, 0xFFFFFFFF, 0x808080FF, 0xC0C0C0FF};
    return colors[2 * (enabled ? 0 : 1) + (distance == 0 ? 1 : 0)];
}

}
