#ifndef OSTREL_TESSARY_INTERACTION_MENU_ITEM_HPP
#define OSTREL_TESSARY_INTERACTION_MENU_ITEM_HPP

#include <boost/function.hpp>

namespace ostrel::tessary {

// One row of a menu.
class menu_item {
public:
    menu_item() = default;
    menu_item(const menu_item&) = delete;
    menu_item& operator=(const menu_item&) = delete;
    virtual ~menu_item();

    // The row with its top-left corner at (x, y); distance is how many rows
    // it lies from the selected one (0 for the selected row).
    virtual void draw(int x, int y, int distance) const = 0;
    virtual int get_width() const = 0;
    // Every step while the row is selected; non-zero: the row was chosen.
    virtual int update() = 0;
    virtual bool is_enabled() const;
};

// A row chosen with accept. Its action, when it has one, runs instead and
// the menu stays open (the action may open windows of its own); a row
// without one is chosen. A disabled row does nothing.
class simple_menu_item : public menu_item {
public:
    explicit simple_menu_item(const boost::function0<void>& action);

    int update() override;

    // The enabled function of rows that are always enabled.
    static bool true_function();

private:
    boost::function0<void> action;
};

// The states a row's colour shows.
enum row_state { row_plain = 0, row_differs = 2, row_disabled = 4 };
// The text colour of a row (0xRRGGBBAA), the first while it is not selected
// and the second while it is: gold or white; orange or pink for a setting
// whose values differ; grey or light grey when disabled.
unsigned int get_row_colour(row_state state, int distance);
unsigned int get_row_colour(bool enabled, int distance);

}

#endif
