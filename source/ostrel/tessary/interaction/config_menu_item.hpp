#ifndef OSTREL_TESSARY_INTERACTION_CONFIG_MENU_ITEM_HPP
#define OSTREL_TESSARY_INTERACTION_CONFIG_MENU_ITEM_HPP

#include <string>

#include <boost/function.hpp>

#include "ostrel/tessary/interaction/menu_item.hpp"

namespace ostrel::tessary {

// A settings row in three columns: a label, the value as configured and the
// value in effect, both asked anew at every draw. The row is coloured so
// that the player sees at once whether the configuration took effect: gold
// (white while selected) when the two texts are equal, orange (pink) when
// they differ, grey (light grey) when the row is disabled. The columns are
// not clipped: a long value runs into the next one. Every function must be
// set; an empty one throws boost::bad_function_call when used.
class config_menu_item : public simple_menu_item {
public:
    config_menu_item(const std::string& label, const boost::function0<std::string>& configured,
                     const boost::function0<std::string>& in_effect, const boost::function0<void>& action,
                     const boost::function0<bool>& enabled);

    void draw(int x, int y, int distance) const override;
    int get_width() const override;
    bool is_enabled() const override;

    // Where the value columns start, from the row's left edge.
    static const int configured_column = 224;
    static const int in_effect_column = 368;
    static const int width = 512;

private:
    std::string label;
    boost::function0<std::string> configured;
    boost::function0<std::string> in_effect;
    boost::function0<bool> enabled;
};

}

#endif
