/*
 * Exercises Inventory's counting, equipping, auto-equipping, use and unequip on the item_test
 * fixture's items. trace() returns the events that the items' equip and unequip scripts recorded
 * since the last call, then starts a new list. In these tests "+X" marks an item being put on and
 * "-X" an item being taken off. Calling trace() with its result ignored clears that list, so a
 * later check sees only what the next call did.
 */
#include "ostrel/tessary/game/inventory/inventory.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "item_fixtures.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using events = std::vector<std::string>;

class inventory_operations : public item_test {
protected:
    // Worn items and counts of the items that a test touches.
    bool worn(int item) const { return inventory.items[item].equipped; }
    int count(int item) const { return inventory.items[item].count; }

    // Leaves the item carried once and worn, with the equip event already cleared from the trace.
    void carry_and_wear(int item)
    {
        inventory.add(item, 1);
        inventory.equip(item);
        trace();
    }
};

TEST_F(inventory_operations, a_new_inventory_has_one_empty_entry_per_item)
{
    EXPECT_EQ(inventory.items.size(), std::size_t(item_count));
    for (const Inventory::Item& i : inventory.items)
        EXPECT_EQ(std::make_pair(i.count, i.equipped), std::make_pair(0, false));
    // Every equip place from equip_spell to equip_neck starts empty, reported as -1 and an empty
    // name.
    for (int pos = equip_spell; pos <= equip_neck; ++pos) {
        EXPECT_EQ(inventory.get_equipped(pos), -1);
        EXPECT_EQ(inventory.get_equipped_name(pos), "");
    }
}

TEST_F(inventory_operations, counts_stop_at_999_from_above_only)
{
    const struct {
        int start;
        int add;
        int count;
    } cases[] = {{0, 600, 600}, {600, 600, 999}, {3, -5, -2}, {999, 1, 999}, {-2, 2147483647, 999},
                 {-5, -2147483647 - 1, -2147483647 - 1}};
    for (const auto& c : cases) {
        inventory.items[plain].count = c.start;
        inventory.add(plain, c.add);
        EXPECT_EQ(count(plain), c.count) << c.start << " + " << c.add;
    }
}

TEST_F(inventory_operations, taking_a_worn_item_to_0_or_below_takes_it_off_first)
{
    // With a count of 1, taking one away reaches 0, so the medallion is taken off first.
    carry_and_wear(medallion_a);
    inventory.add(medallion_a, -1);
    EXPECT_EQ(trace(), events{"-M"});
    EXPECT_FALSE(worn(medallion_a));
    EXPECT_EQ(count(medallion_a), 0);

    inventory.add(medallion_a, 3);
    inventory.equip(medallion_a);
    trace();
    // From 3, taking 2 leaves 1, so it stays worn with no event. Taking 5 more gives -4, which
    // takes it off.
    inventory.add(medallion_a, -2);
    EXPECT_EQ(trace(), events{});
    EXPECT_TRUE(worn(medallion_a));
    inventory.add(medallion_a, -5);
    EXPECT_EQ(trace(), events{"-M"});
    EXPECT_EQ(count(medallion_a), -4);

    // An item not worn is only counted down.
    inventory.add(plain, -5);
    EXPECT_EQ(count(plain), -5);
    EXPECT_EQ(trace(), events{});
}

TEST_F(inventory_operations, a_new_medallion_takes_the_place_of_the_worn_one)
{
    carry_and_wear(medallion_b);
    // Medallion A replaces B in the one medallion place, so B is no longer worn.
    inventory.equip(medallion_a);
    EXPECT_EQ(trace(), events{"+M"});
    EXPECT_FALSE(worn(medallion_b));
    inventory.equip(medallion_b);
    // "unequip" of the item taken off runs before "equip" of the new one.
    EXPECT_EQ(trace(), events{"-M"});
    EXPECT_EQ(inventory.get_equipped(equip_medallion), medallion_b);
    EXPECT_EQ(inventory.get_equipped_name(equip_medallion), "MEDALLION_B");
}

TEST_F(inventory_operations, two_rings_are_worn_and_a_third_displaces_the_second_slot)
{
    // The first two rings fill both ring places. Equipping a third one takes off the ring in the
    // second slot (A), moves the first-slot ring (B) there, and puts the new ring in the first
    // slot.
    inventory.equip(ring_a);
    EXPECT_EQ(trace(), events{"+A"});
    inventory.equip(ring_b);
    // A moves to the second slot, still worn, without a script.
    EXPECT_EQ(trace(), events{"+B"});
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_b);
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
    EXPECT_EQ(inventory.get_equipped_name(equip_second_ring), "RING_A");
    EXPECT_TRUE(worn(ring_a) && worn(ring_b));
    inventory.equip(ring_c);
    EXPECT_EQ(trace(), (events{"-A", "+C"}));
    EXPECT_FALSE(worn(ring_a));
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_c);
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_b);
}

TEST_F(inventory_operations, wearing_the_second_slots_ring_swaps_the_two)
{
    inventory.equip(ring_a);
    inventory.equip(ring_b);
    trace();
    // Equipping the ring already in the second slot swaps the two rings. Its unequip and equip
    // scripts both run, and ring B ends in the second slot.
    inventory.equip(ring_a);
    EXPECT_EQ(trace(), (events{"-A", "+A"}));
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_a);
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_b);
}

TEST_F(inventory_operations, the_ring_worn_first_is_the_lowest_number_outside_the_second_slot)
{
    // The worn flags are set directly, without equip. The first-slot query then reports the
    // lowest-numbered worn ring (B) that is not in the second slot.
    inventory.items[ring_c].equipped = true;
    inventory.items[ring_b].equipped = true;
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_b);
    inventory.equip(ring_a);
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_b);
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_a);
}

TEST_F(inventory_operations, auto_equip_wears_only_into_a_free_place)
{
    // auto_equip only fills an empty place: medallion B is refused while A is worn, plain is never
    // worn, and ring C is refused once both ring places are taken.
    inventory.equip(medallion_a);
    trace();
    inventory.auto_equip(medallion_b);
    EXPECT_FALSE(worn(medallion_b));
    inventory.auto_equip(plain);
    EXPECT_FALSE(worn(plain));
    inventory.auto_equip(ring_a);
    inventory.auto_equip(ring_b);
    EXPECT_EQ(trace(), (events{"+A", "+B"}));
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
    // Both ring places are taken now.
    inventory.auto_equip(ring_c);
    EXPECT_EQ(trace(), events{});
    EXPECT_FALSE(worn(ring_c));
}

TEST_F(inventory_operations, auto_equip_of_the_only_worn_ring_moves_it_to_the_second_slot)
{
    inventory.equip(ring_a);
    trace();
    // When ring A is the only ring worn, auto-equipping it again moves it from the first slot to
    // the second. The first slot is left empty, and the equip script runs once more.
    inventory.auto_equip(ring_a);
    EXPECT_EQ(trace(), events{"+A"});
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
    EXPECT_EQ(inventory.get_equipped(equip_ring), -1);
}

TEST_F(inventory_operations, use_runs_the_use_script_and_gives_its_truth)
{
    inventory.items[potion].count = 2;
    // use() returns whether the potion's use script produced a nonzero result: 0 gives false, 5
    // gives true. The script does not change the potion's count.
    game::var("potion_result") = 0;
    EXPECT_FALSE(inventory.use(potion));
    game::var("potion_result") = 5;
    EXPECT_TRUE(inventory.use(potion));
    EXPECT_EQ(game::var("potions"), 2);
    // The count is the script's business.
    EXPECT_EQ(count(potion), 2);
}

TEST_F(inventory_operations, use_without_a_script_wears_or_takes_off_but_keeps_a_spell)
{
    // An item without a use script toggles between worn and not worn, and use() returns false both
    // times. A spell that is already worn stays worn. Using another spell replaces it in the spell
    // place.
    EXPECT_FALSE(inventory.use(medallion_a));
    EXPECT_TRUE(worn(medallion_a));
    EXPECT_FALSE(inventory.use(medallion_a));
    EXPECT_FALSE(worn(medallion_a));
    EXPECT_EQ(trace(), (events{"+M", "-M"}));

    EXPECT_FALSE(inventory.use(spell_fire));
    EXPECT_FALSE(inventory.use(spell_fire));
    EXPECT_EQ(trace(), events{"+F"});
    EXPECT_TRUE(worn(spell_fire));
    EXPECT_FALSE(inventory.use(spell_ice));
    EXPECT_EQ(inventory.get_equipped_name(equip_spell), "SPELL_ICE");
    EXPECT_FALSE(worn(spell_fire));

    EXPECT_FALSE(inventory.use(plain));
    EXPECT_FALSE(worn(plain));
}

TEST_F(inventory_operations, unequip_empties_the_second_slot)
{
    inventory.equip(ring_a);
    inventory.equip(ring_b);
    trace();
    // Unequipping the ring in the second slot empties that slot, and ring B stays in the first
    // slot.
    inventory.unequip(ring_a);
    EXPECT_EQ(trace(), events{"-A"});
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), -1);
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_b);
}

}
