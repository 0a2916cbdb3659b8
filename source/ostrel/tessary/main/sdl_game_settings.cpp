/*
 * Switches on the SDL 1.2 input and cursor behaviour the game needs, once SDL is running.
 */
#include "ostrel/tessary/main/sdl_game_settings.hpp"

#include <SDL.h>

namespace ostrel::tessary {

void apply_sdl_game_settings()
{
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(500, 30);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_JoystickEventState(SDL_ENABLE);
}

}
