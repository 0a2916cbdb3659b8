#ifndef OSTREL_TESSARY_INTERACTION_SOUND_SETTINGS_MENU_HPP
#define OSTREL_TESSARY_INTERACTION_SOUND_SETTINGS_MENU_HPP

namespace ostrel::tessary {

// The sound settings: a sliding window of two rows, "Sound effects: " and
// "Music: " followed by "on" or "off". Choosing a row switches that kind of
// sound at once and writes it to the configuration; the cursor stays on the
// row. Returns when the player leaves the window, every change kept.
void configure_sound();

}

#endif
