/*
 * Runs particles created by type name through their updates, recording position in subpixels and
 * speed after each one, to check gravity, friction every fourth step, bounces off the fixture's
 * wall and the end of their lifetime. Other tests check the fade-out styles when drawn, the sizes
 * and depths, the error for an unknown type, and how a particle, its age and its source come back
 * from a saved stream, including streams whose age or type the loader rejects.
 */
#include "ostrel/tessary/game/entity/particle.hpp"

#include <climits>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/exception_message.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

class particles : public lantrix_test::effects_test {};

ptr<particle> make(const std::string& name, int x, int y, int dx, int dy, ptr<entity> source = nullptr)
{
    // The created entity is cast down to particle so the tests can read its type, age and speed.
    return ptr<particle>(dynamic_cast<particle*>(create_particle(name, x, y, dx, dy, source).get()));
}

using lantrix_test::motion;

std::vector<motion> run(particle& p, int steps)
{
    std::vector<motion> result;
    for (int i = 0; i < steps; ++i) {
        p.update();
        // Recorded after the update, so entry i is the state at the end of step i + 1.
        result.push_back({p.x, p.y, p.dx, p.dy});
    }
    return result;
}

TEST_F(particles, fly_with_gravity_and_lose_speed_to_friction_every_fourth_step)
{
    // 100 pixels is 800 subpixels. Each step adds 1 of gravity to dy before moving, so -8 becomes
    // -7 and y 793; on steps four and eight both speeds are first scaled by 12/16 and truncated,
    // then gravity is added.
    const ptr<particle> p = make("drift", 100, 100, 16, -8);
    EXPECT_EQ(run(*p, 8), (std::vector<motion>{{816, 793, 16, -7},
                                               {832, 787, 16, -6},
                                               {848, 782, 16, -5},
                                               // -5 * 12 / 16 = -3.75, truncated, then gravity.
                                               {860, 780, 12, -2},
                                               {872, 779, 12, -1},
                                               {884, 779, 12, 0},
                                               {896, 780, 12, 1},
                                               // 12 * 12 / 16 = 9; 1 * 12 / 16 = 0, then gravity.
                                               {905, 781, 9, 1}}));
}

TEST_F(particles, friction_truncates_toward_zero)
{
    const ptr<particle> p = make("slowing", 100, 100, -7, 0);
    // dx goes from -7 to -6 at the fourth step after three moves of 7, and y never changes, so
    // this type has no gravity.
    EXPECT_EQ(run(*p, 4).back(), (motion{800 - 3 * 7 - 6, 800, -6, 0}));
}

TEST_F(particles, full_friction_stops_both_components_and_gravity_pulls_again)
{
    const ptr<particle> p = make("halt", 100, 100, 20, -20);
    // Full friction zeroes both speeds on the fourth step and gravity then gives dy 1, so y rises
    // by 19 + 18 + 17 and drops back 1.
    EXPECT_EQ(run(*p, 4).back(), (motion{800 + 3 * 20, 800 - 19 - 18 - 17 + 1, 0, 1}));
}

TEST_F(particles, a_blocked_horizontal_move_bounces_and_the_vertical_move_follows_in_the_same_step)
{
    // The one-pixel box touches the wall.
    const ptr<particle> p = make("bouncer", lantrix_test::wall_left - 1, 100, 24, 8);
    // The wall keeps x where it is and flips dx from 24 to -12, yet y still moves 5 in that same
    // step; the next step x moves by the new -12.
    EXPECT_EQ(run(*p, 2), (std::vector<motion>{{(lantrix_test::wall_left - 1) * 8, 805, -12, 5},
                                               {(lantrix_test::wall_left - 1) * 8 - 12, 812, -12, 7}}));
}

TEST_F(particles, a_partly_possible_move_stops_at_the_wall_and_bounces_one_step_later)
{
    const ptr<particle> p = make("hard", lantrix_test::wall_left - 2, 100, 24, 0);
    // 5 subpixels right of wall_left - 2 pixels leaves the one-pixel box 3 subpixels short of the
    // wall; preupdate is called again after the position is set by hand.
    p->x += 5;  // 3 subpixels from the wall
    p->preupdate();
    // Step one moves only those 3 subpixels and keeps dx 24; step two is wholly blocked and this
    // type flips dx to -24 at full speed.
    EXPECT_EQ(run(*p, 2), (std::vector<motion>{{lantrix_test::wall_left * 8 - 8, 800, 24, 0},
                                               {lantrix_test::wall_left * 8 - 8, 800, -24, 0}}));
}

TEST_F(particles, bounce_0_stops_a_blocked_particle)
{
    const ptr<particle> p = make("dead", lantrix_test::wall_left - 1, 100, 24, 6);
    // With bounce 0 both speeds become 0, and y stays 800 although dy was 6.
    EXPECT_EQ(run(*p, 1), (std::vector<motion>{{(lantrix_test::wall_left - 1) * 8, 800, 0, 0}}));
}

TEST_F(particles, end_at_the_update_that_reaches_their_lifetime_without_moving)
{
    // Both types die on their first update, and x and y stay at 800.
    for (const char* name : {"none", "one"}) {
        const ptr<particle> p = make(name, 100, 100, 8, 8);
        p->update();
        EXPECT_FALSE(p->alive) << name;
        EXPECT_EQ(std::make_tuple(p->x, p->y), std::make_tuple(800, 800)) << name;
    }
    const ptr<particle> p = make("fade", 100, 100, 0, 0);
    // Twenty-nine updates leave fade alive at age 29; the thirtieth ends it.
    for (int i = 0; i < 29; ++i)
        p->update();
    EXPECT_TRUE(p->alive);
    EXPECT_EQ(p->age, 29);
    p->update();
    EXPECT_FALSE(p->alive);
}

TEST_F(particles, fade_out_in_three_steps_at_the_end_of_their_life)
{
    const ptr<particle> p = make("fade", 100, 100, 0, 0);
    const lantrix_test::sprite_screen screen;
    for (int age = 0; age < 30; ++age) {
        p->age = age;
        // Three ages at each step: 0x600 for 21 to 23, 0x400 for 24 to 26, 0x200 for 27 to 29. The
        // particle's age is drawn where the game's frame goes, after the view's frame 5 and the
        // place.
        const int style = age < 21 ? 0 : age < 24 ? 0x600 : age < 27 ? 0x400 : 0x200;
        EXPECT_TRUE(lantrix_test::draws_as([&] { p->draw_subpixel(game::view{0, 0, 5, 0}, 256, 512); },
                                           {"draw_subpixel_bitmap effect_tiles:1 5 256 512 " + std::to_string(age)
                                            + " " + std::to_string(style) + " 255"}))
            << age;
    }
}

TEST_F(particles, are_one_pixel_drawn_centred_on_their_sprite_and_never_collide)
{
    const ptr<particle> p = make("fade", 100, 100, 0, 0);
    EXPECT_EQ(p->get_z(), 7);
    EXPECT_EQ(std::make_tuple(p->get_width(), p->get_height(), p->get_x_offset(), p->get_y_offset()),
              std::make_tuple(1, 1, 0, 0));
    // The 8 by 6 visual box offset by half its size, 4 and 3, centres the sprite on the one-pixel
    // collision box.
    EXPECT_EQ(std::make_tuple(p->get_vis_width(), p->get_vis_height(), p->get_vis_x_offset(), p->get_vis_y_offset()),
              std::make_tuple(8, 6, 4, 3));
    EXPECT_FALSE(p->is_collidable());
    EXPECT_EQ(p->flag_id, -1);
    // Depth comes from the type: fade draws at 7, drift at 20.
    EXPECT_EQ(make("drift", 1, 1, 0, 0)->get_z(), 20);
}

TEST_F(particles, an_unknown_type_raises_an_illegal_particle_type)
{
    EXPECT_THROW(create_particle("smoke", 1, 2, 3, 4, nullptr), std::runtime_error);
    EXPECT_EQ(lantrix_test::message_of([] { create_particle("smoke", 1, 2, 3, 4, nullptr); }),
              "Illegal particle type: 'smoke'");
}

TEST_F(particles, come_back_from_a_saved_game_with_their_type_speed_age_and_source)
{
    const ptr<particle> source = make("drift", 5, 6, 0, 0);
    const ptr<particle> p = make("fade", 100, 100, -3, 4, source);
    p->age = 12;
    const ptr<particle> loaded = lantrix_test::loaded<particle>(lantrix_test::saved(p));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->type, p->type);
    EXPECT_EQ(std::make_tuple(loaded->x, loaded->y, loaded->dx, loaded->dy, loaded->age, loaded->flag_id),
              std::make_tuple(800, 800, -3, 4, 12, -1));
    const ptr<particle> loaded_source(dynamic_cast<particle*>(loaded->source.get()));
    ASSERT_TRUE(loaded_source);
    // The source comes back as a new particle of the same type at 5 and 6 pixels, 40 and 48
    // subpixels.
    EXPECT_NE(loaded_source, source);
    EXPECT_EQ(loaded_source->type, source->type);
    EXPECT_EQ(std::make_tuple(loaded_source->x, loaded_source->y), std::make_tuple(40, 48));
}

TEST_F(particles, saved_past_their_last_age_end_at_the_next_update_without_counting_past_the_int_range)
{
    // 30 and 31 lie at or past fade's 30-update life, and INT_MAX cannot grow by one; each one
    // loads, ends at its first update, and its age never drops below the saved value.
    for (const int age : {30, 31, INT_MAX}) {
        const ptr<particle> p = make("fade", 100, 100, 0, 0);
        p->age = age;
        const ptr<particle> loaded = lantrix_test::loaded<particle>(lantrix_test::saved(p));
        ASSERT_TRUE(loaded) << age;
        loaded->update();
        EXPECT_FALSE(loaded->alive) << age;
        EXPECT_GE(loaded->age, age) << age;
    }
}

TEST_F(particles, a_saved_negative_age_is_a_damaged_stream)
{
    const ptr<particle> p = make("fade", 100, 100, 0, 0);
    p->age = -1;
    // A negative age makes the loader throw rather than load.
    EXPECT_THROW(lantrix_test::loaded<particle>(lantrix_test::saved(p)), deserializer::error);
}

TEST_F(particles, a_saved_type_that_the_table_lacks_is_a_damaged_stream)
{
    const ptr<particle> p = make("fade", 100, 100, 0, 0);
    std::string stream = lantrix_test::saved(p);
    // The same length, so the stream stays whole: "fade" becomes "fake".
    stream.replace(stream.find("fade"), 4, "fake");
    // Read by hand instead of through loaded, so both the thrown text and the logged line can be
    // checked.
    deserializer d(stream, "savegame");
    ptr<entity> read;
    std::string error;
    const lines log = lantrix_test::logged_lines([&] {
        try {
            d >> read;
        } catch (const deserializer::error& e) {
            error = e.what();
        }
    });
    // The thrown error is a short lowercase text; only the logged line names the type that was
    // read.
    EXPECT_EQ(error, "illegal particle type");
    EXPECT_EQ(log, lines{"Illegal particle type: 'fake'"});
}

}
