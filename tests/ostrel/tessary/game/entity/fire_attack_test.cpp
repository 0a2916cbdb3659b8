/*
 * Exercises launch_fire_attack and the flames it places, on a floor with a two-column gap, a wall
 * and a low ceiling that the fixture lays out. A launch puts one flame a tile ahead in the given
 * direction and plays a rumble there, unless that tile has a wall or no floor, in which case the
 * flame is added already dead and nothing sounds. Each flame then grows and sinks back over its
 * life, turns back early under the ceiling, spawns the next flame a tile further every 12 steps,
 * hurts touched targets every 8th frame, and saves and draws itself by its height. The helpers
 * read heights per step and the rumbles heard.
 */
#include "ostrel/tessary/game/entity/fire_attack.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "support/add_once.hpp"
#include "target_entity.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

// Flames stand on a floor whose top is at y 320 from x 0 to 320 and again
// from 384 to 480, where a wall fills column 15. A ceiling with its
// underside at y 288 hangs over x 416 to 480.
constexpr int floor_row = 319;
// Column 10 starts at 320; columns 10 and 11 get no floor, so the gap runs from 320 to 384.
constexpr int gap_left = 320;
// Column 13, the first of the two ceiling cells in row 8, whose underside is at 9 times 32, 288.
constexpr int ceiling_left = 416;

class fire_attacks : public lantrix_test::floored_effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        std::map<int, int> bounds;
        // Cells are numbered column plus 20 times row; row 10 gives the floor whose top is at y
        // 320.
        for (int column = 0; column < 15; ++column)
            if (column != 10 && column != 11)
                bounds[column + 20 * 10] = lantrix_test::block;
        bounds[13 + 20 * 8] = lantrix_test::block;
        bounds[14 + 20 * 8] = lantrix_test::block;
        enter_with_floors(bounds);
    }

    // The flame a launch from (x, floor_row) to the right placed.
    static ptr<entity> launch(int x)
    {
        // Direction 2 places the flame one tile to the right, 200 becoming 232; direction 6 places
        // it one tile left at 168.
        EXPECT_TRUE(launch_fire_attack(x, floor_row, 2)) << x;
        return game::objects().objects.back();
    }

    // The flame's height after each of its steps while it lives.
    static std::vector<int> heights(entity& flame)
    {
        std::vector<int> found;
        // The 200-step cap stops the loop for a flame that never dies; the step that ends it
        // records height 0.
        while (flame.alive && found.size() < 200) {
            flame.update();
            found.push_back(flame.alive ? flame.get_height() : 0);
        }
        return found;
    }

    // The rumbles played since the last call, as the audio layer heard them.
    lines rumbles()
    {
        lines found;
        // rfind at position 0 tests the prefix, keeping only rumble sounds.
        for (const std::string& heard : played.take())
            if (heard.rfind("rumble ", 0) == 0)
                found.push_back(heard);
        return found;
    }

    lantrix_test::played_sounds played;
};

TEST_F(fire_attacks, a_flame_stands_one_tile_on_a_box_32_wide_from_its_bottom_row_up)
{
    const ptr<entity> flame = launch(200);
    EXPECT_EQ(std::make_tuple(flame->get_pixel_x(), flame->get_pixel_y(), flame->flag_id, flame->get_z(),
                              flame->is_collidable()),
              std::make_tuple(232, floor_row, -1, 19, false));
    EXPECT_EQ(rumbles(), played.at(lines{"play_sound_at rumble 232 319 255"}));
    for (int i = 0; i < 6; ++i)
        flame->update();
    // After six steps the height is 10 and the top is floor_row minus 9, so the box grows up from
    // the bottom row while its left stays at 232 minus half of 32.
    EXPECT_EQ(std::make_tuple(flame->get_left(), flame->get_top(), flame->get_width(), flame->get_height(),
                              flame->get_corner_cutoff()),
              std::make_tuple(216, floor_row - 9, 32, 10, 16));
    game::objects().objects.clear();
    const bool placed_left = launch_fire_attack(200, floor_row, 6);
    EXPECT_TRUE(placed_left);
    EXPECT_EQ(game::objects().objects.back()->get_pixel_x(), 168);
}

TEST_F(fire_attacks, shoot_up_to_121_pixels_and_sink_back_ending_at_age_84)
{
    const std::vector<int> h = heights(*launch(200));
    ASSERT_EQ(h.size(), 84u);
    std::vector<int> growing;
    for (int age = 2; age <= 20; age += 2)
        growing.push_back(h[age - 1]);
    // At even ages the height grows by 3, 3, 4, 5 and so on, one more each time.
    EXPECT_EQ(growing, (std::vector<int>{3, 6, 10, 15, 21, 28, 36, 45, 55, 66}));
    // Odd ages keep the height.
    EXPECT_EQ(h[0], 1);
    EXPECT_EQ(h[20], 66);
    // The rise slows to a two-step peak of 121 and the fall mirrors it, reaching 1 at age 82; the
    // total life is 84 steps.
    EXPECT_EQ(std::make_tuple(h[21], h[37], h[39], h[41], h[43]), std::make_tuple(76, 120, 121, 121, 120));
    EXPECT_EQ(*std::max_element(h.begin(), h.end()), 121);
    EXPECT_EQ(std::make_tuple(h[61], h[63], h[65], h[81]), std::make_tuple(66, 55, 45, 1));
}

TEST_F(fire_attacks, under_a_ceiling_turn_back_at_the_first_growth_that_reaches_it)
{
    // The flame at 448 stands under the ceiling, with 32 pixels between floor and underside, so it
    // turns back after 28 and dies after 26 steps.
    const std::vector<int> h = heights(*launch(ceiling_left));
    ASSERT_EQ(h.size(), 26u);
    EXPECT_EQ(std::make_tuple(h[11], h[13], h[15], h[23], h[24]), std::make_tuple(28, 22, 17, 7, 7));
}

TEST_F(fire_attacks, a_flame_that_cannot_move_a_whole_tile_or_stand_is_removed_silently)
{
    // Against the wall, then over the gap.
    for (const int x : {lantrix_test::wall_left - 20, gap_left}) {
        game::objects().objects.clear();
        EXPECT_FALSE(launch_fire_attack(x, floor_row, 2)) << x;
        ASSERT_EQ(game::objects().objects.size(), 1u) << x;
        EXPECT_FALSE(game::objects().objects.back()->alive) << x;
    }
    EXPECT_TRUE(rumbles().empty());
}

TEST_F(fire_attacks, a_wall_of_fire_advances_a_tile_every_12_steps_until_the_gap)
{
    launch(40);
    std::vector<std::pair<int, std::string>> placed;
    for (int step = 1; step <= 120; ++step) {
        // Sounds from earlier steps are dropped so each step's rumbles are counted once.
        played.take();
        for (const ptr<entity>& e : game::get_objects())
            e->update();
        for (const std::string& r : rumbles())
            placed.emplace_back(step, r);
    }
    std::vector<std::pair<int, std::string>> expected;
    // The first flame stands at 72; the one that would stand over the gap at
    // 328 is removed.
    for (int k = 1; k <= 7; ++k)
        expected.emplace_back(12 * k, played.at("rumble", 72 + 32 * k, 319, 255));
    EXPECT_EQ(placed, expected);
}

TEST_F(fire_attacks, burn_what_they_touch_on_every_8th_frame)
{
    const ptr<entity> flame = launch(200);
    const ptr<lantrix_test::target_entity> inside = add_target(232, 300, 2);
    const ptr<lantrix_test::target_entity> away = add_target(300, 300, 1);
    for (int frame = 1; frame <= 16; ++frame) {
        // Damage depends on the world frame, so over frames 1 to 16 only 8 and 16 burn.
        game::world().frame = frame;
        flame->update();
    }
    EXPECT_EQ(inside->damage, (lines{"10 6", "10 6"}));
    EXPECT_TRUE(away->damage.empty());
}

TEST_F(fire_attacks, come_back_from_a_saved_game_with_height_and_speed_before_the_direction)
{
    const ptr<entity> flame = launch(200);
    for (int i = 0; i < 5; ++i)
        flame->update();
    const std::string stream = lantrix_test::saved(flame);
    // Height 6, speed 3, direction 2, age 5.
    EXPECT_EQ(stream.substr(stream.size() - 4), std::string("\x06\x03\x02\x05"));
    const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
    ASSERT_TRUE(loaded);
    // Saving the loaded flame again gives identical bytes, and its remaining heights match the
    // original's.
    EXPECT_EQ(lantrix_test::saved(loaded), stream);
    EXPECT_EQ(heights(*loaded), heights(*flame));
    // A direction outside 0 to 7 is damaged.
    std::string damaged = stream;
    // The second-to-last byte is the direction.
    damaged[damaged.size() - 2] = 9;
    EXPECT_THROW(lantrix_test::loaded<entity>(damaged), deserializer::error);
}

TEST_F(fire_attacks, draw_the_top_rows_of_their_sprite_as_high_as_they_are)
{
    lantrix_test::add_once("inferno", [] { lantrix_test::add_tile_set("inferno", 32, 128, {0xFF8000}); });
    pixory::display the_display;
    the_display.open(lantrix_test::software_settings());
    display::draw_bar(0, 0, 640, 480, lantrix_test::screen_background);
    const ptr<entity> flame = launch(200);
    for (int i = 0; i < 8; ++i)
        flame->update();
    ASSERT_EQ(flame->get_height(), 15);
    // Drawing at pixel 100, 50 with height 15 fills pixels 100 to 131 across and 50 to 64 down,
    // the area's inside from 1 to 32 and 1 to 15, with background around it.
    flame->draw_subpixel(game::view{0, 0, 0, 0}, 100 * 256, 50 * 256);
    const auto area = lantrix_test::screen_area(99, 49, 34, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 34; ++x) {
            const bool inside = x >= 1 && x <= 32 && y >= 1 && y <= 15;
            EXPECT_EQ(area[y][x], inside ? 0xFF8000u : lantrix_test::screen_background) << x << " " << y;
        }
}

}
