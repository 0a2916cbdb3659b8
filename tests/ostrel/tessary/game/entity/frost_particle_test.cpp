/*
 * Exercises frost_particle and fire_frost_particle. A particle's speed decays to 31/32 of itself
 * each step, truncating, and the position then moves by the decayed speed over 32, so a component
 * below 32 moves nothing. Life counts down and the particle ends when it runs out or its move is
 * blocked; a harmful one also ends on hurting the first suitable collider, judged by alignment.
 * Drawing fades with the remaining life, loading accepts older streams without the alignment, and
 * the firing function picks speeds from game::rand by direction and power.
 */
#include "ostrel/tessary/game/entity/frost_particle.hpp"

#include <array>
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "target_entity.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::target_entity;
using lines = std::vector<std::string>;

class frost_particles : public lantrix_test::effects_test {};

ptr<frost_particle> make(int x, int y, int vx, int vy, int life, bool harmful = false, int alignment = 1)
{
    return ptr<frost_particle>(new frost_particle(x, y, vx, vy, life, harmful, alignment));
}

TEST_F(frost_particles, drift_slower_every_step_moving_whole_subpixels_of_their_speed)
{
    // 1024 decays to 992 and x moves 992/32 = 31 eighths, 800 to 831; -64 decays to -62 and -62/32
    // truncates to -1, so y goes 800 to 799.
    const ptr<frost_particle> p = make(100, 100, 1024, -64, 10);
    std::vector<std::array<int, 4>> steps;
    for (int i = 0; i < 4; ++i) {
        p->update();
        steps.push_back({p->x, p->y, p->vx, p->vy});
    }
    EXPECT_EQ(steps, (std::vector<std::array<int, 4>>{
                         {831, 799, 992, -62}, {861, 798, 961, -60}, {890, 797, 930, -58}, {918, 796, 900, -56}}));
    EXPECT_EQ(p->life, 6);
    EXPECT_TRUE(p->alive);
}

TEST_F(frost_particles, below_32_after_the_decay_do_not_move_that_way)
{
    const ptr<frost_particle> p = make(100, 100, 32, -32, 10);
    // 32 decays to 31 and 31/32 is 0, so neither coordinate moves.
    p->update();
    EXPECT_EQ(std::make_tuple(p->x, p->y, p->vx, p->vy), std::make_tuple(800, 800, 31, -31));
    EXPECT_TRUE(p->alive);
}

TEST_F(frost_particles, end_when_their_life_runs_out_or_a_move_is_blocked)
{
    const ptr<frost_particle> old = make(100, 100, 1024, 0, 1);
    // With life 1 the particle ends in this update without moving, so x stays 800.
    old->update();
    EXPECT_FALSE(old->alive);
    EXPECT_EQ(old->x, 800);
    // The 8-pixel box touches the wall.
    const ptr<frost_particle> walled = make(lantrix_test::wall_left - 4, 100, 1024, 0, 10);
    walled->update();
    EXPECT_FALSE(walled->alive);
}

TEST_F(frost_particles, saved_with_no_life_left_end_at_the_next_update_without_counting_past_the_int_range)
{
    // Lives of 0 and below end the particle at the first update without moving it, and INT_MIN is
    // not counted down past the int range.
    for (const int life : {0, -1, INT_MIN}) {
        const ptr<frost_particle> loaded =
            lantrix_test::loaded<frost_particle>(lantrix_test::saved(make(100, 100, 1024, 0, life)));
        ASSERT_TRUE(loaded) << life;
        loaded->update();
        EXPECT_FALSE(loaded->alive) << life;
        EXPECT_LE(loaded->life, 0) << life;
        EXPECT_EQ(loaded->x, 800) << life;
    }
}

TEST_F(frost_particles, when_harmful_hurt_only_the_first_suitable_collider_and_end)
{
    const ptr<target_entity> friend_ = add_target(100, 100, 1);
    const ptr<target_entity> warm = add_target(100, 100, 2);
    // A collider that does not block is asked once, with 0, and then skipped.
    warm->blocks = false;
    const ptr<target_entity> first = add_target(100, 100, 2);
    const ptr<target_entity> second = add_target(100, 100, 0);
    // The friend shares alignment 1 and is passed over; the first hit ends the particle, so second
    // is never hurt.
    const ptr<frost_particle> p = make(100, 100, 0, 0, 10, true, 1);
    p->update();
    EXPECT_FALSE(p->alive);
    EXPECT_EQ(friend_->damage, lines{});
    EXPECT_EQ(warm->damage, lines{});
    EXPECT_EQ(warm->asked, std::vector<int>{0});
    EXPECT_EQ(first->damage, lines{"2 0"});
    EXPECT_EQ(second->damage, lines{});
}

TEST_F(frost_particles, of_no_side_hurt_their_own_alignment_too_and_harmless_ones_hurt_nobody)
{
    const ptr<target_entity> neutral = add_target(100, 100, 0);
    const ptr<frost_particle> harmless = make(100, 100, 0, 0, 10, false, 0);
    harmless->update();
    EXPECT_TRUE(harmless->alive);
    EXPECT_EQ(neutral->damage, lines{});
    // Alignment 0 hurts alignment-0 targets too, where the harmless particle above touched nobody
    // and stayed alive.
    const ptr<frost_particle> p = make(100, 100, 0, 0, 10, true, 0);
    p->update();
    EXPECT_EQ(neutral->damage, lines{"2 0"});
}

TEST_F(frost_particles, fade_over_their_last_31_steps)
{
    lantrix_test::add_sprite_sets({"missile8x8"});
    const lantrix_test::sprite_screen screen;
    // The alpha is eight times the remaining life, capped at 255: life 10 gives 80, 31 gives 248,
    // and 32 and above give 255.
    for (const auto& [life, alpha] : std::vector<std::pair<int, int>>{{10, 80}, {31, 248}, {32, 255}, {200, 255}}) {
        const ptr<frost_particle> p = make(100, 100, 0, 0, life);
        EXPECT_TRUE(lantrix_test::draws_as([&] { p->draw_subpixel(game::view{0, 0, 3, 0}, 256, 0); },
                                           {"draw_subpixel_bitmap missile8x8:3 3 256 0 0 0 " + std::to_string(alpha)}))
            << life;
    }
}

TEST_F(frost_particles, come_back_from_a_saved_game_and_older_streams_give_alignment_0)
{
    const ptr<frost_particle> p = make(10, 20, -300, 200, 17, true, 2);
    std::string stream = lantrix_test::saved(p);
    for (const int version : {20, 11, 10}) {
        // The byte at offset 15 is overwritten with each tried version; 20 and 11 keep alignment
        // 2, while 10 loads with the last byte dropped and gives alignment 0.
        stream[15] = static_cast<char>(version);
        // A version-10 stream ends before the alignment.
        const std::string bytes = version == 10 ? stream.substr(0, stream.size() - 1) : stream;
        const ptr<frost_particle> loaded = lantrix_test::loaded<frost_particle>(bytes);
        ASSERT_TRUE(loaded) << version;
        EXPECT_EQ(std::make_tuple(loaded->x, loaded->y, loaded->vx, loaded->vy, loaded->life, loaded->harmful,
                                  loaded->alignment),
                  std::make_tuple(80, 160, -300, 200, 17, true, version == 10 ? 0 : 2))
            << version;
    }
}

TEST_F(frost_particles, are_fired_along_an_axis_scattered_sideways_or_diagonally_at_random_speeds)
{
    struct row {
        int dir;
        int power;
        // The speeds by the random numbers drawn in order.
        std::function<std::array<int, 2>()> speed;
        int life;
    };
    const auto r = [](int n) { return game::rand(n); };
    // Axis directions fire at 256 per unit of power along the axis, spread 128 per unit sideways,
    // with life 8 per unit; in these rows power 0 acts as 1 and power 20 as 8, giving -2048 and
    // life 64.
    for (const row& w : {row{2, 3, [&] { return std::array<int, 2>{768, r(384) - 192}; }, 24},
                         row{0, 1, [&] { return std::array<int, 2>{r(128) - 64, -256}; }, 8},
                         row{4, 0, [&] { return std::array<int, 2>{r(128) - 64, 256}; }, 8},
                         row{6, 20, [&] { return std::array<int, 2>{-2048, r(1024) - 512}; }, 64},
                         row{7, 2, [&] {
                                 // vx is drawn into a local first so the two random numbers are
                                 // taken in the same order as the firing code takes them.
                                 const int vx = -(128 + r(128));
                                 return std::array<int, 2>{vx, -(128 + r(128))};
                             }, 16},
                         row{3, 8, [&] {
                                 const int vx = 512 + r(512);
                                 return std::array<int, 2>{vx, 512 + r(512)};
                             }, 64}}) {
        game::objects().clear();
        // The same seed is set again below so that the expected speeds replay the particle's
        // random draws.
        game::world().random_number_generator.seed(w.dir + 11);
        fire_frost_particle(50, 60, w.dir, w.power, true, 2);
        ASSERT_EQ(game::objects().objects.size(), 1u);
        const ptr<frost_particle> p(dynamic_cast<frost_particle*>(game::objects().objects.front().get()));
        ASSERT_TRUE(p);
        game::world().random_number_generator.seed(w.dir + 11);
        EXPECT_EQ((std::array<int, 2>{p->vx, p->vy}), w.speed()) << w.dir;
        // Pixel 50, 60 becomes 400, 480 in eighths, and fired particles bind no flag.
        EXPECT_EQ(std::make_tuple(p->x, p->y, p->life, p->harmful, p->alignment, p->flag_id),
                  std::make_tuple(400, 480, w.life, true, 2, -1))
            << w.dir;
    }
    game::objects().clear();
}

}
