#include "ostrel/tessary/game/game_menus.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_var_cheat.hpp"
#include "ostrel/tessary/game/help_interaction.hpp"
#include "ostrel/tessary/interaction/input.hpp"

namespace ostrel::tessary::game::detail {

namespace {

enum key_code { key_f1 = 282, key_f11 = 292, key_f12 = 293 };

// Steps that "Press F1 for help" shows after a key that does nothing.
const int help_hint_ticks = 128;

// A listed key whose condition does not hold does nothing, not even the
// hint.
void handle_key(int key)
{
    switch (key) {
    case key_f1:
        show_help(0);
        break;
    case key_f11:
        if (Input::get(Input::up))
            game_var_cheat();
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
