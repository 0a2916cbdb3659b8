/*
 * Runs a menu in a window, with an optional title above it, and turns the window's result into the
 * row index that the public functions return. MenuInteraction sizes itself from the title and the
 * menu before run or run_pulldown reads width and height. It reports a chosen row as selected + 1,
 * which keeps 0 free to mean "keep running", and menu_return takes that 1 off again.
 */
#include "ostrel/tessary/interaction/menu_interaction.hpp"

#include <algorithm>

#include "ostrel/tessary/interaction/window_interaction.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

namespace {

// A title above a menu in a window; its result is the chosen index + 1, or
// -1 when cancelled.
class MenuInteraction : public WindowInteraction {
public:
    MenuInteraction(const std::string& title, const menu& m) : title(window_text(title)), items(m)
    {
        // The title sits above the menu, so the heights add and the wider of the two sets the
        // width.
        height = items.get_height() + this->title.get_height();
        width = std::max(items.get_width(), this->title.get_width());
    }

    void draw(int x, int y) const override
    {
        title.draw(x, y, 0xFFC000FF, -1);
        items.draw(x, y + title.get_height());
    }

    int update() override
    {
        const int r = items.update();
        if (r == -1)
            return -1;
        // A disabled row is not chosen: the window stays open.
        if (r == 1)
            return items.items[items.selected]->is_enabled() ? items.selected + 1 : 0;
        return 0;
    }

    int width = 0;
    int height = 0;

private:
    formatted_text title;
    menu items;
};

menu text_menu(const std::vector<std::string>& texts, int selected)
{
    // The selection is stored unchecked. One outside the rows makes the menu's first update return
    // -1, which counts as a cancel.
    menu m(texts, 0);
    m.selected = selected;
    return m;
}

int menu_return(int r)
{
    // Example: a window result of 3 (row 2 chosen) gives 2, and -1 stays -1.
    return r < 1 ? r : r - 1;
}

}

int pulldown_menu(const std::vector<std::string>& texts, int selected)
{
    return pulldown_menu(text_menu(texts, selected));
}

int pulldown_menu(const menu& m)
{
    MenuInteraction window("", m);
    return menu_return(window.run_pulldown(window.width, window.height));
}

int run_extended_menu(const std::string& title, const std::vector<std::string>& texts, int selected)
{
    return run_extended_menu(title, text_menu(texts, selected));
}

int run_extended_menu(const std::string& title, const menu& m)
{
    MenuInteraction window(title, m);
    return menu_return(window.run(window.width, window.height));
}

}
