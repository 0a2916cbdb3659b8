#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_INVENTORY_ITEM_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_INVENTORY_ITEM_FIXTURES_HPP

// The one "items.txt" of the test program (the table is read once per run)
// with its 8-pixel pictures, and the game variables in which the items'
// scripts leave their traces.

#include <string>
#include <vector>

#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/game/level/level_fixtures.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

// Item n's picture is one 8 by 8 image of colour n (NO_PICTURE's is unused).
const std::vector<unsigned int> item_colours = {0xFFD700, 0xC00000, 0x00C000, 0x0000C0, 0xC0C000, 0x00C0C0, 0xFF6000,
                                               0x60A0FF, 0xA000A0, 0x808000, 0x404040, 0x202020, 0x600000, 0xA0E0FF,
                                               0xFFFF40, 0xFF2000, 0x300030, 0x80C0C0, 0xC06040, 0xC0C040, 0xE0E0A0,
                                               0x40FF80, 0x2040A0};

// The equip and unequip scripts append one digit to the game variable
// "trace": rings A, B and C 1, 2 and 3 when worn and 4, 5 and 6 when taken
// off; MEDALLION_A 7 and 8; SPELL_FIRE 9 when worn. POTION's use script
// counts in "potions" and gives "potion_result".
inline void add_item_data()
{
    lantrix_test::add_once("item_fixtures", [&] {
        add_tile_set("item_pictures", 8, 8, item_colours);
        add_data_files({{"items.txt",
                         "item GOLD_COIN:\n"
                         "  appearance item_pictures 0\n"
                         "  text \"Gold.\"\n"
                         "item RING_A:\n"
                         "  appearance item_pictures 1\n"
                         "  value 50\n"
                         "  equip_pos RING\n"
                         "  on equip: $trace = $trace * 10 + 1\n"
                         "  on unequip: $trace = $trace * 10 + 4\n"
                         "item RING_B:\n"
                         "  appearance item_pictures 2\n"
                         "  value 60\n"
                         "  equip_pos RING\n"
                         "  on equip: $trace = $trace * 10 + 2\n"
                         "  on unequip: $trace = $trace * 10 + 5\n"
                         "item RING_C:\n"
                         "  appearance item_pictures 3\n"
                         "  equip_pos RING\n"
                         "  on equip: $trace = $trace * 10 + 3\n"
                         "  on unequip: $trace = $trace * 10 + 6\n"
                         "item MEDALLION_A:\n"
                         "  appearance item_pictures 4\n"
                         "  text \"A medallion of the old kings.\"\n"
                         "  value 5\n"
                         "  equip_pos MEDALLION\n"
                         "  on equip:\n"
                         "    $trace = $trace * 10 + 7\n"
                         "  on unequip:\n"
                         "    $trace = $trace * 10 + 8\n"
                         "item MEDALLION_B:\n"
                         "  appearance item_pictures 5\n"
                         "  equip_pos MEDALLION\n"
                         "item SPELL_FIRE:\n"
                         "  appearance item_pictures 6\n"
                         "  equip_pos SPELL\n"
                         "  on equip: $trace = $trace * 10 + 9\n"
                         "item SPELL_ICE:\n"
                         "  appearance item_pictures 7\n"
                         "  equip_pos SPELL\n"
                         "item POTION:\n"
                         "  appearance item_pictures 8\n"
                         "  value 10\n"
                         "  on use:\n"
                         "    $potions = $potions + 1\n"
                         "    return $potion_result\n"
                         "item PLAIN:\n"
                         "  appearance item_pictures 9\n"
                         "  value 3\n"
                         "item COLLAR_SPELL_SUPPRESSION:\n"
                         "  appearance item_pictures 10\n"
                         "  equip_pos NECK\n"
                         "item NO_PICTURE: value 7\n"
                         // Worn, it feeds the heroine at every monster's death.
                         "item RING_REAPER:\n"
                         "  appearance item_pictures 12\n"
                         "  equip_pos RING\n"
                         // The heroine's magic and the rings that speed it or
                         // halve the damage of its element.
                         "item ICE_MAGIC:\n  appearance item_pictures 13\n  equip_pos SPELL\n"
                         "item ELECTRICAL_MAGIC:\n  appearance item_pictures 14\n  equip_pos SPELL\n"
                         "item FIRE_MAGIC:\n  appearance item_pictures 15\n  equip_pos SPELL\n"
                         "item SHADOW_MAGIC:\n  appearance item_pictures 16\n  equip_pos SPELL\n"
                         "item RING_ICE:\n  appearance item_pictures 17\n  equip_pos RING\n"
                         "item RING_FIRE:\n  appearance item_pictures 18\n  equip_pos RING\n"
                         "item RING_LIGHTNING:\n  appearance item_pictures 19\n  equip_pos RING\n"
                         "item RING_LIGHT:\n  appearance item_pictures 20\n  equip_pos RING\n"
                         // Faster walking and breath under water.
                         "item RING_SPEED:\n  appearance item_pictures 21\n  equip_pos RING\n"
                         "item MEDALLION_WATER_BREATHING:\n  appearance item_pictures 22\n  equip_pos MEDALLION\n"}});
    });
}

enum test_item : int {
    gold,
    ring_a,
    ring_b,
    ring_c,
    medallion_a,
    medallion_b,
    spell_fire,
    spell_ice,
    potion,
    plain,
    collar,
    no_picture,
    ring_reaper,
    ice_magic,
    electrical_magic,
    fire_magic,
    shadow_magic,
    ring_ice,
    ring_fire,
    ring_lightning,
    ring_light,
    ring_speed,
    water_breathing,
    item_count
};

// An empty world and an empty inventory.
class item_test : public level_test {
protected:
    // What the scripts did, in order: "+A" ring A worn, "-A" taken off,
    // "+M" and "-M" MEDALLION_A, "+F" SPELL_FIRE worn.
    std::vector<std::string> trace()
    {
        static const char* const events[] = {"", "+A", "+B", "+C", "-A", "-B", "-C", "+M", "-M", "+F"};
        std::vector<std::string> result;
        for (const char digit : std::to_string(ostrel::tessary::game::var("trace")))
            if (digit != '0')
                result.push_back(events[digit - '0']);
        ostrel::tessary::game::var("trace") = 0;
        return result;
    }

    // The data before the inventory, which reads the table.
    const bool data_added = (add_item_data(), true);
    ostrel::tessary::Inventory inventory;
};

}

#endif
