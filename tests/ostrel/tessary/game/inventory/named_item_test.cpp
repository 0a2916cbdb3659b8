/*
 * Checks that a named_item made from an item name counts, wears and adds to an Inventory just as
 * the slot of its number does. It also checks that a name missing from the item table gives number
 * -1 and count 0, is never equipped, changes no slot, and is logged only once, even when a second
 * named_item holds the same name.
 */
#include "ostrel/tessary/game/inventory/named_item.hpp"

#include <gtest/gtest.h>

#include "item_fixtures.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using lines = std::vector<std::string>;

class named_items : public item_test {};

TEST_F(named_items, count_and_wear_like_the_inventory)
{
    const named_item collar_item("COLLAR_SPELL_SUPPRESSION");
    EXPECT_EQ(collar_item.number(), collar);
    inventory.items[collar] = {2, true};
    EXPECT_EQ(collar_item.count_in(inventory), 2);
    EXPECT_TRUE(collar_item.is_equipped_in(inventory));
    collar_item.add_to(inventory, 5);
    EXPECT_EQ(inventory.items[collar].count, 7);
}

TEST_F(named_items, missing_from_the_table_count_0_are_never_worn_and_are_logged_once)
{
    const Inventory before = inventory;
    lines log = lantrix_test::logged_lines([&] {
        const named_item ring("RING_NOWHERE");
        EXPECT_EQ(ring.number(), -1);
        EXPECT_EQ(ring.count_in(inventory), 0);
        EXPECT_FALSE(ring.is_equipped_in(inventory));
        ring.add_to(inventory, 3);
        // Another holder of the name, as code in another place would be.
        const named_item again("RING_NOWHERE");
        EXPECT_EQ(again.count_in(inventory), 0);
        EXPECT_EQ(find_item("RING_NOWHERE"), -1);
    });
    EXPECT_EQ(log, lines{"Illegal item name: 'RING_NOWHERE'"});
    // add_to of 3 for the missing item must leave every slot's count as it was in the copy taken
    // before.
    for (int n = 0; n < item_count; ++n)
        EXPECT_EQ(inventory.items[n].count, before.items[n].count);
    EXPECT_EQ(find_item("POTION"), potion);
}

}
