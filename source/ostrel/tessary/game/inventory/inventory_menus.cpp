/*
 * Opens each item window by building it over the inventory and running it: the inventory window, a
 * shop's buy and sell windows, and the free-item window.
 */
#include "ostrel/tessary/game/inventory/inventory_menus.hpp"

#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/inventory/item_windows.hpp"

namespace ostrel::tessary {

void Inventory::menu()
{
    InventoryMenu(*this).run();
}

void buy_menu(Inventory& inventory, const std::vector<std::string>& names)
{
    // Every name is checked before the window opens.
    std::vector<int> goods;
    for (const std::string& name : names)
        goods.push_back(item_name_to_num(name));
    BuyMenu(inventory, std::move(goods)).run();
}

bool sell_menu(Inventory& inventory)
{
    SellMenu menu(inventory);
    // The empty listing is tested before run, so an empty sell window never slides in.
    if (menu.get_listing().empty())
        return false;
    menu.run();
    return true;
}

void free_item_cheat_menu(Inventory& inventory)
{
    FreeItemCheatMenu(inventory).run();
}

}
