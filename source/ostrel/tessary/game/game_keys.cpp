#include <set>
#include <string>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/game_menus.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_var_cheat.hpp"
#include "ostrel/tessary/game/help_interaction.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/inventory_menus.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/interaction/input.hpp"

namespace ostrel::tessary::game::detail {

namespace {

enum key_code { key_f1 = 282, key_f11 = 292, key_f12 = 293 };

// Steps that "Press F1 for help" shows after a key that does nothing.
const int help_hint_ticks = 128;

// The spells and potions of the digit keys.
const char* digit_item(int key)
{
    switch (key) {
    case '1':
        return "ICE_MAGIC";
    case '2':
        return "ELECTRICAL_MAGIC";
    case '3':
        return "FIRE_MAGIC";
    case '4':
        return "SHADOW_MAGIC";
    case '9':
        return "MANA_POTION";
    case '0':
        return "HEALING_POTION";
    default:
        return nullptr;
    }
}

// One of the item, when one is carried. An item that the table lacks makes
// its key do nothing, said once in the log rather than at every press.
void use_inventory(const std::string& name)
{
    const int item = get_item_data().find_or_none(name);
    if (item < 0) {
        static std::set<std::string> reported;
        if (reported.insert(name).second)
            log_error("Illegal item name: '%s'", name);
        return;
    }
    Inventory& inventory = get_inventory();
    if (inventory.items[item].count >= 1)
        inventory.use(item);
}

// A listed key whose condition does not hold does nothing, not even the
// hint.
void handle_key(int key)
{
    if (const char* item = digit_item(key)) {
        if (hp != 0)
            use_inventory(item);
        return;
    }
    switch (key) {
    case key_f1:
        show_help(0);
        break;
    case key_f11:
        if (Input::get(Input::up))
            game_var_cheat();
        break;
    case key_f12:
        if (Input::get(Input::up))
            free_item_cheat_menu(get_inventory());
        break;
    default:
        help_overlay_ticks = help_hint_ticks;
        break;
    }
}

}

void read_typed_keys()
{
    for (int key; (key = Input::read_key()) != -1;) {
        // A speech bubble takes the keys, which are lost, but for help.
        if (!speech_bubbles.empty() && key != key_f1)
            continue;
        handle_key(key);
    }
}

}
