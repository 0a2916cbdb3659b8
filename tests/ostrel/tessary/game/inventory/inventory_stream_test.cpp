/*
 * Checks how an Inventory is written to and read from a "savegame" stream, built on the item_test
 * fixture's inventory and item numbers. Expected streams are compared as hex text, and bodies are
 * written in the same notation that bytes() turns into raw bytes. load() turns a deserializer
 * error into its message, so each test can check both the message and whether the inventory was
 * left as it was.
 */
#include <string>

#include <gtest/gtest.h>

#include "item_fixtures.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/stream_bytes.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using lines = std::vector<std::string>;

std::string saved(const Inventory& inventory)
{
    // The serializer writes into this string, so its contents after the shift are the whole saved
    // stream, header included.
    std::string stream;
    serializer s(stream, "savegame");
    s << inventory;
    return stream;
}

// A stream of the header and the body's bytes.
std::string stream_with(const std::string& body)
{
    // Constructing the serializer is what puts the header into stream, so the body's bytes follow
    // it.
    std::string stream;
    serializer s(stream, "savegame");
    return stream + bytes(body);
}

class inventory_stream : public item_test {
protected:
    // Loads the stream into the inventory; the deserializer's error, or "".
    std::string load(const std::string& stream)
    {
        // Only deserializer::error is caught; any other exception still ends the test.
        try {
            deserializer d(stream, "savegame");
            d >> inventory;
        } catch (const deserializer::error& e) {
            return e.what();
        }
        return "";
    }
};

// Ring A is equipped first and then pushed into the second ring slot by ring B. The expected
// stream therefore ends with RING_A's name after the item list.
TEST_F(inventory_stream, writes_the_carried_items_by_name_in_item_order_then_the_second_ring)
{
    inventory.items[plain] = {-3, false};
    inventory.items[ring_a] = {2, false};
    inventory.items[ring_b] = {1, false};
    inventory.equip(ring_a);
    inventory.equip(ring_b);
    // Worn while none is carried: not written.
    inventory.items[potion] = {0, true};
    ASSERT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
    EXPECT_EQ(hex(saved(inventory)), hex(stream_with("03 06 'RING_A' 02 01 06 'RING_B' 01 01 05 'PLAIN' 7D 00"
                                                     " 06 'RING_A'")));
}

TEST_F(inventory_stream, saving_loading_and_saving_again_gives_the_same_bytes)
{
    inventory.items[gold] = {999, false};
    inventory.items[plain] = {-7, false};
    inventory.items[ring_a] = {1, false};
    inventory.items[ring_b] = {1, false};
    inventory.equip(ring_a);
    inventory.equip(ring_b);
    inventory.items[medallion_a] = {3, false};
    inventory.equip(medallion_a);
    const std::string first = saved(inventory);
    const Inventory before = inventory;
    // Clears the events recorded so far, so that only a script run during the reload could change
    // what is checked below.
    trace();
    inventory = Inventory();
    // Saving a second time after the reload must match the first save byte for byte. Then each
    // item's count and worn flag, and the second ring slot, must match too.
    ASSERT_EQ(load(first), "");
    EXPECT_EQ(hex(saved(inventory)), hex(first));
    for (int n = 0; n < item_count; ++n)
        EXPECT_EQ(std::make_pair(inventory.items[n].count, inventory.items[n].equipped),
                  std::make_pair(before.items[n].count, before.items[n].equipped))
            << n;
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
    // Loading runs no script.
    EXPECT_EQ(game::var("trace"), 0);
}

TEST_F(inventory_stream, loading_replaces_everything_and_an_empty_one_leaves_nothing_worn)
{
    inventory.items[ring_a] = {1, false};
    inventory.equip(ring_a);
    inventory.equip(ring_b);
    // Rings A and B are worn before this load. The empty stream must clear them, and both ring
    // slots must report -1 afterwards.
    ASSERT_EQ(load(stream_with("00 00")), "");
    for (const Inventory::Item& i : inventory.items)
        EXPECT_EQ(std::make_pair(i.count, i.equipped), std::make_pair(0, false));
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), -1);
    EXPECT_EQ(inventory.get_equipped(equip_ring), -1);
}

TEST_F(inventory_stream, damaged_streams_leave_the_inventory_as_it_was)
{
    const struct {
        const char* what;
        const char* body;
        const char* error;
        lines log;
    } cases[] = {
        {"an item the table lacks", "02 05 'PLAIN' 04 00 04 'ROCK' 01 00 00", "illegal item name",
         {"Illegal item name: 'ROCK'"}},
        {"a second ring the table lacks", "00 04 'ROCK'", "illegal item name", {"Illegal item name: 'ROCK'"}},
        {"a count above 999", "01 05 'PLAIN' E8 07 00 00", "item count above 999", {}},
        {"a negative number of items", "7F 00", "negative number of items", {}},
        {"an item list cut short", "03 05 'PLAIN' 04 00", "deserialization past end of stream", {}},
    };
    // Each case starts from the same inventory, gold at 12. After the failed load, gold must still
    // be 12 and plain must still be 0, so a rejected stream changes nothing. Only the unknown-name
    // cases are expected to log a line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventory = Inventory();
        inventory.items[gold] = {12, false};
        std::string error;
        EXPECT_EQ(lantrix_test::logged_lines([&] { error = load(stream_with(c.body)); }), c.log);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(inventory.items[gold].count, 12);
        EXPECT_EQ(inventory.items[plain].count, 0);
    }
}

TEST_F(inventory_stream, negative_counts_and_999_load_unchanged)
{
    ASSERT_EQ(load(stream_with("02 05 'PLAIN' 7B 00 09 'GOLD_COIN' E7 07 00 00")), "");
    EXPECT_EQ(inventory.items[plain].count, -5);
    EXPECT_EQ(inventory.items[gold].count, 999);
}

}
