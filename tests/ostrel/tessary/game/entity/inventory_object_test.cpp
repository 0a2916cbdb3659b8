/*
 * Tests how pickups of inventory items size and draw themselves, fall and bounce in a small walled
 * room, go into the player's inventory on touch, and survive saving and loading. The pickups
 * fixture builds the room from a map of blocked cells and empties the inventory before each test.
 * It clears the player and the game's frame after each test, so tests share no state. Its make
 * builds a pickup from pixel coordinates, run steps one pickup and records its motion, and
 * place_player installs the box that touching is tested against. Positions read back are eight
 * units a pixel: make(100, 100) gives x 800.
 */
#include "ostrel/tessary/game/entity/inventory_object.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "movement_fixtures.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/item_fixtures.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/exception_message.hpp"
#include "support/stream_bytes.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using lines = std::vector<std::string>;

// The room's cells: row 10 is the floor (its top at y 320), column 15 down
// to it a wall (its left side at x 480), and cell (2, 5) a block whose
// underside is at y 192.
constexpr int floor_top = 320;
constexpr int wall_left = 480;
constexpr int ceiling_bottom = 192;

class pickups : public movement_test {
protected:
    void SetUp() override
    {
        movement_test::SetUp();
        add_item_data();
        // Cells are keyed column + 20 * row, so the room is 20 cells wide. Row 10 fills every
        // column, and column 15 runs from row 0 down to row 9, just above the floor.
        std::map<int, int> bounds;
        for (int column = 0; column < 20; ++column)
            bounds[column + 20 * 10] = block;
        for (int row = 0; row < 10; ++row)
            bounds[15 + 20 * row] = block;
        bounds[2 + 20 * 5] = block;
        enter(bounds, {}, 20, 15);
        // A fresh inventory for each test, so counts such as gold's start at zero and the ring
        // test sees only what it adds.
        game::get_inventory() = Inventory();
    }

    void TearDown() override
    {
        // Clearing the player keeps a later test's pickup from touching this test's box. The frame
        // goes back to 0 because the drawing test sets it to 42.
        game::objects().player = nullptr;
        game::world().frame = 0;
        movement_test::TearDown();
    }

    static ptr<InventoryObject> make(int x, int y, const std::string& name, int count = 1, int vx = 0, int vy = 0,
                                     int flag_id = -1)
    {
        // Pixel coordinates go in. A flag_id of -1 means no level flag; any other id is set in the
        // level's flags at construction, as the touch test checks before any update.
        return ptr<InventoryObject>(new InventoryObject(x, y, flag_id, name, count, vx, vy));
    }

    // Positions and speeds (quarter pixels) after each step.
    static std::vector<motion> run(InventoryObject& p, int steps)
    {
        std::vector<motion> result;
        for (int i = 0; i < steps; ++i) {
            // Each step calls preupdate and then update and records the state after both, so one
            // entry is one full step.
            p.preupdate();
            p.update();
            result.push_back({p.x, p.y, p.vx, p.vy});
        }
        return result;
    }

    // A 16 by 16 player whose box starts at pixel (left, top).
    static ptr<box_entity> place_player(int left, int top)
    {
        // The box starts at (0, 0), and place_box moves its top left corner to the given pixel.
        // Pickups find it through game::objects().player.
        const ptr<box_entity> player(new box_entity(0, 0));
        player->width = 16;
        player->height = 16;
        player->place_box(left, top);
        game::objects().player = player;
        return player;
    }
};

TEST_F(pickups, are_the_size_of_their_picture_centred_and_drawn_with_the_games_frame)
{
    // An 8 by 8 picture gives offsets of half that, 4 and 4, and the frame the game set, 42,
    // appears in the drawing call.
    const ptr<InventoryObject> p = make(100, 50, "PLAIN");
    EXPECT_EQ(std::make_tuple(p->get_width(), p->get_height(), p->get_x_offset(), p->get_y_offset(), p->get_z()),
              std::make_tuple(8, 8, 4, 4, 8));
    EXPECT_TRUE(p->is_collidable());
    EXPECT_EQ(p->get_alignment(), 0);
    game::world().frame = 42;
    const lantrix_test::sprite_screen screen;
    EXPECT_TRUE(lantrix_test::draws_as([&] { p->draw_subpixel(game::view{0, 0, 5, 0}, 256, 512); },
                                       lines{"draw_subpixel_bitmap item_pictures:9 5 256 512 42 0 255"}));
}

TEST_F(pickups, of_an_item_without_a_picture_take_32_pixels_log_it_once_and_draw_nothing)
{
    const ptr<InventoryObject> p = make(100, 50, "NO_PICTURE");
    // Both pickups of the item without a picture ask for their size, yet the log holds one line,
    // so the message is not repeated per pickup.
    const lines log = lantrix_test::logged_lines([&] {
        EXPECT_EQ(std::make_pair(p->get_width(), p->get_height()), std::make_pair(32, 32));
        EXPECT_EQ(make(10, 10, "NO_PICTURE")->get_x_offset(), 16);
    });
    EXPECT_EQ(log, lines{"Item 'NO_PICTURE' has no picture size; its pickups are 32 by 32 pixels"});
    const lantrix_test::sprite_screen screen;
    EXPECT_TRUE(lantrix_test::draws_as([&] { p->draw_subpixel(game::view{0, 0, 0, 0}, 0, 0); }, lines{}));
}

TEST_F(pickups, fall_faster_by_one_each_step_up_to_64)
{
    const ptr<InventoryObject> p = make(100, 100, "PLAIN");
    // Gravity adds one to vy before the move, and y grows by 2 * vy: 800 + 2 = 802, then + 4 =
    // 806, then + 6 = 812. From vy 62 the speed goes to 63 (y 160 + 126 = 286), then to 64 (+128 =
    // 414), and then stays at 64 (+128 = 542).
    EXPECT_EQ(run(*p, 3), (std::vector<motion>{{800, 802, 0, 1}, {800, 806, 0, 2}, {800, 812, 0, 3}}));
    const ptr<InventoryObject> fast = make(100, 20, "PLAIN", 1, 0, 62);
    EXPECT_EQ(run(*fast, 3), (std::vector<motion>{{800, 286, 0, 63}, {800, 414, 0, 64}, {800, 542, 0, 64}}));
}

TEST_F(pickups, bounce_off_the_floor_with_half_their_speed_and_stop_sliding_when_it_is_small)
{
    // Speeds before the step; gravity adds one before the blocked move.
    const struct {
        int vy;
        int bounced_vy;
        int vx;
    } cases[] = {{19, -10, 4}, {7, -4, 4}, {6, -3, 0}, {0, 0, 0}};
    // vy 19 becomes 20 and bounces to -10, and 7 becomes 8 and bounces to -4. 6 becomes 7 and
    // bounces to -3, rounded toward zero, and that bounce also stops vx; a resting pickup gets 1
    // and bounces to 0. x still moves by 2 * vx = 8 in the step that zeroes vx, so every case ends
    // at 808. y stays where the centred 8 pixel picture sits on the floor.
    for (const auto& c : cases) {
        const ptr<InventoryObject> p = make(100, floor_top - 4, "PLAIN", 1, 4, c.vy);
        EXPECT_EQ(run(*p, 1), (std::vector<motion>{{808, (floor_top - 4) * 8, c.vx, c.bounced_vy}})) << c.vy;
    }
}

TEST_F(pickups, reach_the_floor_with_a_short_move_and_bounce_one_step_later)
{
    const ptr<InventoryObject> p = make(100, floor_top - 4, "PLAIN", 1, 2, 9);
    // Three units above resting, the step with vy 10 only closes that gap and keeps its speed. The
    // next step, at vy 11, bounces to -5 without moving down.
    p->y -= 3;
    EXPECT_EQ(run(*p, 2), (std::vector<motion>{{804, (floor_top - 4) * 8, 2, 10}, {808, (floor_top - 4) * 8, 2, -5}}));
}

TEST_F(pickups, stop_rising_under_a_ceiling_and_stop_sliding_at_a_wall_for_good)
{
    // Under the block at cell (2, 5), vy -10 becomes -9 after gravity, the move is blocked and vy
    // drops to 0. The following step falls normally with vy 1.
    const ptr<InventoryObject> rising = make(80, ceiling_bottom + 4, "PLAIN", 1, 0, -10);
    EXPECT_EQ(run(*rising, 2), (std::vector<motion>{{640, (ceiling_bottom + 4) * 8, 0, 0},
                                                    {640, (ceiling_bottom + 4) * 8 + 2, 0, 1}}));
    // At wall_left - 4 its right edge touches the wall, so vx 5 is cancelled at once and stays 0
    // while it falls as in open air.
    const ptr<InventoryObject> sliding = make(wall_left - 4, 100, "PLAIN", 1, 5, 0);
    EXPECT_EQ(run(*sliding, 2), (std::vector<motion>{{(wall_left - 4) * 8, 802, 0, 1},
                                                     {(wall_left - 4) * 8, 806, 0, 2}}));
}

TEST_F(pickups, touched_by_the_player_chime_add_their_items_and_end_with_their_flag_set)
{
    const ptr<InventoryObject> p = make(100, floor_top - 4, "GOLD_COIN", 5, 0, 0, 7);
    EXPECT_EQ(lantrix_test::level_flags().count(7), 1u);
    game::get_inventory().items[gold].count = 10;
    // The player box from (90, 304) overlaps the pickup's 8 by 8 box from (96, 312), so a single
    // update collects it. The chime plays at the pickup's pixel position, and its count of 5 adds
    // to the 10 coins already held.
    place_player(90, floor_top - 16);
    lantrix_test::played_sounds sounds;
    p->update();
    EXPECT_FALSE(p->alive);
    EXPECT_EQ(sounds.take(), lines{sounds.at("chimehi", 100, 316, 255)});
    EXPECT_EQ(lantrix_test::level_flags().count(7), 1u);
    EXPECT_EQ(game::get_inventory().items[gold].count, 15);
}

TEST_F(pickups, of_a_ring_are_worn_and_move_the_worn_ring_to_the_second_slot)
{
    Inventory& inventory = game::get_inventory();
    inventory.add(ring_a, 1);
    inventory.equip(ring_a);
    place_player(90, floor_top - 16);
    // With ring_a already worn, taking ring_b puts ring_b in the first ring slot and pushes ring_a
    // into the second.
    make(100, floor_top - 4, "RING_B")->update();
    EXPECT_EQ(inventory.items[ring_b].count, 1);
    EXPECT_EQ(inventory.get_equipped(equip_ring), ring_b);
    EXPECT_EQ(inventory.get_equipped(equip_second_ring), ring_a);
}

TEST_F(pickups, stay_without_a_player_or_one_that_only_touches_them)
{
    const ptr<InventoryObject> p = make(100, floor_top - 4, "GOLD_COIN", 5);
    p->update();
    // The player's box ends where the pickup's begins.
    place_player(80, floor_top - 16);
    // The player spans x 80 to 96 and meets the pickup's left edge at 96 without overlapping it,
    // so this update collects nothing either.
    p->update();
    EXPECT_TRUE(p->alive);
    EXPECT_EQ(game::get_inventory().items[gold].count, 0);
}

TEST_F(pickups, of_an_item_the_table_lacks_are_refused_before_their_flag_is_set)
{
    // The name is checked before the flag is set, so flag 4 never reaches the level's flags, and
    // the error carries the name.
    EXPECT_THROW(make(1, 2, "ROCK", 1, 0, 0, 4), std::runtime_error);
    EXPECT_EQ(message_of([] { make(1, 2, "ROCK"); }), "Illegal item name: 'ROCK'");
    EXPECT_TRUE(lantrix_test::level_flags().empty());
}

TEST_F(pickups, saving_loading_and_saving_again_gives_the_same_bytes)
{
    const ptr<InventoryObject> p = make(100, 60, "POTION", 4, -2, 9, 3);
    // 805 is no multiple of 8, so the round trip must keep units finer than a pixel.
    p->x += 5;
    const std::string stream = saved(p);
    const ptr<InventoryObject> back = loaded<InventoryObject>(stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::make_tuple(back->x, back->y, back->flag_id, back->item, back->count, back->vx, back->vy),
              std::make_tuple(805, 480, 3, int(potion), 4, -2, 9));
    // A second save that is byte for byte equal to the first shows that loading kept every saved
    // field.
    EXPECT_EQ(hex(saved(back)), hex(stream));
}

TEST_F(pickups, a_saved_item_the_table_lacks_is_a_damaged_stream)
{
    std::string stream = saved(make(100, 60, "PLAIN"));
    // The same length, so the stream stays whole.
    stream.replace(stream.find("PLAIN"), 5, "PLANE");
    std::string error;
    const lines log = lantrix_test::logged_lines([&] {
        try {
            // Loading logs the bad name and throws deserializer::error, whose message leaves the
            // name out.
            loaded<InventoryObject>(stream);
        } catch (const deserializer::error& e) {
            error = e.what();
        }
    });
    EXPECT_EQ(error, "illegal item name");
    EXPECT_EQ(log, lines{"Illegal item name: 'PLANE'"});
}

}
