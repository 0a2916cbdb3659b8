/*
 * Tests how the game's view follows the player, and which tiles and objects count as active around
 * that view. Each test enters a room of the area built in SetUp, then either moves the view or
 * places the player. It then calls fix_view, set_active_zone, calc_active_zone, is_active or
 * fix_music and checks the world and session state. Tile activations show up in game variables
 * that the area's map-code handlers increment, so each count tells how often a tile of that code
 * was activated.
 */
#include <gtest/gtest.h>

#include "game_level_fixtures.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using game::detail::tile_box;
using lantrix_test::make_entity;
using ostrel::vec;

// A level of 80 by 60 tiles (2560 by 1920 pixels) whose map codes 0x20 and
// 0x21 count their activations in game variables, and one of 10 by 8.
class camera : public lantrix_test::game_level_test {
protected:
    void SetUp() override
    {
        game_level_test::SetUp();
        // Maps are written once per run, but the area gets a fresh name per test from test_area.
        lantrix_test::add_once("game_camera_test", [&] {
            lantrix_test::add_map("camera_wide",
                                  "tileset game_tiles\nsize 80 60\ncode" + lantrix_test::grid(80, 60, {
                                      {2 + 80 * 2, 0x20},     // in the first inner zone
                                      {3 + 80 * 3, 0x05},     // a code below 16
                                      {35 + 80 * 5, 0x21},    // right of it, in the outer zone
                                      {30 + 80 * 10, 0x20},   // the column right of the inner zone
                                  }));
            lantrix_test::add_map("camera_narrow", "tileset game_tiles\nsize 10 8\n");
        });
        area = lantrix_test::test_area("camera");
        // Each handler adds one to its own variable, so c20, c21 and c05 count activations of
        // their codes.
        lantrix_test::add_area(area, "on map_code 0x20: $c20 = $c20 + 1\n"
                                     "on map_code 0x21: $c21 = $c21 + 1\n"
                                     "on map_code 0x05: $c05 = $c05 + 1\n"
                                     "room wide:\n    layer camera_wide primary\n    music castle\n"
                                     "room narrow:\n    layer camera_narrow primary\n");
        // fix_view follows this object, so it must be the game's player before any test calls
        // fix_view.
        game::objects().player = player;
    }

    // Places the player at a pixel position.
    void place_player(int x, int y)
    {
        // The stored coordinates are eight times the given values.
        player->x = x * 8;
        player->y = y * 8;
    }

    std::string area;
    const ptr<lantrix_test::test_entity> player = make_entity(0, 0);
};

TEST_F(camera, the_player_may_move_80_pixels_across_and_120_up_and_down_from_the_centre)
{
    enter(area, "wide");
    const struct {
        int px, py, view_x, view_y;
    } rows[] = {
        {1000 + 400, 1000 + 360, 1000, 1000}, {1000 + 401, 1000 + 361, 1001, 1001},
        {1000 + 240, 1000 + 120, 1000, 1000}, {1000 + 239, 1000 + 119, 999, 999},
    };
    for (const auto& r : rows) {
        // Every row starts from view (1000, 1000) so its result does not depend on the row before.
        // The player may sit 240 to 400 pixels right of view_x and 120 to 360 below view_y. One
        // pixel past either limit moves the view by one: 1401 gives 1001, 1239 gives 999.
        game::world().view_x = game::world().view_y = 1000;
        place_player(r.px, r.py);
        game::detail::fix_view();
        EXPECT_EQ(game::world().view_x, r.view_x) << r.px;
        EXPECT_EQ(game::world().view_y, r.view_y) << r.py;
    }
}

TEST_F(camera, the_view_stays_inside_the_level)
{
    enter(area, "wide");
    place_player(2550, 1910);
    game::detail::fix_view();
    // The wide level is 2560 by 1920, so the view stops at its size less the 640 by 480 screen.
    EXPECT_EQ(game::world().view_x, 2560 - 640);
    EXPECT_EQ(game::world().view_y, 1920 - 480);
    place_player(-100, -100);
    game::detail::fix_view();
    EXPECT_EQ(game::world().view_x, 0);
    EXPECT_EQ(game::world().view_y, 0);
    enter(area, "narrow");
    place_player(300, 250);
    game::detail::fix_view();
    // The narrow level, 320 by 256, is smaller than the screen, and the view stays at 0.
    EXPECT_EQ(game::world().view_x, 0);
    EXPECT_EQ(game::world().view_y, 0);
}

TEST_F(camera, zones_at_the_corner_and_away_from_the_edges)
{
    enter(area, "wide");
    EXPECT_EQ(game::detail::calc_active_zone(320, 240), tile_box(vec(0, 0), vec(30, 22)));
    EXPECT_EQ(game::detail::calc_active_zone(640, 480), tile_box(vec(0, 0), vec(40, 30)));
    game::world().view_x = 700;
    game::world().view_y = 500;
    // The results match tile columns (700 - 320) / 32 = 11 to (700 + 640 + 320) / 32 = 51, rounded
    // down. Rows are (500 - 240) / 32 = 8 to (500 + 480 + 240) / 32 = 38.
    EXPECT_EQ(game::detail::calc_active_zone(320, 240), tile_box(vec(11, 8), vec(51, 38)));
    EXPECT_EQ(game::detail::calc_active_zone(640, 480), tile_box(vec(1, 0), vec(61, 45)));
    // Left of the level the division floors: the empty zone ends at -1.
    game::world().view_x = -641;
    EXPECT_EQ(game::detail::calc_active_zone(0, 0).max_corner, vec(-1, 30));
}

TEST_F(camera, a_new_zone_activates_every_tile_with_a_code_of_16_or_more)
{
    enter(area, "wide");
    // At (320, 240) the view stays at 0. The zone holds tile (2, 2) but not (35, 5), which lies
    // only in the outer zone, nor (30, 10), since the zone's right bound 30 is excluded. Tile (3,
    // 3) lies inside, yet its code 5 is below 16.
    place_player(320, 240);
    game::detail::fix_view();
    EXPECT_EQ(game::var("c20"), 1);
    EXPECT_EQ(game::var("c05"), 0);
    EXPECT_EQ(game::var("c21"), 0);
    EXPECT_EQ(game::detail::session().active_tiles.count(vec(2, 2)), 1u);
    EXPECT_EQ(game::detail::session().active_zone, tile_box(vec(0, 0), vec(30, 22)));
    EXPECT_EQ(game::detail::session().outer_active_zone, tile_box(vec(0, 0), vec(40, 30)));
    // An unchanged zone activates nothing more.
    game::detail::fix_view();
    EXPECT_EQ(game::var("c20"), 1);
}

TEST_F(camera, tiles_entering_the_zone_wait_for_its_next_change)
{
    enter(area, "wide");
    // At y 400 the view moves down to 40. The inner zone then reaches row 23, and a view_x of 32
    // widens it to column 31, taking in tile (30, 10).
    place_player(320, 400);
    game::detail::fix_view();
    EXPECT_EQ(game::var("c20"), 1);
    // One tile right: column 30 enters the zone but is passed over.
    game::world().view_x = 32;
    game::detail::set_active_zone();
    EXPECT_EQ(game::var("c20"), 1);
    game::world().view_x = 64;
    game::detail::set_active_zone();
    EXPECT_EQ(game::var("c20"), 2);
}

TEST_F(camera, a_tile_that_left_the_outer_zone_is_activated_again)
{
    enter(area, "wide");
    place_player(320, 240);
    game::detail::fix_view();
    EXPECT_EQ(game::var("c20"), 1);
    // Far right: tile (2, 2) leaves the outer zone and is forgotten.
    for (int x : {1300, 1332}) {
        // At x 1300 the outer zone starts at column (1300 - 640) / 32 = 20, past tile (2, 2). The
        // test checks only after the second move.
        game::world().view_x = x;
        game::detail::set_active_zone();
    }
    EXPECT_EQ(game::detail::session().active_tiles.count(vec(2, 2)), 0u);
    // Back: the first zone has nothing in common with the last, the next
    // one activates the tile again.
    for (int x : {0, 32}) {
        game::world().view_x = x;
        game::detail::set_active_zone();
    }
    EXPECT_EQ(game::var("c20"), 2);
}

TEST_F(camera, clearing_empties_the_zones_and_the_tiles)
{
    enter(area, "wide");
    place_player(320, 240);
    game::detail::fix_view();
    // The view is unchanged afterwards. Even so, set_active_zone activates tile (2, 2) again,
    // because the stored zones are now empty.
    game::detail::clear_active_zone();
    EXPECT_TRUE(game::detail::session().active_tiles.empty());
    EXPECT_EQ(game::detail::session().active_zone, tile_box(vec(0, 0), vec(0, 0)));
    EXPECT_EQ(game::detail::session().outer_active_zone, tile_box(vec(0, 0), vec(0, 0)));
    game::detail::set_active_zone();
    EXPECT_EQ(game::var("c20"), 2);
}

TEST_F(camera, objects_overlapping_the_outer_zone_are_active)
{
    enter(area, "wide");
    // This view gives the outer zone (1, 0) to (61, 45), so row 600 lies inside it. Only the x
    // position decides each row.
    game::world().view_x = 700;
    game::world().view_y = 500;
    game::detail::set_active_zone();
    // The outer zone starts at tile column 1, pixel 32.
    const struct {
        int x;
        bool always, active;
    } rows[] = {
        {16, false, false},   // 32 wide, its box ends on the zone's edge
        {17, false, true},    // one pixel in
        {-500, true, true},   // always active
        {-500, false, false},
    };
    for (const auto& r : rows) {
        const auto e = make_entity(r.x, 600);
        e->always_active = r.always;
        EXPECT_EQ(game::detail::is_active(e), r.active) << r.x;
    }
}

TEST_F(camera, the_first_live_object_with_a_song_chooses_the_music_else_the_level)
{
    enter(area, "wide");
    const auto low = make_entity(0, 0, 5);
    const auto high = make_entity(0, 0, 9);
    low->music = music::get("low");
    high->music = music::get("high");
    // high is added before low, yet low's song wins while both are alive. Dead objects are passed
    // over. When no live object has a song, the room's own music, castle, is chosen. The narrow
    // room has none, which leaves no music at all.
    game::add_object(high);
    game::add_object(low);
    game::detail::fix_music();
    EXPECT_EQ(current_music, music::get("low"));
    low->alive = false;
    game::detail::fix_music();
    EXPECT_EQ(current_music, music::get("high"));
    high->alive = false;
    game::detail::fix_music();
    EXPECT_EQ(current_music, music::get("castle"));
    enter(area, "narrow");
    game::detail::fix_music();
    EXPECT_FALSE(current_music);
}

}
