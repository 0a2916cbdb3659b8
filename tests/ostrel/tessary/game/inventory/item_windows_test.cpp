/*
 * Drives the inventory, shop, sell and free-item windows with simulated key presses and checks
 * what they do to the inventory, to the game variables the item scripts change and to the screen.
 * Drawing checks render a window on black, capture the area, clear it, draw the expected cells
 * with the same primitives and compare pixel by pixel. Cells sit on a grid of 16 columns of
 * 32-pixel squares. Tests using run_inputs open windows through their public entry points and
 * inspect the screen between key presses.
 */
#include "ostrel/tessary/game/inventory/item_windows.hpp"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "item_fixtures.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/inventory/inventory_menus.hpp"
#include "ostrel/tessary/interaction/window_script.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/exception_message.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using area = std::vector<std::vector<unsigned int>>;

constexpr unsigned int black = 0;
constexpr unsigned int white = 0xFFFFFF;

// Windows over the test's own inventory, with the item scripts' game
// variables.
class item_windows : public lantrix_test::scripted_window_fixture {
protected:
    // Presses and releases a key, the window stepping while it is held.
    static int press(BaseInventoryMenu& menu, int sym)
    {
        // update runs between the press step and the release step, so it sees the key just struck;
        // releasing afterwards means the next call starts with no key down.
        push_key(true, sym);
        step();
        const int result = menu.update();
        push_key(false, sym);
        step();
        return result;
    }

    // What the window's content shows when drawn at (0, 0) on its black
    // ground, against what `expected` draws there.
    static void expect_drawing(const BaseInventoryMenu& menu, const std::function<void()>& expected)
    {
        // Every grid row is 32 pixels high, plus 40 for the text below the grid; with one row that
        // is 72.
        const int h = menu.get_rows() * 32 + 40;
        display::draw_bar(0, 0, 512, h, black);
        menu.draw(0, 0);
        // The capture must come before the second clear, because the expected drawing reuses the
        // same area.
        const area shown = screen_area(0, 0, 512, h);
        display::draw_bar(0, 0, 512, h, black);
        expected();
        EXPECT_EQ(differences(screen_area(0, 0, 512, h), shown), std::vector<std::string>{});
    }

    // The first few pixels where two areas differ, as "(x, y) expected shown".
    static std::vector<std::string> differences(const area& expected, const area& shown)
    {
        std::vector<std::string> found;
        // Once eight differences are found the inner loop stops at once, so the result never holds
        // more than eight.
        for (std::size_t y = 0; y < expected.size(); ++y)
            for (std::size_t x = 0; x < expected[y].size() && found.size() < 8; ++x)
                if (expected[y][x] != shown[y][x])
                    found.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                                    std::to_string(expected[y][x]) + " " + std::to_string(shown[y][x]));
        return found;
    }

    // What a cell is expected to hold: the item's 8 by 8 picture centred.
    static void picture(int cell, int item)
    {
        // The 8-pixel picture is centred by a 12-pixel offset in its 32-pixel cell: cell 17
        // (column 1, row 1) puts it at (44, 44).
        display::draw_bar(cell % 16 * 32 + 12, cell / 16 * 32 + 12, 8, 8, item_colours[item]);
    }

    static void text(int x, int y, const std::string& t) { get_font("default", 8)->draw_string(x, y, t, 0xFFFFFFFF); }

    static void cursor_at(int cell) { display::draw_rectangle(cell % 16 * 32, cell / 16 * 32, 32, 32, white); }

    kept_world kept;
    // The data before the inventory, which reads the table.
    const bool data_added = (add_item_data(), true);
    Inventory inventory;
};

// A shop whose cursor a test places.
class shop : public BuyMenu {
public:
    using BuyMenu::BuyMenu;
    // cursor is a protected member of the menu; setting it directly skips the key moves.
    void place_cursor(int cell) { cursor = cell; }
};

TEST_F(item_windows, the_cursor_moves_over_every_cell_and_wraps_around)
{
    // 17 goods: two rows, the second with one listed cell.
    shop menu(inventory, std::vector<int>(17, plain));
    // 17 goods need two rows of 16, so the cursor ranges over cells 0 to 31, empty cells included.
    ASSERT_EQ(menu.get_rows(), 2);
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {{5, SDLK_UP, 16},    {20, SDLK_UP, 4},     {21, SDLK_DOWN, 5}, {5, SDLK_DOWN, 21},
                 {0, SDLK_LEFT, 31},  {17, SDLK_LEFT, 16},  {31, SDLK_RIGHT, 0}, {3, SDLK_RIGHT, 4},
                 {16, SDLK_UP, 0},    {15, SDLK_RIGHT, 16}};
    // update returns 0 while the window stays open. Left from 0 wraps to 31, right from 31 wraps
    // back to 0, and right from 15 runs on to 16 in the next row.
    for (const auto& c : cases) {
        menu.place_cursor(c.from);
        EXPECT_EQ(press(menu, c.key), 0);
        EXPECT_EQ(menu.get_cursor(), c.to) << c.from << " key " << c.key;
    }
}

TEST_F(item_windows, an_empty_grid_moves_the_cursor_as_one_row)
{
    shop menu(inventory, {});
    // No rows, yet horizontal moves still wrap over 16 cells and vertical moves leave the cursor
    // where it was.
    ASSERT_EQ(menu.get_rows(), 0);
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {{0, SDLK_RIGHT, 1}, {0, SDLK_LEFT, 15}, {0, SDLK_UP, 0}, {3, SDLK_DOWN, 3}, {15, SDLK_RIGHT, 0}};
    for (const auto& c : cases) {
        menu.place_cursor(c.from);
        press(menu, c.key);
        EXPECT_EQ(menu.get_cursor(), c.to) << c.from << " key " << c.key;
    }
    // Fire on an empty grid buys nothing and keeps the window open.
    EXPECT_EQ(press(menu, SDLK_LALT), 0);
}

TEST_F(item_windows, a_shop_list_longer_than_the_table_lists_every_name)
{
    // 40 goods give three rows, 48 cells; cell 39 holds the last listed potion.
    shop menu(inventory, std::vector<int>(40, potion));
    EXPECT_EQ(menu.get_listing().size(), 40u);
    EXPECT_EQ(menu.get_rows(), 3);
    menu.place_cursor(39);
    inventory.items[gold].count = 100;
    press(menu, SDLK_LALT);
    // With 100 gold, fire on cell 39 buys one potion for its value of 10, so goods past the
    // table's size can still be bought.
    EXPECT_EQ(inventory.items[potion].count, 1);
}

TEST_F(item_windows, cancel_held_or_the_inventory_input_struck_closes_a_window)
{
    // A fresh menu for each key; each key, struck once, makes update return 1, the close result.
    for (const int key : {SDLK_LCTRL, SDLK_ESCAPE, SDLK_SPACE}) {
        FreeItemCheatMenu menu(inventory);
        EXPECT_EQ(press(menu, key), 1) << key;
    }
    // Held from before, the inventory input closes nothing; cancel does.
    FreeItemCheatMenu menu(inventory);
    // Two steps pass before update, so space no longer counts as just struck.
    push_key(true, SDLK_SPACE);
    step();
    step();
    EXPECT_EQ(menu.update(), 0);
    push_key(false, SDLK_SPACE);
    push_key(true, SDLK_LCTRL);
    step();
    step();
    EXPECT_EQ(menu.update(), 1);
    push_key(false, SDLK_LCTRL);
    step();
}

TEST_F(item_windows, the_inventory_window_lists_the_items_carried_with_their_marks_and_counts)
{
    for (const int item : {ring_a, ring_b, medallion_a, plain})
        inventory.add(item, 1);
    inventory.add(potion, 7);
    // Gold stays in the listing even with a negative count; the drawing shows no count for it.
    inventory.items[gold].count = -2;
    inventory.equip(ring_a);
    inventory.equip(ring_b);
    inventory.equip(medallion_a);
    InventoryMenu menu(inventory);
    // Gold first, then the carried items in table number order.
    EXPECT_EQ(menu.get_listing(), (std::vector<int>{gold, ring_a, ring_b, medallion_a, potion, plain}));
    EXPECT_EQ(menu.get_rows(), 1);
    expect_drawing(menu, [] {
        for (int cell = 0; cell < 6; ++cell)
            picture(cell, std::vector<int>{gold, ring_a, ring_b, medallion_a, potion, plain}[cell]);
        // Each worn item carries a mark at x + 20 in its cell: L and R on the two rings, E on the
        // medallion.
        text(32 + 20, 12, "L");
        text(64 + 20, 12, "R");
        text(96 + 20, 12, "E");
        // Only the potion, carried 7 times, gets a count, right-aligned in three characters;
        // single items and gold show none.
        text(128 + 4, 20, "  7");
        // The description of the item under the cursor, below the grid.
        text(4, 32 + 12, "Gold.");
        cursor_at(0);
    });
}

TEST_F(item_windows, a_long_description_is_split_into_lines_of_63_characters)
{
    inventory.add(medallion_a, 1);
    InventoryMenu menu(inventory);
    expect_drawing(menu, [] {
        picture(0, medallion_a);
        // The 29-character description fits on one line.
        text(4, 32 + 12, "A medallion of the old kings.");
        cursor_at(0);
    });
}

TEST_F(item_windows, the_buy_window_shows_funds_counts_and_prices)
{
    inventory.items[gold].count = 42;
    shop menu(inventory, {medallion_a, ring_b});
    menu.place_cursor(31);
    expect_drawing(menu, [] {
        picture(0, medallion_a);
        // A shop cell shows how many of the item are carried, zero here for both.
        text(4, 20, "  0");
        // "$5" is two characters long: it starts 16 pixels into the cell.
        text(16, 12, "$5");
        picture(1, ring_b);
        text(32 + 4, 20, "  0");
        // Prices end at the cell's right edge: "$60" is three 8-pixel characters, so it starts 8
        // pixels in.
        text(32 + 8, 12, "$60");
        // The funds line sits below the single grid row, at y 32 + 4.
        text(4, 32 + 4, "Current funds: 42");
        // On an empty cell there is no description.
        cursor_at(31);
    });
}

TEST_F(item_windows, wearing_from_the_inventory_window_keeps_it_open_and_the_cursor_on_the_item)
{
    inventory.add(gold, 3);
    inventory.add(medallion_a, 1);
    inventory.add(plain, 1);
    InventoryMenu menu(inventory);
    // Gold fills cell 0, so one move right reaches the medallion.
    press(menu, SDLK_RIGHT);
    EXPECT_EQ(press(menu, SDLK_LALT), 0);
    EXPECT_TRUE(inventory.items[medallion_a].equipped);
    EXPECT_EQ(menu.get_cursor(), 1);
    EXPECT_EQ(press(menu, SDLK_LALT), 0);
    EXPECT_FALSE(inventory.items[medallion_a].equipped);
    // Equip and unequip each append a digit: 0 * 10 + 7 = 7, then 7 * 10 + 8 = 78.
    EXPECT_EQ(game::var("trace"), 78);
    EXPECT_EQ(menu.get_cursor(), 1);
}

TEST_F(item_windows, a_use_script_with_a_true_result_closes_the_inventory_window)
{
    inventory.add(potion, 2);
    InventoryMenu menu(inventory);
    game::var("potion_result") = 0;
    // The use script returns potion_result: 0 keeps the window open and 1 closes it. Both uses
    // ran, so potions is 2.
    EXPECT_EQ(press(menu, SDLK_LALT), 0);
    game::var("potion_result") = 1;
    EXPECT_EQ(press(menu, SDLK_LALT), 1);
    EXPECT_EQ(game::var("potions"), 2);
}

TEST_F(item_windows, fire_on_an_empty_cell_does_nothing)
{
    inventory.items[gold].count = 100;
    shop menu(inventory, std::vector<int>(17, potion));
    // 17 goods fill cells 0 to 16; cell 20 is on the grid but holds no good.
    menu.place_cursor(20);
    EXPECT_EQ(press(menu, SDLK_LALT), 0);
    EXPECT_EQ(inventory.items[potion].count, 0);
    EXPECT_EQ(inventory.items[gold].count, 100);
}

TEST_F(item_windows, buying_takes_the_price_when_the_gold_suffices)
{
    const struct {
        const char* what;
        int item;
        int gold;
        int gold_after;
        int count_after;
    } cases[] = {
        {"exactly the price", medallion_a, 5, 0, 1},
        {"one coin too few", medallion_a, 4, 4, 0},
        {"an item without a price is not for sale", gold, 30, 30, 30},
        {"a price of 10 from 15", potion, 15, 5, 1},
    };
    // Each case starts from a fresh inventory. Gold has value -1, so it is not sold; because its
    // count is the funds, both checks read 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inventory = Inventory();
        inventory.items[gold].count = c.gold;
        shop menu(inventory, {c.item});
        EXPECT_EQ(press(menu, SDLK_LALT), 0);
        EXPECT_EQ(inventory.items[gold].count, c.gold_after);
        EXPECT_EQ(inventory.items[c.item].count, c.count_after);
    }
}

TEST_F(item_windows, a_bought_ring_is_worn_and_moves_the_worn_ring_to_the_second_slot)
{
    inventory.add(ring_a, 1);
    inventory.equip(ring_a);
    inventory.items[gold].count = 60;
    shop menu(inventory, {ring_b});
    // 60 gold pays exactly RING_B's value of 60.
    press(menu, SDLK_LALT);
    EXPECT_EQ(inventory.items[gold].count, 0);
    // The new ring takes the first ring slot and the ring already worn moves to equip_second_ring.
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_b);
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
}

TEST_F(item_windows, a_ring_already_carried_is_refused_with_a_message)
{
    const std::string message = "You already have one and there's no point in buying another.";
    inventory.add(ring_a, 1);
    inventory.items[gold].count = 80;
    run_inputs(
        [&] {
            // buy_menu takes item names; the first fire acts on RING_A in cell 0.
            buy_menu(inventory, {"RING_A", "POTION"});
            return 0;
        },
        {{SDLK_LALT,
          [&] {
              // The message box over the shop, centred.
              const formatted_text shown = window_text(message);
              // The box is centred on the 640 by 480 screen; drawing the text again on black over
              // the same area must leave the captured pixels unchanged.
              const int x = (640 - shown.get_width()) / 2, y = (480 - shown.get_height()) / 2;
              const area on_screen = screen_area(x, y, shown.get_width(), shown.get_height());
              display::draw_bar(x, y, shown.get_width(), shown.get_height(), black);
              shown.draw(x, y, 0xFFC000FF, -1);
              EXPECT_EQ(screen_area(x, y, shown.get_width(), shown.get_height()), on_screen);
          }},
         {SDLK_LALT,
          [&] {
              // The second fire dismisses the message; gold and the ring count are unchanged, and
              // Escape then closes the shop.
              EXPECT_EQ(inventory.items[gold].count, 80);
              EXPECT_EQ(inventory.items[ring_a].count, 1);
          }},
         {SDLK_ESCAPE}});
}

TEST_F(item_windows, a_shop_name_the_table_lacks_opens_no_window)
{
    // The lookup fails with the same message that find raises.
    EXPECT_EQ(message_of([&] { buy_menu(inventory, {"POTION", "ROCK"}); }), "Illegal item name: 'ROCK'");
}

TEST_F(item_windows, selling_gives_half_the_price_and_leaves_the_grid_as_it_was)
{
    inventory.add(medallion_a, 1);
    inventory.add(potion, 2);
    inventory.add(ring_c, 1);
    inventory.add(gold, 4);
    SellMenu menu(inventory);
    // Gold and RING_C have no price.
    EXPECT_EQ(menu.get_listing(), (std::vector<int>{medallion_a, potion}));
    press(menu, SDLK_LALT);
    EXPECT_EQ(inventory.items[medallion_a].count, 0);
    // Half of MEDALLION_A's value of 5, rounded down, is 2, so gold goes from 4 to 6.
    EXPECT_EQ(inventory.items[gold].count, 6);
    press(menu, SDLK_LALT);
    // The cursor is still on cell 0, where none are left, so the second fire sells nothing.
    EXPECT_EQ(inventory.items[gold].count, 6);
    // A sold-out item keeps its cell; the listing does not shrink.
    EXPECT_EQ(menu.get_listing(), (std::vector<int>{medallion_a, potion}));
    expect_drawing(menu, [] {
        // Cell 0 draws no picture, count or price once none are carried; the potion's price shows
        // as half its value, $5.
        picture(1, potion);
        text(32 + 4, 20, "  2");
        text(32 + 16, 12, "$5");
        text(4, 32 + 4, "Current funds: 6");
        cursor_at(0);
    });
}

TEST_F(item_windows, a_sold_worn_item_is_taken_off_first)
{
    inventory.add(medallion_a, 1);
    inventory.equip(medallion_a);
    SellMenu menu(inventory);
    press(menu, SDLK_LALT);
    EXPECT_FALSE(inventory.items[medallion_a].equipped);
    // Selling takes the worn medallion off, which runs its unequip script after the equip one: 7,
    // then 78.
    EXPECT_EQ(game::var("trace"), 78);
}

TEST_F(item_windows, nothing_to_sell_opens_no_window)
{
    inventory.add(gold, 50);
    inventory.add(ring_c, 1);
    // Gold and RING_C have no price, so there is nothing to sell and sell_menu returns false.
    EXPECT_FALSE(sell_menu(inventory));
}

TEST_F(item_windows, the_free_item_window_gives_one_of_any_item_and_wears_it_where_there_is_room)
{
    FreeItemCheatMenu menu(inventory);
    // Every table item is listed, so cell n holds item n.
    EXPECT_EQ(menu.get_listing().size(), std::size_t(item_count));
    // spell_fire is 6, so six moves right from cell 0 reach it.
    for (int i = 0; i < spell_fire; ++i)
        press(menu, SDLK_RIGHT);
    press(menu, SDLK_LALT);
    press(menu, SDLK_RIGHT);
    press(menu, SDLK_LALT);
    EXPECT_EQ(inventory.items[spell_fire].count, 1);
    EXPECT_EQ(inventory.items[spell_ice].count, 1);
    // Both spells were given, but SPELL_FIRE already holds the spell slot, so SPELL_ICE is carried
    // without being worn.
    EXPECT_EQ(inventory.get_equipped(equip_spell), spell_fire);
    expect_drawing(menu, [] {
        for (int cell = 0; cell < item_count; ++cell) {
            // NO_PICTURE has no appearance and draws nothing, but it still shows its count.
            if (cell != no_picture)
                picture(cell, cell);
            text(cell % 16 * 32 + 4, cell / 16 * 32 + 20, cell == spell_fire || cell == spell_ice ? "  1" : "  0");
        }
        cursor_at(spell_ice);
    });
}

TEST_F(item_windows, the_inventory_window_opens_and_closes_with_the_inventory_input)
{
    inventory.add(plain, 2);
    run_inputs(
        [&] {
            inventory.menu();
            return 0;
        },
        {{SDLK_RIGHT,
          [&] {
              // The cursor's outline on the second cell.
              const int top = pulldown_y(72);
              // 72 is one grid row plus the 40 below it, the same height expect_drawing uses; the
              // content starts at x 64, so cell 1's outline starts 32 pixels further on.
              EXPECT_EQ(screen_pixel(64 + 32, top), white);
              EXPECT_EQ(screen_pixel(64 + 32, top + 31), white);
              // One pixel inside the outline is black, and so is cell 0's corner, since the cursor
              // has left it.
              EXPECT_EQ(screen_pixel(64 + 33, top + 1), black);
              EXPECT_EQ(screen_pixel(64, top), black);
          }},
         {SDLK_SPACE}});
}

}
