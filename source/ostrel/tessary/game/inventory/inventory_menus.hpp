#ifndef OSTREL_TESSARY_GAME_INVENTORY_INVENTORY_MENUS_HPP
#define OSTREL_TESSARY_GAME_INVENTORY_INVENTORY_MENUS_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

class Inventory;

// The item windows of shops and of the developer, each sliding in from the
// top and run until the player cancels it; their effects are on the
// inventory. (Inventory::menu is the inventory window.)

// The shop's buy window over the named items, in that order (a name may
// repeat). A name the table lacks raises std::runtime_error "Illegal item
// name: '" + name + "'" before the window opens.
void buy_menu(Inventory& inventory, const std::vector<std::string>& names);
// The shop's sell window over the carried items that have a price; false,
// without a window, when there are none.
bool sell_menu(Inventory& inventory);
// Every item of the table, one more of it for each choice.
void free_item_cheat_menu(Inventory& inventory);

}

#endif
