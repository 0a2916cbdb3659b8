#ifndef OSTREL_TESSARY_DISPLAY_SETTING_TEXTS_HPP
#define OSTREL_TESSARY_DISPLAY_SETTING_TEXTS_HPP

#include <string>

#include "pixory/display_settings.hpp"

// The values the display menu shows of a display settings record, and its
// frame-rate switch.

namespace ostrel::tessary::display {

// The driver name.
std::string get_backend_text(const pixory::display_settings& settings);
// "screen" or "window".
std::string get_target_text(const pixory::display_settings& settings);
// The zoomed size of the game's 640 by 480, such as "1280x960"; the logical
// size of the record plays no part.
std::string get_display_scale_text(const pixory::display_settings& settings);

// "on" when [display] show_fps is "on", else "off".
std::string get_fps_flag();
// Writes [display] show_fps "off" when it reads "on", else "on"; the screen
// loop shows the change at its next frame.
void toggle_fps_flag();

}

#endif
