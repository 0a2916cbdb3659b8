// Reads arbitrary bytes as a tile map file: the reader must refuse what is
// not a whole map with its error, and a map it gives must have all its cells.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ostrel/tessary/interaction/tile_set/tile_map_file.hpp"
#include "ostrel/util/exception.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const ostrel::tessary::tile_map_file map = ostrel::tessary::read_tile_map_file(bytes);
        if (map.cells.size() != std::size_t(map.width) * std::size_t(map.height) ||
            map.width > ostrel::tessary::max_tile_map_side || map.height > ostrel::tessary::max_tile_map_side ||
            map.cells.size() * 12 > size)
            std::abort();
    } catch (const ostrel::data_error&) {
    }
    return 0;
}
