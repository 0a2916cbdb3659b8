#include "ostrel/tessary/interaction/menu.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/plain_text_menu_item.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

namespace {

const int cursor_width = 16;

// Fixed at their first use. The cursor holds a tile of the tile-set cache,
// which empties when SDL shuts down: they are forgotten with it.
struct menu_metrics {
    int row_height;
    TileSequenceId cursor;
};

std::unique_ptr<menu_metrics> metrics;

void forget_metrics()
{
    metrics.reset();
}

const menu_metrics& get_metrics()
{
    if (!metrics) {
        const auto f = get_window_font();
        metrics.reset(new menu_metrics{f->get_ascent() + f->get_descent(), TileSequenceId("misc16x16", 1, 0)});
        sdl_system::on_exit(forget_metrics);
    }
    return *metrics;
}

}

menu::menu(int selected) : selected(selected) {}

menu::menu(const std::vector<std::string>& texts, int selected) : selected(selected)
{
    for (const std::string& text : texts)
        add_item(text, true);
}

void menu::add_item(menu_item* item)
{
    boost::shared_ptr<menu_item> owned(item);
    items.push_back(owned);
}

void menu::add_item(const std::string& text, bool enabled)
{
    add_item(text, boost::function0<void>(), enabled);
}

void menu::add_item(const std::string& text, const boost::function0<void>& action, bool enabled)
{
    add_item(new plain_text_menu_item(text, action, enabled));
}

bool menu::has_selection() const
{
    return selected >= 0 && selected < static_cast<int>(items.size());
}

int menu::update()
{
    if (!has_selection())
        return -1;
    // The row first: accept and cancel in one step choose it.
    // Held: an action may change the rows. Asked before the row runs: a
    // window that its action runs reads input steps of its own.
    const boost::shared_ptr<menu_item> row = items[selected];
    const bool accepted = row->is_enabled() && Input::get_strike(Input::accept);
    if (row->update())
        return 1;
    // The action ran a window, which this step's cancel may have closed:
    // that cancel was the window's, and this menu stays open.
    if (accepted)
        return 0;
    if (Input::get_strike(Input::cancel))
        return -1;
    selected = move_selection(selected, static_cast<int>(items.size()));
    return 0;
}

int move_selection(int selected, int rows)
{
    if (Input::get_dy() < 0 && Input::get_pulse(Input::up))
        selected = (selected - 1 + rows) % rows;
    if (Input::get_dy() > 0 && Input::get_pulse(Input::down))
        selected = (selected + 1) % rows;
    return selected;
}

void menu::draw(int x, int y) const
{
    const menu_metrics& m = get_metrics();
    // Animated on the wall clock, one frame every 20 ms, whatever the steps.
    const int frame = static_cast<int>(get_screen_platform().get_ticks() / 20);
    m.cursor.draw(x, y + selected * m.row_height + 1, frame, 0, 255);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        items[i]->draw(x + cursor_width, y + i * m.row_height, std::abs(i - selected));
}

int menu::get_width() const
{
    int widest = 0;
    for (const auto& item : items)
        widest = std::max(widest, item->get_width());
    return widest + cursor_width;
}

int menu::get_height() const
{
    return static_cast<int>(items.size()) * get_metrics().row_height + 2;
}

}
