#ifndef OSTREL_TESSARY_MAIN_SDL_GAME_SETTINGS_HPP
#define OSTREL_TESSARY_MAIN_SDL_GAME_SETTINGS_HPP

namespace ostrel::tessary {

// The game's SDL settings, made once SDL runs: Unicode text with key
// presses, key repeat after 500 ms every 30 ms, no mouse cursor, joystick
// events on.
void apply_sdl_game_settings();

}

#endif
