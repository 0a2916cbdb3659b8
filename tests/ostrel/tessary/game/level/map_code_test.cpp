/*
 * Tests decode_map_code on the edges of each range of codes. Codes below 0x10 do nothing. Codes
 * 0x10 to 0x1F activate door 0 to 15. Codes 0x20 to 0xBF activate with no door. From 0xC0 upward
 * they activate on the hardest difficulty only, with script code value - 0x40, so 0xD3 gives 0x93.
 */
#include "ostrel/tessary/game/level/map_code.hpp"

#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace ostrel::tessary;

// One code value and the fields its decoding should carry.
struct decoding {
    int value;
    std::optional<int> door;
    bool activates;
    bool hardest_only;
    // Read only for the codes that act on the hardest difficulty alone.
    int hardest_script;
};

const decoding decodings[] = {
    {0x00, std::nullopt, false, false, 0},
    {0x0F, std::nullopt, false, false, 0},
    {0x10, 0, true, false, 0},
    {0x14, 4, true, false, 0},
    {0x1F, 15, true, false, 0},
    {0x20, std::nullopt, true, false, 0},
    {0x40, std::nullopt, true, false, 0},
    {0xBF, std::nullopt, true, false, 0},
    {0xC0, std::nullopt, true, true, 0x80},
    {0xD3, std::nullopt, true, true, 0x93},
    {0xFF, std::nullopt, true, true, 0xBF},
};

TEST(map_code, each_range_of_codes_decodes_to_its_door_activation_and_difficulty)
{
    for (const decoding& d : decodings) {
        SCOPED_TRACE(d.value);
        const map_code code = decode_map_code(d.value);
        EXPECT_EQ(code.value, d.value);
        EXPECT_EQ(code.door, d.door);
        EXPECT_EQ(code.activates, d.activates);
        EXPECT_EQ(code.hardest_only, d.hardest_only);
        if (d.hardest_only) {
            EXPECT_EQ(code.hardest_script, d.hardest_script);
        }
    }
}

}
