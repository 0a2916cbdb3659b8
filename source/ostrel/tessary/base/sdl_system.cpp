#include "ostrel/tessary/base/sdl_system.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

sdl_system* the_sdl_system = nullptr;

}

sdl_system::sdl_system()
{
    OSTREL_ASSERT(!the_sdl_system);
    // No audio or timer: sound has its own layer, and SDL_GetTicks needs no
    // subsystem.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0)
        throw std::runtime_error(std::string("Error initializing SDL: ") + SDL_GetError());
    the_sdl_system = this;
}

sdl_system::~sdl_system()
{
    OSTREL_ASSERT(the_sdl_system == this);
    // Cleared first: nothing may register while the clean-up runs.
    the_sdl_system = nullptr;
    for (auto f = exit_functions.rbegin(); f != exit_functions.rend(); ++f)
        (*f)();
    log_error("Shutting down SDL...");
    SDL_Quit();
    log_error("SDL successfully shut down.");
}

void sdl_system::on_exit(void (*f)())
{
    OSTREL_ASSERT(the_sdl_system);
    the_sdl_system->exit_functions.push_back(f);
}

}
