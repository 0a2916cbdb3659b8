#ifndef OSTREL_TESSARY_GAME_LEVEL_MAP_CODE_HPP
#define OSTREL_TESSARY_GAME_LEVEL_MAP_CODE_HPP

#include <optional>

namespace ostrel::tessary {

// What the code byte of a cell of a level's primary map means.
struct map_code {
    // The byte as the map stores it; it numbers the area's map-code script.
    int value;
    // Codes 0x10 to 0x1F mark the cell of a door and entry slot, 0 to 15.
    std::optional<int> door;
    // Codes below 0x10 do nothing when their cell comes into view.
    bool activates;
    // Codes 0xC0 and up, outside overland levels, act only on the hardest
    // difficulty, and there as the script of the code 0x40 below.
    bool hardest_only;
    int hardest_script;
};

constexpr map_code decode_map_code(int value)
{
    return {value, (value & 0xF0) == 0x10 ? std::optional<int>(value & 0x0F) : std::nullopt, value >= 0x10,
            (value & 0xC0) == 0xC0, value - 0x40};
}

}

#endif
