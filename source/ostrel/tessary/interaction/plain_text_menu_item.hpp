#ifndef OSTREL_TESSARY_INTERACTION_PLAIN_TEXT_MENU_ITEM_HPP
#define OSTREL_TESSARY_INTERACTION_PLAIN_TEXT_MENU_ITEM_HPP

#include <string>

#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/interaction/menu_item.hpp"

namespace ostrel::tessary {

// A row of fixed text, laid out once in the window font; colour markup in
// the text takes precedence over the row colour.
class plain_text_menu_item : public simple_menu_item {
public:
    plain_text_menu_item(const std::string& text, const boost::function0<void>& action, bool enabled);

    void draw(int x, int y, int distance) const override;
    int get_width() const override;
    bool is_enabled() const override;

private:
    formatted_text text;
    bool enabled;
};

}

#endif
