#ifndef OSTREL_TESSARY_INTERACTION_DISPLAY_MENU_HPP
#define OSTREL_TESSARY_INTERACTION_DISPLAY_MENU_HPP

namespace ostrel::tessary::display {

// The display menu: driver, target and resolution, each shown as configured
// beside the value in effect, the frame-rate switch and "Reset". Every change
// of driver, target or resolution reopens the display at once and asks
// whether to keep it: "Yes" saves it to the configuration, "No" or a cancel
// goes back to the settings before it. Settings that no driver can open are
// given up at once for those in effect before, without asking. "Reset" tries
// the configured settings again and writes nothing. Returns when the player
// leaves the menu.
void config();

// The text describing the display, in a sliding message window.
void show_details();

}

#endif
