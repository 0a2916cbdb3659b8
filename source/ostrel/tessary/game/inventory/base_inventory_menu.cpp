/*
 * Draws and drives a grid of item cells that subclasses fill. list_items or set_listing sets the
 * item numbers and the row count. draw asks check_it and draw_it for each cell, then prints the
 * cursor item's description and the funds below the grid. update moves the cursor and passes a
 * fire press to do_it, and advances the step counter that animates the pictures.
 */
#include "ostrel/tessary/game/inventory/base_inventory_menu.hpp"

#include <algorithm>

#include <boost/format.hpp>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/split_text.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"

namespace ostrel::tessary {

namespace {

constexpr unsigned int white_text = 0xFFFFFFFF;
constexpr unsigned int white_pixel = 0x00FFFFFF;
// The funds line and the description lines under the grid.
constexpr int under_grid_height = 40;
// Counted in characters: a description is split into lines of at most this many.
constexpr int description_width = 63;

boost::shared_ptr<font> small_font()
{
    return get_font("default", 8);
}

}

void BaseInventoryMenu::draw(int x, int y) const
{
    // The text area starts right under the last row. The funds line sits 4 pixels down, and the
    // description lines start 12 pixels down, 8 pixels apart.
    const int below_grid = y + rows * cell_size;
    for (int i = 0; i < listed_count(); ++i) {
        const int item = listing[i];
        if (!check_it(item))
            continue;
        draw_it(x + i % columns * cell_size, y + i / columns * cell_size, item);
        // Only the cell under the cursor shows its description, so a cursor on an empty or
        // unchecked cell shows none.
        if (i != cursor)
            continue;
        const std::vector<std::string> lines = split_text(get_item_type(item).text, description_width);
        for (int j = 0; j < static_cast<int>(lines.size()); ++j)
            draw_text(x + 4, below_grid + 12 + 8 * j, lines[j]);
    }
    // The cursor frame is drawn even on cells past the end of the listing.
    display::draw_rectangle(x + cursor % columns * cell_size, y + cursor / columns * cell_size, cell_size,
                            cell_size, white_pixel);
    const int money = get_money();
    if (money >= 0)
        draw_text(x + 4, below_grid + 4, "Current funds: " + std::to_string(money));
}

int BaseInventoryMenu::update()
{
    ++steps;
    if (Input::get(Input::cancel) || Input::get_strike(Input::inventory))
        return 1;
    // Fire acts only when the cursor is on a listed item that passes check_it.
    if (Input::get_strike(Input::fire) && cursor < listed_count() && check_it(listing[cursor])
        && do_it(listing[cursor]))
        return 1;
    // An empty grid moves the cursor as one row would: no division by 0.
    const int cells = std::max(rows, 1) * columns;
    if (Input::get_dx() < 0 && Input::get_pulse(Input::left))
        cursor = cursor <= 0 ? cells - 1 : cursor - 1;
    if (Input::get_dx() > 0 && Input::get_pulse(Input::right))
        cursor = (cursor + 1) % cells;
    // Up from the top row goes to the first cell of the last row.
    if (Input::get_dy() < 0 && Input::get_pulse(Input::up))
        cursor = cursor < columns ? cells - columns : cursor - columns;
    if (Input::get_dy() > 0 && Input::get_pulse(Input::down))
        cursor = (cursor + columns) % cells;
    return 0;
}

void BaseInventoryMenu::run()
{
    run_pulldown(width, rows * cell_size + under_grid_height);
}

void BaseInventoryMenu::list_items(const std::function<bool(int)>& listed)
{
    std::vector<int> items;
    for (int item = 0; item < get_item_data().size(); ++item)
        if (listed(item))
            items.push_back(item);
    set_listing(std::move(items));
}

void BaseInventoryMenu::set_listing(std::vector<int> items)
{
    listing = std::move(items);
    // Rounded up: 20 items give (20 + 15) / 16 = 2 rows.
    rows = (listed_count() + columns - 1) / columns;
}

void BaseInventoryMenu::draw_picture(int x, int y, int item) const
{
    const Tile* tile = get_item_tile(item);
    if (!tile)
        return;
    const int w = tile->owner->tile_width;
    const int h = tile->owner->tile_height;
    tile->draw(x + (cell_size - w) / 2, y + (cell_size - h) / 2, steps, 0, 255);
}

void BaseInventoryMenu::draw_count(int x, int y, int count)
{
    draw_text(x, y, (boost::format("%3d") % count).str());
}

void BaseInventoryMenu::draw_price(int x, int y, int price)
{
    const std::string text = "$" + std::to_string(price);
    // The text is moved right 8 pixels for each character it falls short of four, so "$5" moves 16
    // pixels.
    draw_text(x + (4 - static_cast<int>(text.size())) * 8, y, text);
}

void BaseInventoryMenu::draw_text(int x, int y, const std::string& text)
{
    small_font()->draw_string(x, y, text, white_text);
}

}
