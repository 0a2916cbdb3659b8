// Reads arbitrary text as "missiles.txt" (first byte even) or "particles.txt"
// (first byte odd) through the shared definition reader, and looks every
// type up again by its name.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/game/entity/missile_type.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void read_missiles(const std::string& text)
{
    const missile_data missiles(text);
    for (int n = 0; n < missiles.size(); ++n) {
        const MissileType& type = missiles.get(n);
        check(missiles.find(type.name) == n);
        // A size left open takes the tile set's, which an empty set lacks.
        check(type.width >= 0 && type.height >= 0);
        check(type.x_offset == type.width / 2 && type.y_offset == type.height / 2);
    }
}

void read_particles(const std::string& text)
{
    const particle_types particles(text);
    // No definition has an empty name.
    try {
        particles.get("");
        std::abort();
    } catch (const std::runtime_error&) {
    }
}

// Missiles whose size is left open ask the tile-set cache, which belongs to
// the SDL owner.
void start_sdl()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static sdl_system sdl;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's names of the scripts, as the program installs them.
    ostrel::tessary::install_game();
    static const bool started = (start_sdl(), true);
    if (!started || size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        read_missiles(text);
    else
        read_particles(text);
    // The data files are empty: every set asked for is an empty one, which
    // the next input need not find again.
    unload_tile_sets();
    return 0;
}
