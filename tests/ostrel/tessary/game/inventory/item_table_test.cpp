/*
 * Checks how the item table is read from "items.txt" text: which definitions survive duplicates
 * and faulty lines and what numbers they get, each property's default and parsed value, the logged
 * parse errors with their positions, and lookup by name. Small helpers build expected log lines,
 * fetch an item by name and list names by number. Table-driven tests pass each case's text through
 * read_table and compare the returned log with the names or properties that result.
 */
#include "ostrel/tessary/game/inventory/item_table.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/game/entity/table_reading.hpp"
#include "support/exception_message.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;
using lantrix_test::read_table;

// Builds one log line as the reader reports it, always for items.txt; error_at("WORD ('x')", 2, 6,
// "m") gives "Parse error on WORD ('x') [File: 'items.txt' Line: 2 Column: 6]: m".
std::string error_at(const std::string& token, int line, int column, const std::string& message)
{
    return "Parse error on " + token + " [File: 'items.txt' Line: " + std::to_string(line) +
           " Column: " + std::to_string(column) + "]: " + message;
}

// Builds the table through the shared helper; the tests that use it check no log, so they hand it
// fault-free text.
item_data items(const std::string& text)
{
    return lantrix_test::table_of<item_data>(text);
}

// Looks the name up, then fetches by number; find throws for a name the table lacks, as the last
// test shows, so a wrong name fails the test instead of reading another item.
const ItemType& item(const item_data& table, const std::string& name)
{
    return table.get(table.find(name));
}

// Names in number order from 0 to size() - 1, so one comparison checks both which items survived
// and how they were numbered.
std::vector<std::string> names(const item_data& table)
{
    std::vector<std::string> result;
    for (int n = 0; n < table.size(); ++n)
        result.push_back(table.get(n).name);
    return result;
}

// A file, what reading it logs, and the items that survive, by number.
struct file_case {
    const char* what;
    const char* text;
    lines log;
    std::vector<std::string> items;
};

TEST(item_data, keeps_the_definitions_that_survive_faults_in_their_order)
{
    // Columns count from 1: in "item A:" the colon is the 7th character, where a duplicate is
    // reported. A header that lacks its block or its colon is reported at the first token of the
    // next line.
    const file_case cases[] = {
        {"definitions with blocks and on one line are numbered in order",
         "item A:\n  value 1\nitem B: value 2\nitem C:\n  value 3\n", {}, {"A", "B", "C"}},
        {"a duplicate with a block loses only itself and its block",
         "item A: value 1\nitem A:\n  value 2\n  text \"x\"\nitem B:\n  value 3\nitem C: value 4\n",
         {error_at("SYMBOL (':')", 2, 7, "Duplicate item name")}, {"A", "B", "C"}},
        {"a duplicate on one line is dropped alone", "item A: value 1\nitem A: value 2\nitem B: value 3\n",
         {error_at("SYMBOL (':')", 2, 7, "Duplicate item name")}, {"A", "B"}},
        {"a definition without a block is lost, and the next one is read",
         "item A:\nitem B:\n  value 2\nitem C: value 3\n", {error_at("WORD ('item')", 2, 1, "block expected")},
         {"B", "C"}},
        {"a faulty header line loses only its own block",
         "itme A:\n  value 1\nitem B:\n  value 2\nitem C: value 3\nitem D:\n  value 4\n",
         {error_at("WORD ('itme')", 1, 1, "expected keyword 'item'")}, {"B", "C", "D"}},
        {"a header without a colon loses only its own block", "item A\n  value 1\nitem B:\n  value 2\n",
         {error_at("NEWLINE", 2, 1, "expected symbol ':'")}, {"B"}},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<item_data> table;
        // The table is dereferenced even when lines were logged, so every case must still leave a
        // table.
        EXPECT_EQ(read_table(c.text, table), c.log);
        EXPECT_EQ(names(*table), c.items);
    }
}

TEST(item_data, the_first_of_two_definitions_of_a_name_keeps_its_number_and_properties)
{
    std::optional<item_data> table;
    // A's second definition comes third with value 9; it neither takes A's number nor overwrites
    // the first value.
    read_table("item A: value 1\nitem B: value 2\nitem A:\n  value 9\n", table);
    EXPECT_EQ(table->find("A"), 0);
    EXPECT_EQ(item(*table, "A").value, 1);
}

TEST(item_data, read_every_property)
{
    const item_data table = items("item RING_SPEED:\n"
                                  "  appearance items!- 3\n"
                                  "  text \"Fast.\\nFaster.\"\n"
                                  "  value 120\n"
                                  "  equip_pos RING\n"
                                  "  on use: return 1\n"
                                  "  on equip:\n"
                                  "    $speed = 1\n"
                                  "  on unequip: $speed = 0\n");
    const ItemType& t = item(table, "RING_SPEED");
    // The "!-" after the tileset name is not part of the name; the style expected for it is 0x400
    // | 0x40.
    EXPECT_EQ(std::make_tuple(t.appearance.tileset, t.appearance.index, t.appearance.style),
              std::make_tuple(std::string("items"), 3, 0x400 | 0x40));
    // The escaped \n in the file text becomes a real newline in the item's text.
    EXPECT_EQ(t.text, "Fast.\nFaster.");
    EXPECT_EQ(t.value, 120);
    EXPECT_EQ(t.equip_pos, equip_ring);
    EXPECT_FALSE(t.on_use.empty());
    EXPECT_FALSE(t.on_equip.empty());
    EXPECT_FALSE(t.on_unequip.empty());
}

TEST(item_data, an_item_without_properties_has_no_picture_price_position_or_handlers)
{
    std::optional<item_data> table;
    // The block holds one faulty line only.
    read_table("item BARE:\n  colour red\n", table);
    // A definition without a block is dropped, as the first test shows; the faulty line keeps
    // BARE's block, so BARE exists with every default, value -1 among them.
    const ItemType& t = item(*table, "BARE");
    EXPECT_EQ(t.appearance.tileset, "");
    EXPECT_EQ(t.text, "");
    EXPECT_EQ(t.value, -1);
    EXPECT_EQ(t.equip_pos, equip_none);
    EXPECT_TRUE(t.on_use.empty() && t.on_equip.empty() && t.on_unequip.empty());
}

TEST(item_data, equip_positions_by_name)
{
    const item_data table = items("item S: equip_pos SPELL\nitem M: equip_pos MEDALLION\n"
                                  "item R: equip_pos RING\nitem N: equip_pos NECK\n");
    // NECK is 4, not 3: the numbers are not the order of the names in this list.
    EXPECT_EQ(item(table, "S").equip_pos, 0);
    EXPECT_EQ(item(table, "M").equip_pos, 1);
    EXPECT_EQ(item(table, "R").equip_pos, 2);
    EXPECT_EQ(item(table, "N").equip_pos, 4);
}

// A definition's block, what reading it logs, and what the item has then.
struct property_case {
    const char* what;
    const char* block;
    lines log;
    int value;
    int equip_pos;
    bool has_use;
};

TEST(item_data, faulty_property_lines_are_logged_and_the_rest_of_the_block_applies)
{
    const property_case cases[] = {
        {"an unknown property among valid lines", "  value 4\n  colour red\n  equip_pos NECK\n",
         {error_at("WORD ('red')", 3, 10, "Illegal item property: 'colour'")}, 4, 4, false},
        {"an unknown position keeps the one before", "  equip_pos RING\n  equip_pos HAT\n",
         {error_at("WORD ('HAT')", 3, 13, "Invalid equip_pos")}, -1, 2, false},
        {"an unknown position without one before", "  equip_pos HAT\n  value 2\n",
         {error_at("WORD ('HAT')", 2, 13, "Invalid equip_pos")}, 2, -1, false},
        {"a value takes effect before its line's end is checked", "  value 7 8\n",
         {error_at("WORD ('8')", 2, 11, "expected newline")}, 7, -1, false},
        {"a value that is no number", "  value x\n  value 3\n",
         {error_at("NEWLINE", 3, 1, "Expected numeric literal")}, 3, -1, false},
        {"an unknown event drops its handler, and the next line is read", "  on wear: $x = 1\n  value 5\n",
         {error_at("WORD ('wear')", 2, 6, "Illegal event name: 'wear'")}, 5, -1, false},
        {"a handler line without its colon is skipped with its block",
         "  on use\n    $x = 1\n    $y = 2\n  value 3\n", {error_at("NEWLINE", 3, 1, "expected symbol ':'")}, 3, -1,
         false},
        {"handlers on their line and as a block", "  on use: return 1\n  value 1\n", {}, 1, -1, true},
        {"a handler that does not compile stores nothing", "  on use:\n    $x = * 2\n  value 2\n",
         {error_at("SYMBOL ('*')", 3, 10, "expected word")}, 2, -1, false},
    };
    for (const property_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<item_data> table;
        // The table is dereferenced without a check, so each case must leave A defined despite its
        // faults.
        EXPECT_EQ(read_table(std::string("item A:\n") + c.block, table), c.log);
        const ItemType& t = item(*table, "A");
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.equip_pos, c.equip_pos);
        EXPECT_EQ(!t.on_use.empty(), c.has_use);
    }
}

TEST(item_data, an_unknown_name_raises_an_illegal_item_name)
{
    std::optional<item_data> table;
    read_table("item A:\nitem B: value 1\n", table);
    // A had no block and was dropped, so B took number 0. find throws std::runtime_error naming
    // the item, while find_or_none returns -1 instead.
    EXPECT_THROW(table->find("A"), std::runtime_error);
    EXPECT_EQ(lantrix_test::message_of([&] { table->find("A"); }), "Illegal item name: 'A'");
    EXPECT_EQ(table->find_or_none("A"), -1);
    EXPECT_EQ(table->find_or_none("B"), 0);
}

}
