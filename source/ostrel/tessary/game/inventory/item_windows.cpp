/*
 * Implements the four item windows over an Inventory on top of BaseInventoryMenu: each window
 * draws a cell in draw_it, acts on a choice in do_it (a nonzero return closes the window) and
 * tells in check_it whether a cell is live. Listings come either from list_items with a filter
 * over item numbers or, for a shop, from set_listing with the goods as given. All money moves
 * through the named item "GOLD_COIN", looked up once and shared by every window.
 */
#include "ostrel/tessary/game/inventory/item_windows.hpp"

#include <algorithm>

#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/inventory/named_item.hpp"
#include "ostrel/tessary/interaction/text_box.hpp"

namespace ostrel::tessary {

namespace {

const named_item& gold_coin()
{
    // Static, so the name is resolved once for all windows instead of at each purchase or sale.
    static const named_item gold("GOLD_COIN");
    return gold;
}

}

InventoryMenu::InventoryMenu(Inventory& inventory) : inventory(inventory)
{
    calculate_items();
}

void InventoryMenu::draw_it(int x, int y, int item) const
{
    const Inventory::Item& entry = inventory.items[item];
    if (entry.count == 0)
        return;
    draw_picture(x, y, item);
    if (entry.equipped)
        draw_text(x + 20, y + 12, worn_mark(item));
    if (entry.count > 1)
        draw_count(x + 4, y + 20, entry.count);
}

int InventoryMenu::do_it(int item)
{
    if (inventory.items[item].count == 0)
        return 0;
    // A use script's true result is passed on as 1, which closes the window.
    if (inventory.use(item))
        return 1;
    // The item under the cursor is remembered before the listing is rebuilt, because using up its
    // last one removes it from the listing.
    const int chosen = cursor < listed_count() ? listing[cursor] : -1;
    calculate_items();
    // The window keeps the height it opened with.
    rows = std::max(rows, 1);
    // The listing is in item order, so lower_bound finds the chosen item or the next one after it.
    // Example: listing {2, 5, 9} with the cursor on 5; when 5 is used up the listing becomes {2,
    // 9}, and lower_bound gives 9 at position 1. Had 9 been used up, the listing {2, 5} has
    // nothing at or after 9, so the cursor moves to the last position, 1; an empty listing puts it
    // at 0.
    if (chosen >= 0) {
        const auto next = std::lower_bound(listing.begin(), listing.end(), chosen);
        cursor = next != listing.end() ? static_cast<int>(next - listing.begin()) : std::max(listed_count() - 1, 0);
    }
    return 0;
}

bool InventoryMenu::check_it(int item) const
{
    return inventory.items[item].count != 0;
}

void InventoryMenu::calculate_items()
{
    list_items([this](int item) { return inventory.items[item].count != 0; });
}

const char* InventoryMenu::worn_mark(int item) const
{
    // The ring slot is checked before the second ring slot, so the first ring worn is marked "R".
    if (item == inventory.get_equipped(equip_ring))
        return "R";
    if (item == inventory.get_equipped(equip_second_ring))
        return "L";
    return "E";
}

BuyMenu::BuyMenu(Inventory& inventory, std::vector<int> goods) : inventory(inventory)
{
    // The shop's goods are listed in the order given, not filtered by what is carried.
    set_listing(std::move(goods));
}

void BuyMenu::draw_it(int x, int y, int item) const
{
    draw_picture(x, y, item);
    // The count is drawn even when none is carried, so the buyer sees 0.
    draw_count(x + 4, y + 20, inventory.items[item].count);
    draw_price(x, y + 12, get_item_type(item).value);
}

int BuyMenu::do_it(int item)
{
    const ItemType& type = get_item_type(item);
    // An item without a price is not for sale: taking minus its price of -1
    // would pay the buyer.
    if (type.value < 0 || gold_coin().count_in(inventory) < type.value)
        return 0;
    // Only ring items are limited to one; other goods can be bought repeatedly.
    if (type.equip_pos == equip_ring && inventory.items[item].count != 0) {
        text_box("You already have one and there's no point in buying another.");
        return 0;
    }
    gold_coin().add_to(inventory, -type.value);
    inventory.add(item, 1);
    inventory.auto_equip(item);
    return 0;
}

bool BuyMenu::check_it(int) const
{
    return true;
}

int BuyMenu::get_money() const
{
    return gold_coin().count_in(inventory);
}

SellMenu::SellMenu(Inventory& inventory) : inventory(inventory)
{
    // The listing is made once here; items sold out later stay listed, and check_it marks them as
    // no longer live.
    list_items([&inventory](int item) { return inventory.items[item].count != 0 && get_item_type(item).value >= 0; });
}

void SellMenu::draw_it(int x, int y, int item) const
{
    const int count = inventory.items[item].count;
    if (count == 0)
        return;
    draw_picture(x, y, item);
    if (count > 1)
        draw_count(x + 4, y + 20, count);
    // The sale price is rounded down: an item of value 5 sells for 2, and one of value 1 sells for
    // nothing.
    draw_price(x, y + 12, get_item_type(item).value / 2);
}

int SellMenu::do_it(int item)
{
    // One item leaves the inventory and half its value, rounded down, arrives as gold.
    inventory.add(item, -1);
    gold_coin().add_to(inventory, get_item_type(item).value / 2);
    return 0;
}

bool SellMenu::check_it(int item) const
{
    return inventory.items[item].count != 0;
}

int SellMenu::get_money() const
{
    return gold_coin().count_in(inventory);
}

FreeItemCheatMenu::FreeItemCheatMenu(Inventory& inventory) : inventory(inventory)
{
    // Every item number passes the filter, whatever is carried.
    list_items([](int) { return true; });
}

void FreeItemCheatMenu::draw_it(int x, int y, int item) const
{
    draw_picture(x, y, item);
    draw_count(x + 4, y + 20, inventory.items[item].count);
}

int FreeItemCheatMenu::do_it(int item)
{
    inventory.add(item, 1);
    inventory.auto_equip(item);
    return 0;
}

bool FreeItemCheatMenu::check_it(int) const
{
    return true;
}

}
