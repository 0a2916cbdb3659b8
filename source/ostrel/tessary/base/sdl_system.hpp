#ifndef OSTREL_TESSARY_BASE_SDL_SYSTEM_HPP
#define OSTREL_TESSARY_BASE_SDL_SYSTEM_HPP

#include <vector>

namespace ostrel::tessary {

// Scoped owner of the SDL library, one per run, on the stack of the program
// entry: creating it starts SDL's video and joystick subsystems, destroying
// it shuts SDL down.
class sdl_system {
public:
    // Throws std::runtime_error "Error initializing SDL: " + SDL's error text
    // when SDL cannot start; no owner exists then.
    sdl_system();
    // Runs the clean-up functions, last registered first, while SDL still
    // runs, then shuts SDL down.
    ~sdl_system();
    sdl_system(const sdl_system&) = delete;
    sdl_system& operator=(const sdl_system&) = delete;

    // Registers a function that releases SDL-bound resources (caches of
    // fonts, tile sets) at shut-down. An owner must exist.
    static void on_exit(void (*f)());

private:
    std::vector<void (*)()> exit_functions;
};

}

#endif
