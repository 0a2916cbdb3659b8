// Reads arbitrary text as a monster type file. Handlers are compiled, never
// run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ostrel/tessary/game/entity/monster_type.hpp"
#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/util/assert.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's names of the scripts, as the program installs them.
    ostrel::tessary::install_game();
    const MonsterTypeDesc type("fuzz", std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& state : type.states)
        OSTREL_ASSERT(state && state->depth >= 0);
    return 0;
}
