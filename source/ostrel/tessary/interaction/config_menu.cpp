/*
 * Builds the settings menu with input, display and sound rows, each running its own settings
 * function when chosen, and shows it as a pulldown menu.
 */
#include "ostrel/tessary/interaction/config_menu.hpp"

#include "ostrel/tessary/interaction/display_menu.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/interaction/sound_settings_menu.hpp"

namespace ostrel::tessary {

void config_menu()
{
    menu m(0);
    m.add_item("Input", Input::configure, true);
    m.add_item("Display", display::config, true);
    m.add_item("Sound", configure_sound, true);
    pulldown_menu(m);
}

}
