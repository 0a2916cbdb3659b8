#ifndef OSTREL_TESSARY_INTERACTION_SCREEN_PLATFORM_HPP
#define OSTREL_TESSARY_INTERACTION_SCREEN_PLATFORM_HPP

#include <cstdint>

namespace ostrel::tessary {

// Time and the application's state, as the screen loop and the music stress
// test read them: SDL's unless a test installs its own clock.
class screen_platform {
public:
    virtual ~screen_platform() = default;
    // Milliseconds on the scale of SDL_GetTicks().
    virtual std::uint32_t get_ticks() = 0;
    // SDL_GetAppState(): 2 input focus, 4 active (shown).
    virtual std::uint8_t get_app_state() = 0;
    // SDL_Delay(): waits that long.
    virtual void delay(std::uint32_t ms) = 0;
};

screen_platform& get_screen_platform();
// Null restores SDL's. The platform must outlive its use.
void set_screen_platform(screen_platform* platform);

}

#endif
