/*
 * Holds the clock and application state that the screen loop reads. This is an SDL-backed platform
 * until set_screen_platform installs another.
 */
#include "ostrel/tessary/interaction/screen_platform.hpp"

#include <SDL.h>

#include "ostrel/tessary/util/replaceable.hpp"

namespace ostrel::tessary {

namespace {

class sdl_screen_platform : public screen_platform {
public:
    // Each call forwards straight to SDL, so ticks and app state follow SDL's own counter and
    // flags.
    std::uint32_t get_ticks() override { return SDL_GetTicks(); }
    std::uint8_t get_app_state() override { return SDL_GetAppState(); }
    void delay(std::uint32_t ms) override { SDL_Delay(ms); }
};

replaceable<screen_platform>& platform()
{
    static sdl_screen_platform sdl;
    static replaceable<screen_platform> platform(sdl);
    return platform;
}

}

screen_platform& get_screen_platform()
{
    return platform().get();
}

void set_screen_platform(screen_platform* replacement)
{
    platform().install(replacement);
}

}
