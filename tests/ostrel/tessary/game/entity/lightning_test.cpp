/*
 * Tests lightning bolts: the box that trails their head, whom they hurt and how often, how a wall
 * drains their power, how they are drawn, and how they save and load with the objects they have
 * hit. The lightning_bolts fixture clears the game's objects before and after each test. launch
 * fires a bolt through launch_lightning and takes it from the end of the objects, and run steps
 * it. lightning_drawing adds a software display so that a bolt's drawing can be compared with a
 * black bar plus the expected sprite calls. The stream tests build saved records by hand to reach
 * values a bolt does not get in play.
 */
#include "ostrel/tessary/game/entity/lightning.hpp"

#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "effects_fixture.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/stream_bytes.hpp"
#include "target_entity.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::target_entity;
using lines = std::vector<std::string>;

// A saved object that stops electricity, for bolts saved with their hits.
struct conductor : entity {
    conductor(int x, int y) : entity(x, y, -1) {}
    explicit conductor(deserializer& d) : entity(d) {}
    void draw_subpixel(const game::view&, int, int) const override {}
    // Because blocks_missile is true, a bolt hits it, so saved bolts can list it among their hits.
    bool blocks_missile(int) const override { return true; }
};

// Registered under this name so that the saved record of a hit conductor can name its class and be
// read back.
const serializable_class<conductor> conductor_class("lightning_test_conductor");

class lightning_bolts : public lantrix_test::effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        // Clearing drops objects left by other tests, so launch's back() and each test's targets
        // see only what this test adds.
        game::objects().clear();
    }

    void TearDown() override
    {
        game::objects().clear();
        effects_test::TearDown();
    }

    // Launches a bolt and gives it back from the game's objects.
    static ptr<entity> launch(int x, int y, int dir, int power, int alignment)
    {
        launch_lightning(x, y, dir, power, alignment);
        return game::get_objects().back();
    }

    static void run(entity& bolt, int steps)
    {
        for (int i = 0; i < steps; ++i)
            bolt.update();
    }
};

TEST_F(lightning_bolts, its_box_trails_the_head_back_to_the_launch_point_at_most_16_pixels_a_point)
{
    struct row {
        int dir;
        int steps;
        int left, top, width, height;
    };
    // The head moves 16 pixels a step, and the box runs from it back toward (200, 200), capped at
    // 16 pixels per point of power. For example, power 3 after 4 steps puts the head at 264, so
    // the box covers 216 to 264. The box is 8 thick, centred on the line, and a new bolt's box is
    // 0 long.
    for (const row& r : {row{2, 0, 200, 196, 0, 8}, row{2, 1, 200, 196, 16, 8}, row{2, 4, 216, 196, 48, 8},
                         row{6, 4, 136, 196, 48, 8}, row{0, 2, 196, 168, 8, 32}, row{4, 4, 196, 216, 8, 48},
                         row{3, 1, 212, 212, 8, 8}}) {
        const ptr<entity> bolt = launch(200, 200, r.dir, 3, 1);
        run(*bolt, r.steps);
        EXPECT_EQ(std::make_tuple(bolt->get_left(), bolt->get_top(), bolt->get_width(), bolt->get_height()),
                  std::make_tuple(r.left, r.top, r.width, r.height))
            << r.dir << " " << r.steps;
        EXPECT_EQ(std::make_tuple(bolt->flag_id, bolt->get_alignment(), bolt->get_z(), bolt->is_collidable()),
                  std::make_tuple(-1, 1, 16, false));
    }
}

TEST_F(lightning_bolts, hurt_each_object_once_for_three_halves_of_their_power)
{
    const ptr<target_entity> first = add_target(150, 100, 2);
    // Power 4 hurts for 6, three halves of 4. The first target is hurt once in 12 steps, and the
    // second, added later at 250, is also hurt only once.
    const ptr<entity> bolt = launch(100, 100, 2, 4, 1);
    run(*bolt, 6);
    EXPECT_EQ(first->damage, lines{"6 1"});
    const ptr<target_entity> second = add_target(250, 100, 0);
    run(*bolt, 6);
    EXPECT_EQ(first->damage, lines{"6 1"});
    EXPECT_EQ(second->damage, lines{"6 1"});
    EXPECT_TRUE(bolt->alive);
}

TEST_F(lightning_bolts, stall_against_a_wall_and_lose_a_point_of_power_each_blocked_step)
{
    const ptr<entity> bolt = launch(400, 100, 2, 3, 1);
    // The head reaches the wall in 5 steps.
    run(*bolt, 5);
    EXPECT_EQ(bolt->get_pixel_x(), lantrix_test::wall_left);
    struct row {
        int width;
        std::string damage;
        bool alive;
    };
    // A new object in the box each step.
    for (const row& r : {row{32, "3 1", true}, row{16, "1 1", true}, row{16, "", false}}) {
        // Each blocked step takes a point before hurting. Power 2 gives width 32 and damage 3,
        // power 1 gives width 16 and damage 1 (3 / 2 rounded down), and power 0 ends the bolt
        // without hurting the new target. The head stays at the wall throughout.
        const ptr<target_entity> t = add_target(lantrix_test::wall_left - 8, 100, 2);
        bolt->update();
        EXPECT_EQ(bolt->get_pixel_x(), lantrix_test::wall_left);
        EXPECT_EQ(bolt->alive, r.alive) << r.width;
        if (r.alive) {
            EXPECT_EQ(bolt->get_width(), r.width);
        }
        EXPECT_EQ(t->damage, r.damage.empty() ? lines{} : lines{r.damage}) << r.width;
    }
}

TEST_F(lightning_bolts, spare_their_own_side_and_what_lets_electricity_pass)
{
    const ptr<target_entity> monster = add_target(150, 100, 2);
    const ptr<target_entity> heroine = add_target(150, 100, 1);
    const ptr<target_entity> ghost = add_target(150, 100, 0);
    ghost->blocks = false;
    // A bolt of alignment 2 passes the monster on its own side and hurts the heroine. The ghost,
    // whose blocks is false, is asked and spared, and its asked list holds only 1s.
    const ptr<entity> bolt = launch(100, 100, 2, 4, 2);
    run(*bolt, 6);
    EXPECT_EQ(monster->damage, lines{});
    EXPECT_EQ(heroine->damage, lines{"6 1"});
    EXPECT_EQ(ghost->damage, lines{});
    EXPECT_EQ(ghost->asked, std::vector<int>(ghost->asked.size(), 1));
    EXPECT_FALSE(ghost->asked.empty());

    game::objects().clear();
    const ptr<target_entity> neutral = add_target(150, 100, 0);
    const ptr<target_entity> other = add_target(150, 100, 2);
    // A bolt of alignment 0 spares no side: both the alignment 0 and alignment 2 targets take 3,
    // three halves of power 2.
    const ptr<entity> wild = launch(100, 100, 2, 2, 0);
    run(*wild, 6);
    EXPECT_EQ(neutral->damage, lines{"3 1"});
    EXPECT_EQ(other->damage, lines{"3 1"});
}

class lightning_drawing : public lightning_bolts {
protected:
    void SetUp() override
    {
        lightning_bolts::SetUp();
        lantrix_test::add_sprite_sets({"lightning_head", "lightning_body"});
        the_display.open(lantrix_test::software_settings());
        // The background is filled first so the black box the bolt draws stands out against it.
        display::draw_bar(0, 0, 640, 480, lantrix_test::screen_background);
    }

    pixory::display the_display;
};

TEST_F(lightning_drawing, a_black_box_then_head_body_pieces_and_tail_from_its_corner)
{
    struct row {
        int dir;
        int power;
        lines calls;
    };
    // Drawn at (1000, 2000) in 1/256 pixel after 3 steps.
    for (const row& r :
         {row{6, 4,
              {"draw_subpixel_bitmap lightning_head:0 0 -24 1488 3 0 255",
               "draw_subpixel_bitmap lightning_body:0 0 5096 2000 3 0 255",
               "draw_subpixel_bitmap lightning_body:1 0 13288 2000 3 0 255"}},
          row{2, 1,
              {"draw_subpixel_bitmap lightning_head:0 0 1000 1488 3 64 255",
               "draw_subpixel_bitmap lightning_body:1 0 -3096 2000 3 64 255"}},
          row{0, 3,
              {"draw_subpixel_bitmap lightning_head:0 0 488 976 3 256 255",
               "draw_subpixel_bitmap lightning_body:1 0 1000 10192 3 256 255"}},
          row{4, 6,
              {"draw_subpixel_bitmap lightning_head:0 0 488 22480 3 320 255",
               "draw_subpixel_bitmap lightning_body:0 0 1000 6096 3 320 255",
               "draw_subpixel_bitmap lightning_body:0 0 1000 14288 3 320 255",
               "draw_subpixel_bitmap lightning_body:1 0 1000 -2096 3 320 255"}},
          row{5, 2,
              {"draw_subpixel_bitmap lightning_head:0 0 488 6096 3 320 255",
               "draw_subpixel_bitmap lightning_body:1 0 1000 -2096 3 320 255"}}}) {
        const ptr<entity> bolt = launch(200, 200, r.dir, r.power, 1);
        run(*bolt, 3);
        const game::view v{0, 0, 0, 0};
        EXPECT_TRUE(lantrix_test::draws_the_same([&] { bolt->draw_subpixel(v, 1000, 2000); },
                                                 [&] {
                                                     // The expected picture is a black bar over the
                                                     // bolt's box, at 256 units a pixel from the drawing
                                                     // corner, followed by the sprite calls.
                                                     game::draw_subpixel_bar(v, 1000, 2000, 256 * bolt->get_width(),
                                                                             256 * bolt->get_height(), 0);
                                                     lantrix_test::draw_sprites(r.calls);
                                                 }))
            << r.dir;
    }
}

TEST_F(lightning_drawing, the_box_is_filled_black)
{
    const ptr<entity> bolt = launch(300, 100, 6, 4, 1);
    run(*bolt, 2);
    const game::view v{0, 0, 0, 0};
    // 32 by 8 pixels from (268, 96), under the head and the body, which
    // leave 4 pixels of it between them.
    EXPECT_TRUE(lantrix_test::draws_the_same(
        [&] { bolt->draw_subpixel(v, 256 * bolt->get_left(), 256 * bolt->get_top()); },
        [&] {
            // The head's 67584 and 24064 are pixel (264, 94), 4 pixels left of and 2 pixels above
            // the box's corner at (268, 96).
            display::draw_bar(268, 96, 32, 8, 0);
            lantrix_test::draw_sprites({"draw_subpixel_bitmap lightning_head:0 0 67584 24064 2 0 255",
                                        "draw_subpixel_bitmap lightning_body:0 0 72704 24576 2 0 255",
                                        "draw_subpixel_bitmap lightning_body:1 0 80896 24576 2 0 255"});
        }));
}

// A bolt's record after the header and its object number: its class, the
// entity part (x 16, y 24, no flag), then dir 2, the given power, alignment
// 0, origin 2, no hits, age 0, not stopped.
std::string bolt_stream(const std::string& power)
{
    // Only the power bytes vary, so each case changes one field of an otherwise valid record.
    return bytes("'lantrix_saga' 00 00 00 14 08 'savegame' 01 09 'lightning' 10 18 7F 02") + bytes(power)
           + bytes("00 02 00 00 00");
}

TEST_F(lightning_bolts, a_saved_power_outside_0_to_256_is_a_damaged_stream)
{
    // Two power encodings are refused as damaged, while the one loaded next is accepted.
    for (const char* power : {"7F", "81 02"})
        EXPECT_THROW(lantrix_test::loaded<entity>(bolt_stream(power)), deserializer::error) << power;
    EXPECT_TRUE(lantrix_test::loaded<entity>(bolt_stream("80 02")));
    // One saved in the step it ended comes back and ends at its next update.
    const ptr<entity> spent = lantrix_test::loaded<entity>(bolt_stream("00"));
    ASSERT_TRUE(spent);
    EXPECT_TRUE(spent->alive);
    spent->update();
    EXPECT_FALSE(spent->alive);
}

TEST_F(lightning_bolts, a_saved_age_at_the_end_of_the_int_range_stays_there)
{
    // Power 4, alignment 0, origin 2, no hits, age INT_MAX, not stopped.
    const ptr<entity> bolt = lantrix_test::loaded<entity>(
        bytes("'lantrix_saga' 00 00 00 14 08 'savegame' 01 09 'lightning' 10 18 7F 02 04 00 02 00 FF FF FF FF 07 00"));
    ASSERT_TRUE(bolt);
    // The update neither ends the bolt nor moves its age past the top of the range: the last six
    // bytes, age and then the stopped flag, come back unchanged.
    bolt->update();
    EXPECT_TRUE(bolt->alive);
    const std::string stream = lantrix_test::saved(bolt);
    EXPECT_EQ(lantrix_test::hex(stream.substr(stream.size() - 6)), lantrix_test::hex(bytes("FF FF FF FF 07 00")));
}

TEST_F(lightning_bolts, come_back_from_a_saved_game_with_what_they_hit)
{
    const ptr<conductor> hit(new conductor(150, 100));
    lantrix_test::add_collidable(hit);
    const ptr<entity> bolt = launch(100, 100, 2, 4, 1);
    run(*bolt, 6);
    // Six steps reach the conductor at 150, and the seventh makes the saved age 7.
    bolt->update();
    const std::string stream = lantrix_test::saved(bolt);
    // The entity part, dir 2, power 4, alignment 1, origin 100, one hit (the
    // conductor's record), age 7, stopped false.
    EXPECT_EQ(lantrix_test::hex(stream.substr(stream.find("lightning") + 9)),
              lantrix_test::hex(bytes("A0 0D A0 06 7F 02 04 01 E4 00 01 02 18 'lightning_test_conductor' "
                                      "B0 09 A0 06 7F 07 00")));
    const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(lantrix_test::saved(loaded), stream);
}

TEST_F(lightning_bolts, a_saved_set_that_repeats_an_object_holds_it_once)
{
    // Two hits: the same new conductor, then a reference back to it.
    const std::string stream =
        bytes("'lantrix_saga' 00 00 00 14 08 'savegame' 01 09 'lightning' 10 18 7F 02 04 00 02 02 02 18 "
              "'lightning_test_conductor' 10 18 7F 02 00 00");
    // The loader resolves the back reference to the conductor already read, so the hit set holds
    // it once and resaving writes a count of one hit.
    const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
    ASSERT_TRUE(loaded);
    const std::string again = lantrix_test::saved(loaded);
    EXPECT_EQ(lantrix_test::hex(again.substr(again.find("lightning") + 9)),
              lantrix_test::hex(bytes("10 18 7F 02 04 00 02 01 02 18 'lightning_test_conductor' 10 18 7F 00 00")));
}

}
