#ifndef OSTREL_TESSARY_GAME_GAME_MENUS_HPP
#define OSTREL_TESSARY_GAME_GAME_MENUS_HPP

// The windows that the game's step opens: they run as nested screens, and
// the game stands still while they are open.

#include <string>

namespace ostrel::tessary::game::detail {

// The inventory box when the inventory input was struck in this step; then,
// when the menu input was, an auto-save and the game menu.
void open_requested_menus();
// "Chapter " + the chapter's numeral + " - " + the difficulty's name, "?"
// for a value that names none.
std::string game_menu_title();
// The keys typed in this step, one by one: F1 for help, the digits for
// spells and potions while alive, F11 and F12 with up held for the
// developer menus, and the help hint for any other. While a speech bubble
// is open only F1 counts.
void read_typed_keys();
// After death: "Try again" goes back to the snapshot; "Quit", or leaving
// the menu, auto-saves and ends the game.
void death_menu();

}

#endif
