#ifndef OSTREL_TESSARY_INTERACTION_CONFIG_MENU_HPP
#define OSTREL_TESSARY_INTERACTION_CONFIG_MENU_HPP

namespace ostrel::tessary {

// The settings menu of the title screen and of the game menu: a sliding menu
// of "Input", "Display" and "Sound", each running its settings screen over
// it and coming back to it with the same row selected. Returns when the
// player leaves it.
void config_menu();

}

#endif
