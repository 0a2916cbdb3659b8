/*
 * Tests of how corpses move and are stored: they slide to a stop under friction, fall faster up to
 * a limit, slide off slopes, float up in water, stop against walls and ceilings, draw with the
 * game frame and survive a save and load. The fixture builds rooms of 8 by 6 cells of 32 pixels
 * with a floor row and makes corpses of an 8 by 6 pixel sprite. Corpses take pixel positions, but
 * x and y hold eighths of a pixel, so each step moves them by twice their speed in those units.
 */
#include "ostrel/tessary/game/entity/corpse.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "support/stream_bytes.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lines = std::vector<std::string>;

// Corpses of the 8 by 6 pixel sprite: their box reaches 4 pixels left and
// 3 up from the anchor.
class corpses : public lantrix_test::effects_test {
protected:
    void TearDown() override
    {
        // Several tests set the frame, which decides buoyancy and animation, so zeroing it keeps a
        // later test from starting on another test's frame.
        game::world().frame = 0;
        effects_test::TearDown();
    }

    static ptr<Corpse> make(int x, int y, int dx, int dy)
    {
        // The last argument is the flag id: -1 here, while the saved-game test passes 4 and reads
        // it back.
        return ptr<Corpse>(new Corpse(x, y, dx, dy, TileSequenceId("effect_tiles", 1, 0), -1));
    }

    // A room of 8 by 6 cells whose row 4 is a floor, with the given cells
    // of row 3 set.
    void enter_floor(const std::map<int, int>& row_3 = {})
    {
        // Keys are cell indexes x + 8 * y in a room 8 cells wide, so row 4 covers pixels 128 to
        // 159.
        std::map<int, int> bounds;
        for (int x = 0; x < 8; ++x)
            bounds[x + 8 * 4] = lantrix_test::block;
        for (const auto& [x, b] : row_3)
            bounds[x + 8 * 3] = b;
        enter(bounds);
    }
};

TEST_F(corpses, slide_to_a_halt_on_flat_ground)
{
    enter_floor();
    // The box's bottom on the floor at pixel 128.
    const ptr<Corpse> c = make(40, 125, 8, 0);
    // The anchor (40, 125), less 4 across and plus 3 down, gives left 36 and a bottom of 128, the
    // top of the floor row.
    EXPECT_EQ(std::make_tuple(c->get_width(), c->get_height(), c->get_left(), c->get_bottom()),
              std::make_tuple(8, 6, 36, 128));
    std::vector<int> moved;
    for (int step = 0; step < 10; ++step) {
        const int before = c->x;
        c->update();
        moved.push_back(c->x - before);
    }
    // Each step moves by twice dx before friction takes one off. Speeds 8, 7, ... 1 give moves of
    // 16, 14, ... 2, which is 72 eighths or 9 pixels, and the last two steps show the corpse stays
    // still at zero.
    EXPECT_EQ(moved, (std::vector<int>{16, 14, 12, 10, 8, 6, 4, 2, 0, 0}));
    // At rest the floor holds it: gravity leaves dy at 0 and the pixel y where it started.
    EXPECT_EQ(std::make_tuple(c->dx, c->dy, c->get_pixel_y()), std::make_tuple(0, 0, 125));
}

TEST_F(corpses, stop_at_once_against_a_wall)
{
    // Cell (3, 3) covers pixels 96 to 127. A corpse at x 92 has its right edge at 96, flush with
    // that wall, so its first step right is blocked.
    enter_floor({{3, lantrix_test::block}});
    const ptr<Corpse> c = make(92, 125, 8, 0);
    c->update();
    // x stays at 92 pixels, 736 eighths, and dx drops straight to 0 instead of decaying.
    EXPECT_EQ(std::make_tuple(c->x, c->dx), std::make_tuple(92 * 8, 0));
}

TEST_F(corpses, fall_faster_by_4_a_step_up_to_40)
{
    enter_floor();
    for (const auto& [start, expected] :
         std::vector<std::pair<int, std::vector<int>>>{{0, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 40, 40}},
                                                       {1, {5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 41, 41}}}) {
        const ptr<Corpse> c = make(40, -2000, 0, start);
        std::vector<int> speeds;
        int y = c->y;
        for (int step = 0; step < 12; ++step) {
            c->update();
            speeds.push_back(c->dy);
            // The move uses the speed after gravity is added, so the first step from 0 moves 8
            // eighths.
            EXPECT_EQ(c->y - y, 2 * c->dy);
            y = c->y;
        }
        // From 1 the speed passes 40 to reach 41 and then holds there, so gravity adds only while
        // dy is below 40 and never clamps a larger value.
        EXPECT_EQ(speeds, expected) << start;
    }
}

TEST_F(corpses, slide_off_slopes_down_left_first)
{
    struct row {
        int slope;
        int direction;
    };
    // Lower-right half solid: the ground falls to the left.
    for (const row& r : {row{lantrix_test::lower_right, -1}, row{lantrix_test::lower_left, 1}}) {
        // Cell (2, 3) covers pixels 64 to 95 across and 96 to 127 down, so the box around (80,
        // 100) sits on its slope.
        enter_floor({{2, r.slope}});
        const ptr<Corpse> c = make(80, 100, 0, 0);
        const int x = c->x;
        for (int step = 0; step < 12; ++step)
            c->update();
        // This is the sign of the net move: -1 for left, 1 for right.
        EXPECT_EQ((c->x > x) - (c->x < x), r.direction) << r.slope;
    }
}

TEST_F(corpses, under_water_slow_their_fall_every_second_frame_down_to_rising_8)
{
    const ptr<Corpse> c = make(200, 440, 0, 3);
    std::vector<int> speeds;
    for (int frame = 1; frame <= 24; ++frame) {
        game::world().frame = frame;
        c->update();
        speeds.push_back(c->dy);
    }
    // dy drops by one on odd frames and holds on even ones: frame 1 takes 3 to 2, frame 3 takes 2
    // to 1, and from frame 21 on it stays at -8.
    EXPECT_EQ(speeds, (std::vector<int>{2, 2, 1, 1, 0, 0, -1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -6, -6, -7, -7, -8,
                                        -8, -8, -8}));
}

TEST_F(corpses, rising_against_a_ceiling_slide_up_sideways_in_water_and_stop_out_of_it)
{
    // Under water, the box's upper-left corner against the slope of a cell
    // whose upper-left half is solid: straight up is blocked, up and to the
    // right runs along the slope.
    std::map<int, int> water;
    // Rows 3 to 5 are water in every column.
    for (int cell = 8 * 3; cell < 8 * 6; ++cell)
        water[cell] = 0x01;
    enter({{2 + 8 * 3, lantrix_test::upper_left}}, water);
    const ptr<Corpse> c = make(80, 119, 0, -4);
    ASSERT_EQ(std::make_tuple(c->get_left(), c->get_top()), std::make_tuple(76, 116));
    const int x = c->x, y = c->y;
    // An even frame leaves dy at -4, so the step moves 8 eighths, one pixel up and one to the
    // right along the slope.
    game::world().frame = 2;
    c->update();
    EXPECT_EQ(std::make_tuple(c->x - x, c->y - y, c->dy), std::make_tuple(8, -8, -4));

    // Out of water, under the floor cells of another room: the fall's
    // pull leaves -5.
    enter_floor();
    const ptr<Corpse> dry = make(40, 163, 0, -9);
    dry->update();
    // The box top at 160 is the bottom edge of the floor row, so the move up is blocked: the
    // corpse stays at pixel 163 and its speed is cleared.
    EXPECT_EQ(std::make_tuple(dry->y, dry->dy), std::make_tuple(163 * 8, 0));
}

TEST_F(corpses, animate_with_the_game_frame)
{
    game::world().frame = 33;
    const lantrix_test::sprite_screen screen;
    // Frame 33 is passed to the single draw as its animation frame.
    EXPECT_TRUE(lantrix_test::draws_as([&] { make(0, 0, 0, 0)->draw_subpixel(game::view{0, 0, 5, 0}, 256, 512); },
                                       lines{"draw_subpixel_bitmap effect_tiles:1 5 256 512 33 0 255"}));
}

TEST_F(corpses, come_back_from_a_saved_game_without_the_style_of_their_sprite)
{
    const ptr<Corpse> c(new Corpse(2, 3, -5, 7, TileSequenceId("effect_tiles", 1, 0x40), 4));
    const std::string stream = lantrix_test::saved(c);
    // The fields that follow the six characters of the class name "corpse" hold no byte for the
    // style.
    EXPECT_EQ(lantrix_test::hex(stream.substr(stream.find("corpse") + 6)),
              lantrix_test::hex(bytes("10 18 04 7B 07 0C 'effect_tiles' 01")));
    const ptr<Corpse> loaded = lantrix_test::loaded<Corpse>(stream);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(std::make_tuple(loaded->dx, loaded->dy, loaded->flag_id, loaded->sequence.index, loaded->sequence.style),
              std::make_tuple(-5, 7, 4, 1, 0));
    const ptr<Corpse> plain(new Corpse(2, 3, -5, 7, TileSequenceId("effect_tiles", 1, 0), 4));
    // Saving the loaded corpse again gives the same bytes as a corpse built with style 0, so the
    // loss of the style does not change on later saves.
    EXPECT_EQ(lantrix_test::saved(loaded), lantrix_test::saved(plain));
}

}
