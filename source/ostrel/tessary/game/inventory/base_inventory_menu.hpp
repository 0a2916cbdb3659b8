#ifndef OSTREL_TESSARY_GAME_INVENTORY_BASE_INVENTORY_MENU_HPP
#define OSTREL_TESSARY_GAME_INVENTORY_BASE_INVENTORY_MENU_HPP

#include <functional>
#include <string>
#include <vector>

#include "ostrel/tessary/interaction/window_interaction.hpp"

namespace ostrel::tessary {

// A window of items as pictures in a grid of 16 columns of 32-pixel cells,
// with a cursor, the description of the item under it and, in shops, the
// player's funds. Each kind of item window decides what is listed, how a
// cell is drawn and what choosing an item does.
class BaseInventoryMenu : public WindowInteraction {
public:
    static constexpr int columns = 16;
    static constexpr int cell_size = 32;
    static constexpr int width = columns * cell_size;

    void draw(int x, int y) const override;
    // Cancel held or the inventory input struck closes the window; fire
    // chooses the item under the cursor; the directions move the cursor over
    // every cell of the grid, wrapping around.
    int update() override;

    // Slides the window in from the top and runs it until it closes.
    void run();

    const std::vector<int>& get_listing() const { return listing; }
    int get_rows() const { return rows; }
    int get_cursor() const { return cursor; }

protected:
    // Draws the cell of the item with its top-left corner at (x, y).
    virtual void draw_it(int x, int y, int item) const = 0;
    // Chooses the item; non-zero closes the window.
    virtual int do_it(int item) = 0;
    // Whether the item's cell is drawn and can be chosen.
    virtual bool check_it(int item) const = 0;
    // The funds shown under the grid; -1 for none.
    virtual int get_money() const { return -1; }

    // Lists every item of the table that passes `listed`, in item order.
    void list_items(const std::function<bool(int)>& listed);
    // Lists the items in the given order.
    void set_listing(std::vector<int> items);
    int listed_count() const { return static_cast<int>(listing.size()); }

    // The item's picture centred in the cell, animated by the window's steps,
    // without the picture's own style marks.
    void draw_picture(int x, int y, int item) const;
    // A number right-aligned in a field of three characters at (x, y).
    static void draw_count(int x, int y, int count);
    // "$" and the price, its right end at the cell's right edge.
    static void draw_price(int x, int y, int price);
    static void draw_text(int x, int y, const std::string& text);

    // Item numbers, cell by cell.
    std::vector<int> listing;
    // (listed items + 15) / 16, which may be 0.
    int rows = 0;
    // The cell under the cursor; cell i is in column i % 16 and row i / 16.
    int cursor = 0;

private:
    // Steps since the window was made: the cell pictures' animation frame.
    int steps = 0;
};

}

#endif
