// Reads arbitrary text as "items.txt". Handlers are compiled, never run.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/util/assert.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game's names of the scripts, as the program installs them.
    ostrel::tessary::install_game();
    const item_data items(std::string(reinterpret_cast<const char*>(data), size));
    for (int n = 0; n < items.size(); ++n) {
        const ItemType& type = items.get(n);
        OSTREL_ASSERT(items.find(type.name) == n);
        OSTREL_ASSERT(type.equip_pos >= equip_none && type.equip_pos <= equip_neck
                      && type.equip_pos != equip_second_ring);
    }
    return 0;
}
