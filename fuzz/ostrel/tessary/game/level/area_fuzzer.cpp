// Reads arbitrary text as an area file, and every room of it as a level.
// Scripts are compiled, never run: a script may loop for as long as it
// likes, which is no fault.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/util/exception.hpp"
#include "res_pack/res_packer.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary;

namespace {

// The area that the levels read as their own, for its display name.
const char* const host_area = "fuzz_host";

bool add_host_area()
{
    static const std::string archive =
        ostrel::tools::pack_memory_res_archive({{"areas/fuzz_host.txt", "name \"Fuzz\"\n"}});
    return data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size()));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's names of the scripts, as the program installs them.
    ostrel::tessary::install_game();
    static const bool ready = add_host_area();
    if (!ready)
        return 0;
    try {
        const game_area area("fuzz", std::string(reinterpret_cast<const char*>(data), size));
        for (const auto& room : area.rooms) {
            try {
                const Level level(host_area, area.scripts.data(), token_scanner(room.second));
            } catch (const std::runtime_error&) {
                // A room without a primary layer.
            }
        }
    } catch (const ostrel::file_not_found&) {
        // An import of an area that the data files lack.
    }
    return 0;
}
