#include "ostrel/tessary/game/game_menus.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_var_cheat.hpp"
#include "ostrel/tessary/game/help_interaction.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/inventory_menus.hpp"
#include "ostrel/tessary/game/inventory/named_item.hpp"
#include "ostrel/tessary/interaction/input.hpp"

namespace ostrel::tessary::game::detail {

namespace {

enum key_code { key_f1 = 282, key_f11 = 292, key_f12 = 293 };

// Steps that "Press F1 for help" shows after a key that does nothing.
const int help_hint_ticks = 128;

// The spells and potions of the digit keys; null for other keys.
const named_item* digit_item(int key)
{
    static const named_item ice("ICE_MAGIC"), lightning("ELECTRICAL_MAGIC"), fire("FIRE_MAGIC"),
        shadow("SHADOW_MAGIC"), mana_potion("MANA_POTION"), healing_potion("HEALING_POTION");
    switch (key) {
    case '1':
        return &ice;
    case '2':
        return &lightning;
    case '3':
        return &fire;
    case '4':
        return &shadow;
    case '9':
        return &mana_potion;
    case '0':
        return &healing_potion;
    default:
        return nullptr;
    }
}

// One of the item, when one is carried. An item that the table lacks makes
// its key do nothing.
void use_inventory(const named_item& item)
{
    Inventory& inventory = get_inventory();
    if (item.count_in(inventory) >= 1)
        inventory.use(item.number());
}

// A listed key whose condition does not hold does nothing, not even the
// hint.
void handle_key(int key)
{
    if (const named_item* item = digit_item(key)) {
        if (world().hp != 0)
            use_inventory(*item);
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
        detail::session().help_overlay_ticks = help_hint_ticks;
        break;
    }
}

}

void read_typed_keys()
{
    for (int key; (key = Input::read_key()) != -1;) {
        // A speech bubble takes the keys, which are lost, but for help.
        if (!objects().speech_bubbles.empty() && key != key_f1)
            continue;
        handle_key(key);
    }
}

}
