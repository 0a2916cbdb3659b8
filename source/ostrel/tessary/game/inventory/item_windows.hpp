#ifndef OSTREL_TESSARY_GAME_INVENTORY_ITEM_WINDOWS_HPP
#define OSTREL_TESSARY_GAME_INVENTORY_ITEM_WINDOWS_HPP

#include <vector>

#include "ostrel/tessary/game/inventory/base_inventory_menu.hpp"

namespace ostrel::tessary {

class Inventory;

// The four item windows over an inventory. Prices are counts of
// "GOLD_COIN"; cells show counts right-aligned in three characters.

// The items carried, in item order: use, wear or take off. A worn item is
// marked "R" (the ring worn first), "L" (the second slot's ring) or "E";
// counts above 1 are shown.
class InventoryMenu : public BaseInventoryMenu {
public:
    explicit InventoryMenu(Inventory& inventory);

protected:
    void draw_it(int x, int y, int item) const override;
    // Uses the item; a use script's true result closes the window. After
    // wearing or taking off an item the cursor stays on it; after the last of
    // an item is used up it goes to the next item in item order.
    int do_it(int item) override;
    bool check_it(int item) const override;

private:
    void calculate_items();
    const char* worn_mark(int item) const;

    Inventory& inventory;
};

// A shop's goods in the shop's order, with the count carried and the price.
// Too little gold buys nothing; a ring already carried is refused with a
// message.
class BuyMenu : public BaseInventoryMenu {
public:
    BuyMenu(Inventory& inventory, std::vector<int> goods);

protected:
    void draw_it(int x, int y, int item) const override;
    int do_it(int item) override;
    bool check_it(int item) const override;
    int get_money() const override;

private:
    Inventory& inventory;
};

// The carried items that have a price, sold one at a time for half of it;
// the listing stays as it was made while the window is open.
class SellMenu : public BaseInventoryMenu {
public:
    explicit SellMenu(Inventory& inventory);

protected:
    void draw_it(int x, int y, int item) const override;
    int do_it(int item) override;
    bool check_it(int item) const override;
    int get_money() const override;

private:
    Inventory& inventory;
};

// Every item of the table, one more of it at each choice, worn when its
// place is free.
class FreeItemCheatMenu : public BaseInventoryMenu {
public:
    explicit FreeItemCheatMenu(Inventory& inventory);

protected:
    void draw_it(int x, int y, int item) const override;
    int do_it(int item) override;
    bool check_it(int item) const override;

private:
    Inventory& inventory;
};

}

#endif
