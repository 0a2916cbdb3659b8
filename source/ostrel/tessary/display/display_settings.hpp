#ifndef OSTREL_TESSARY_DISPLAY_DISPLAY_SETTINGS_HPP
#define OSTREL_TESSARY_DISPLAY_DISPLAY_SETTINGS_HPP

#include "pixory/display_settings.hpp"

namespace ostrel::tessary {

// Overwrites the fields that the [display] section of the configuration
// gives: driver (or, when it is empty, the older key open_gl: "on" gives
// "opengl", any other value "sdl"), scale (clamped to 1..4; a value that is
// no number is passed over) and target ("window", or full screen for any
// other value). Missing keys leave their fields as they are.
void load_display_settings(pixory::display_settings& settings);

// Writes driver, target ("window" or "full screen") and scale, in this order.
void save_display_settings(const pixory::display_settings& settings);

namespace display {

// The display settings of the run, each 640 by 480, zoom 1, "opengl", a
// window at start-up. Outside a pending confirmation of the display menu,
// configured equals saved.
struct settings_records {
    // As configured, edited by the display menu.
    pixory::display_settings configured;
    // As last confirmed.
    pixory::display_settings saved;
    // As in effect: read back from the open display by the display menu.
    pixory::display_settings actual;
};

settings_records& get_settings_records();

// Alt+Return: switches the configured settings between window and full
// screen, reopens the display with them and saves them, without asking.
// When no mode can show the other target, the display stays as it was and
// nothing is saved.
void toggle_full_screen();

}

}

#endif
