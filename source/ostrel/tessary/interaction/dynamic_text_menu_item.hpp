#ifndef OSTREL_TESSARY_INTERACTION_DYNAMIC_TEXT_MENU_ITEM_HPP
#define OSTREL_TESSARY_INTERACTION_DYNAMIC_TEXT_MENU_ITEM_HPP

#include <string>

#include "ostrel/tessary/interaction/menu_item.hpp"

namespace ostrel::tessary {

// A row whose text and enabled state are asked anew at every draw, so that
// they follow the state they show. Its width is declared in characters of
// 16 pixels (0 adds nothing to the menu's width). An empty text or enabled
// function throws boost::bad_function_call when used.
class dynamic_text_menu_item : public simple_menu_item {
public:
    dynamic_text_menu_item(const boost::function0<std::string>& text,
                           const boost::function0<void>& action,
                           const boost::function0<bool>& enabled, int width_in_characters);

    void draw(int x, int y, int distance) const override;
    int get_width() const override;
    bool is_enabled() const override;

private:
    boost::function0<std::string> text;
    boost::function0<bool> enabled;
    int width_in_characters;
};

}

#endif
