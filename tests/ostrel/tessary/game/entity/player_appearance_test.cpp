/*
 * Tests the sprite layers drawn for the heroine: get_bitmap_descs yields her body first, then any
 * spell glow and fire-beam segments, each turned by described into a comparable string. The
 * player_appearance fixture places her through heroine_test, and pose writes her move, look and
 * cast fields directly before the layers are read. The cases cover the body picked by chapter and
 * pose, the style bits from her stealth and power, where the glow and beam sit, the beam hidden
 * under water, the grid of magic items shown while select is held, and a pixel check on a software
 * screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "heroine_fixture.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using lines = std::vector<std::string>;

// A layer as "set:tile style x y frame", with " tinted" when it is.
std::string described(const bitmap_desc& d)
{
    // The fields are written in the order tileset:index style x y frame, so an expected string can
    // be read field by field.
    return d.sequence.tileset + ":" + std::to_string(d.sequence.index) + " " + std::to_string(d.sequence.style) + " "
           + std::to_string(d.x) + " " + std::to_string(d.y) + " " + std::to_string(d.frame)
           + (d.tinted ? " tinted" : "");
}

class player_appearance : public heroine_test {
protected:
    // The strings follow get_bitmap_descs order, so the body is element 0; several tests erase it
    // to compare only the layers after it.
    lines layers() const
    {
        lines found;
        for (const bitmap_desc& d : her->get_bitmap_descs())
            found.push_back(described(d));
        return found;
    }

    // Sets her fields directly, without a step of her update, so a test sees the layers for
    // exactly this pose; spell defaults to 0.
    void pose(int move_state, int look_state, int cast_state, int timer, int spell = 0)
    {
        her->move_state = move_state;
        her->look_state = look_state;
        her->cast_state = cast_state;
        her->magic_timer = timer;
        her->spell = spell;
    }
};

TEST_F(player_appearance, the_body_follows_the_chapter_the_move_state_the_look_and_the_pose)
{
    // Each row gives chapter, move_state, look, cast_state, timer and anim_counter, then the body
    // layer. For example, cast_state 3 picks index 2 at timer 3 and index 3 at timer 4, and
    // looking up (look 1) moves those to 6 and 7.
    const struct {
        int chapter, move_state, look, cast_state, timer, anim_counter;
        const char* body;
    } rows[] = {
        {1, 0, 0, 0, 0, 0, "young_quenna_stand:8 0 0 0 7 tinted"},
        {1, 0, 0, 1, 3, 0, "young_quenna_stand:1 0 0 0 7 tinted"},
        {1, 0, 0, 3, 3, 0, "young_quenna_stand:2 0 0 0 7 tinted"},
        {1, 0, 0, 3, 4, 0, "young_quenna_stand:3 0 0 0 7 tinted"},
        {1, 0, 1, 3, 3, 0, "young_quenna_stand:6 0 0 0 7 tinted"},
        {1, 0, 1, 3, 4, 0, "young_quenna_stand:7 0 0 0 7 tinted"},
        // At a door she is drawn as looking ahead.
        {1, 0, 3, 0, 0, 0, "young_quenna_stand:8 0 0 0 7 tinted"},
        {2, 0, 0, 0, 0, 0, "strale_quenna_stand:8 0 0 0 7 tinted"},
        {1, 4, 2, 3, 9, 0, "young_quenna_jump:10 0 0 0 7 tinted"},
        {2, 5, 2, 3, 9, 0, "strale_quenna_fall:11 0 0 0 7 tinted"},
        {1, 7, 0, 0, 0, 0, "young_quenna_crouch:0 0 0 -32 7 tinted"},
        {2, 7, 0, 2, 0, 0, "strale_quenna_crouch:3 0 0 -32 7 tinted"},
        // Standing up and crouching play from their first frame.
        {1, 8, 0, 0, 0, 5, "young_quenna_crouch:6 0 0 0 5 tinted"},
        {2, 9, 0, 0, 0, 3, "strale_quenna_crouch:1 0 0 0 3 tinted"},
        {1, 10, 1, 0, 0, 4, "young_quenna_land:3 0 0 0 7 tinted"},
        {2, 2, 0, 0, 0, 0, "strale_quenna_down:0 0 0 0 7 tinted"},
    };
    place();
    // The world frame shows up as the frame field of every body that is not in a crouch
    // transition.
    game::world().frame = 7;
    for (const auto& r : rows) {
        game::var("chapter") = r.chapter;
        pose(r.move_state, r.look, r.cast_state, r.timer);
        her->anim_counter = r.anim_counter;
        EXPECT_EQ(layers().at(0), r.body) << r.chapter << " " << r.move_state << " " << r.cast_state;
    }
}

// Stealth is expected to add 0x400 and power 7, combining to 0x407; with both at 0 the style is 0.
TEST_F(player_appearance, her_stealth_and_power_set_the_bodys_style_bits)
{
    place();
    const struct {
        int stealth, power;
        int style;
    } rows[] = {{0, 0, 0}, {5, 0, 0x400}, {0, 5, 7}, {5, 5, 0x407}};
    for (const auto& r : rows) {
        game::var("player_stealth") = r.stealth;
        game::var("player_power") = r.power;
        EXPECT_EQ(her->get_bitmap_descs().at(0).sequence.style, r.style) << r.stealth << " " << r.power;
    }
}

// The glow's tileset follows the spell: 0 and 3 give ice_magic, 1 and 4 electric_magic, 2
// fire_magic and 6 shadow_magic. Its index is 0 while charging and 1 or 2 in cast_state 2,
// depending on the spell. In cast_state 3 the glow shows at timer 4 but not at timer 5, and states
// 0 and 4 draw none. Crouching and chapter 2 move the glow to another offset.
TEST_F(player_appearance, the_glow_of_the_spell_sits_at_her_hand_while_she_charges_and_starts_casting)
{
    const struct {
        int chapter, move_state, cast_state, timer, spell;
        lines glow;
    } rows[] = {
        {1, 0, 1, 6, 0, {"ice_magic:0 0 1 33 6"}},
        {1, 0, 2, 6, 0, {"ice_magic:1 0 1 33 6"}},
        {1, 0, 2, 6, 3, {"ice_magic:2 0 1 33 6"}},
        {1, 0, 1, 6, 1, {"electric_magic:0 0 1 33 6"}},
        {1, 0, 2, 6, 4, {"electric_magic:2 0 1 33 6"}},
        {1, 0, 2, 6, 2, {"fire_magic:2 0 1 33 6"}},
        {1, 0, 1, 6, 6, {"shadow_magic:0 0 1 33 6"}},
        {1, 0, 2, 6, 6, {"shadow_magic:1 0 1 33 6"}},
        {1, 0, 3, 4, 0, {"ice_magic:1 0 15 27 4"}},
        {1, 0, 3, 5, 0, {}},
        {1, 0, 0, 0, 0, {}},
        {1, 0, 4, 0, 0, {}},
        {1, 7, 1, 0, 0, {"ice_magic:0 0 12 5 0"}},
        {2, 0, 1, 0, 0, {"ice_magic:0 0 23 23 0"}},
        {2, 4, 3, 2, 1, {"electric_magic:2 0 26 16 2"}},
    };
    place();
    for (const auto& r : rows) {
        game::var("chapter") = r.chapter;
        pose(r.move_state, 0, r.cast_state, r.timer, r.spell);
        lines found = layers();
        // Drops the body so only the glow is compared.
        found.erase(found.begin());
        EXPECT_EQ(found, r.glow) << r.chapter << " " << r.move_state << " " << r.cast_state << " " << r.spell;
    }
}

// Facing right, the first segment always sits at x 49 and the last at 33 plus the length, 16
// pixels after the one before it. Length 40 gives 49, 65, 73, and lengths 0 and 10 put the last
// segment at 33 and 43, behind the first. Looking up, the segments go from y 41 toward 41 - 40 =
// 1; look 3 is drawn like look 0.
TEST_F(player_appearance, the_fire_beam_runs_from_her_hand_in_16_pixel_segments_ending_at_its_end)
{
    const struct {
        int look, length;
        lines beam;
    } rows[] = {
        {0, 40, {"fire_magic:3 0 17 22 9", "fire_beam:0 0 49 30 9", "fire_beam:0 0 65 30 9", "fire_beam:0 0 73 30 9"}},
        {3, 32, {"fire_magic:3 0 17 22 9", "fire_beam:0 0 49 30 9", "fire_beam:0 0 65 30 9"}},
        {0, 0, {"fire_magic:3 0 17 22 9", "fire_beam:0 0 49 30 9", "fire_beam:0 0 33 30 9"}},
        {0, 10, {"fire_magic:3 0 17 22 9", "fire_beam:0 0 49 30 9", "fire_beam:0 0 43 30 9"}},
        {1,
         40,
         {"fire_magic:4 128 13 17 9", "fire_beam:1 0 21 -23 9", "fire_beam:1 0 21 -7 9", "fire_beam:1 0 21 1 9"}},
        {2, 40, {"fire_magic:4 0 33 6 9", "fire_beam:1 0 41 38 9", "fire_beam:1 0 41 54 9", "fire_beam:1 0 41 62 9"}},
    };
    place();
    for (const auto& r : rows) {
        // Spell 5 is the beam; timer 9 comes out as the frame field of the glow and of each
        // segment.
        pose(Player::standing, r.look, Player::casting, 9, 5);
        her->beam_length = r.length;
        lines found = layers();
        found.erase(found.begin());
        EXPECT_EQ(found, r.beam) << r.look << " " << r.length;
    }
}

TEST_F(player_appearance, under_water_the_beam_is_not_drawn_but_the_glow_is)
{
    place(wet_x);
    pose(Player::standing, 0, Player::casting, 2, 5);
    her->beam_length = 40;
    // Only the body and the glow remain at wet_x, with no beam segment.
    EXPECT_EQ(layers(), (lines{"young_quenna_stand:2 0 0 0 1 tinted", "fire_magic:2 0 15 27 2"}));
    // Crouched, the water is looked for 32 pixels lower.
    place(shallow_x);
    her->beam_length = 40;
    pose(Player::standing, 0, Player::casting, 9, 5);
    // Standing at shallow_x she is dry, giving the body, the glow and three segments; crouched at
    // the same spot, only the body is left.
    EXPECT_EQ(layers().size(), 5u);
    pose(Player::crouched, 0, Player::casting, 9, 5);
    EXPECT_EQ(layers().size(), 1u);
}

TEST_F(player_appearance, while_select_is_held_the_magic_items_she_owns_surround_her)
{
    wear(ice_magic);
    game::get_inventory().add(fire_magic, 1);
    game::get_inventory().add(shadow_magic, 2);
    place();
    const lantrix_test::sprite_screen screen;
    // The view and the subpixel position match those in the grid's expected sprite lines.
    const auto draw_her = [&] { her->draw_subpixel(game::view{0, 0, 3, 0}, 0x10000, 0x8000); };
    // Her drawing but for the grid, which an open speech bubble hides,
    // with the grid's pictures drawn over it.
    const auto grid_is = [&](const lines& pictures) {
        // Only whether a bubble is open is looked at, so a null entry is enough.
        game::objects().speech_bubbles.push_back(nullptr);
        const lantrix_test::screen_rows hidden = lantrix_test::drawn_by(draw_her);
        // The bubble is removed again before the comparison, so the drawing being compared can
        // show the grid.
        game::objects().speech_bubbles.clear();
        return lantrix_test::draws_the_same(draw_her, [&] {
            lantrix_test::show(hidden);
            lantrix_test::draw_sprites(pictures);
        });
    };
    const lines grid = {"draw_subpixel_bitmap item_pictures:13 3 63488 34816 0 0 255",
                        "draw_subpixel_bitmap item_pictures:15 3 79872 34816 0 0 128",
                        "draw_subpixel_bitmap item_pictures:16 3 71680 43008 0 0 128"};
    // Before select is held, no grid is drawn.
    EXPECT_TRUE(grid_is({}));
    held.step(select_key);
    EXPECT_TRUE(grid_is(grid));
    her->cast_state = Player::recovering;
    // The grid stays while she recovers, but charging hides it.
    EXPECT_TRUE(grid_is(grid));
    her->cast_state = Player::charging;
    EXPECT_TRUE(grid_is({}));
}

TEST_F(player_appearance, she_is_drawn_free_of_the_levels_style_and_mirrored_when_facing_left)
{
    // The two tile sets are registered once, however many tests use them.
    lantrix_test::add_once("player_appearance_test", [&] {
        add_tile_set("young_quenna_stand", 64, 64, std::vector<unsigned int>(9, 0x4080C0));
        add_tile_set("ice_magic", 32, 32, {0xE0F0FF});
    });
    pixory::display the_display;
    the_display.open(software_settings());
    for (const int facing : {2, 6}) {
        display::draw_bar(0, 0, 640, 480, screen_background);
        place(dry_x, facing);
        pose(Player::standing, 0, Player::charging, 0);
        {
            // While this style modifier is in scope she is drawn, yet the expected pixels are her
            // plain colours, so her drawing does not use it.
            const tile_style_modifier faded(tile_transparency_2);
            her->draw_subpixel(game::view{0, 0, 0, 0}, 300 * 256, 100 * 256);
        }
        // The glow's 32 pixels start 1 pixel into her 64-pixel frame, or
        // end 1 pixel before its right edge facing left.
        const int glow_left = facing == 2 ? 301 : 331;
        // The 68 by 68 area starts one pixel before her 64-pixel frame on each side, so pixels
        // drawn outside it would also be caught. The glow reaches y 164, one row below the frame.
        const auto area = screen_area(299, 99, 68, 68);
        for (int y = 0; y < 68; ++y)
            for (int x = 0; x < 68; ++x) {
                const int sx = 299 + x, sy = 99 + y;
                unsigned int expected = screen_background;
                if (sx >= 300 && sx < 364 && sy >= 100 && sy < 164)
                    expected = 0x4080C0;
                if (sx >= glow_left && sx < glow_left + 32 && sy >= 133 && sy < 165)
                    expected = 0xE0F0FF;
                ASSERT_EQ(area[y][x], expected) << facing << " " << sx << " " << sy;
            }
    }
}

}
