#ifndef OSTREL_TESSARY_INTERACTION_MENU_HPP
#define OSTREL_TESSARY_INTERACTION_MENU_HPP

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/interaction/menu_item.hpp"

namespace ostrel::tessary {

// A vertical list of rows with an animated cursor left of the selected one,
// moved with up and down (wrapping round), chosen with accept and left with
// cancel. A menu has no window of its own: whoever holds it updates and
// draws it. Copies share the rows and keep their own selection.
class menu {
public:
    explicit menu(int selected);
    // One enabled text row without action per text.
    menu(const std::vector<std::string>& texts, int selected);

    // Takes ownership; the item is deleted at once when appending fails.
    void add_item(menu_item* item);
    void add_item(const std::string& text, bool enabled);
    void add_item(const std::string& text, const boost::function0<void>& action, bool enabled);

    // One step: 1 when the selected row was chosen, -1 when the menu was
    // cancelled, else 0. A menu without rows, or whose selection lies
    // outside them, counts as cancelled.
    int update();
    // The cursor and the rows with the menu's top-left corner at (x, y).
    void draw(int x, int y) const;
    // The widest row plus the cursor column.
    int get_width() const;
    // A row height per row, plus 2.
    int get_height() const;

    // Whether selected names one of the rows.
    bool has_selection() const;

    // Not bounded when set: update() treats a selection outside the rows as
    // a cancel.
    int selected;
    std::vector<boost::shared_ptr<menu_item>> items;
};

// The row selected after this step's up and down pulses, among rows rows,
// wrapping round at either end.
int move_selection(int selected, int rows);

}

#endif
