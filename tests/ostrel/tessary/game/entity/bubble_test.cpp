/*
 * Tests bubbles, which rise one pixel per update and die in the step they leave the water or can
 * no longer rise. The tests also check the bubble's 8 by 8 collidable box, its drawing with the
 * game frame, and its return from a saved game.
 */
#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

class bubbles : public lantrix_test::effects_test {};

TEST_F(bubbles, rise_a_pixel_a_step_and_end_in_the_step_they_leave_the_water)
{
    // Two pixels under the water top: two updates bring it to water_top still alive, and the third
    // lifts it to water_top - 1 and ends it.
    const ptr<Bubble> b(new Bubble(100, lantrix_test::water_top + 2));
    b->update();
    b->update();
    EXPECT_TRUE(b->alive);
    EXPECT_EQ(b->get_pixel_y(), lantrix_test::water_top);
    b->update();
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(b->get_pixel_y(), lantrix_test::water_top - 1);
}

TEST_F(bubbles, end_in_the_step_they_cannot_rise)
{
    // The box's top 2 pixels below the solid cell.
    const ptr<Bubble> b(new Bubble(lantrix_test::ceiling_column * 32 + 16, lantrix_test::ceiling_bottom + 6));
    b->update();
    b->update();
    EXPECT_TRUE(b->alive);
    // Blocked by the ceiling, its top stays at ceiling_bottom; the third update ends it without
    // moving it.
    EXPECT_EQ(b->get_top(), lantrix_test::ceiling_bottom);
    b->update();
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(b->get_top(), lantrix_test::ceiling_bottom);
}

TEST_F(bubbles, are_small_collidable_and_drawn_with_the_game_frame)
{
    const ptr<Bubble> b(new Bubble(100, 400));
    EXPECT_EQ(std::make_tuple(b->get_width(), b->get_height(), b->get_z(), b->flag_id), std::make_tuple(8, 8, 24, -1));
    EXPECT_TRUE(b->is_collidable());
    lantrix_test::add_sprite_sets({"misc8x8"});
    const lantrix_test::sprite_screen screen;
    // The given subpixel position 1024, 2048 reaches the sprite draw unchanged.
    EXPECT_TRUE(lantrix_test::draws_as([&] { b->draw_subpixel(game::view{0, 0, 41, 0}, 1024, 2048); },
                                       lines{"draw_subpixel_bitmap misc8x8:0 41 1024 2048 41 0 255"}));
}

TEST_F(bubbles, come_back_from_a_saved_game)
{
    const ptr<Bubble> b(new Bubble(30, 40));
    const ptr<Bubble> loaded = lantrix_test::loaded<Bubble>(lantrix_test::saved(b));
    ASSERT_TRUE(loaded);
    // The saved position comes back in 1/8 pixels: 30 and 40 become 240 and 320.
    EXPECT_EQ(std::make_tuple(loaded->x, loaded->y, loaded->flag_id), std::make_tuple(240, 320, -1));
}

}
