/*
 * Tests her spellcasting as a sequence of cast_state and magic_timer values: holding fire charges
 * in state 1, a full charge moves her to 2, releasing casts in 3 and launches a missile, and she
 * recovers in 4 before returning to 0. The player_magic fixture records "cast_state magic_timer"
 * after each step, and heroine_test helpers such as wear, place, step, missiles and sounds set her
 * up and read back what was launched and played. Further cases cover mana costs, rings, power,
 * what blocks a cast, releases under water, the fire beam's reach and burns, and how the damage
 * she takes is reduced.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "heroine_fixture.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using lines = std::vector<std::string>;

class player_magic : public heroine_test {
protected:
    // Her cast state and timer after each of n steps with the keys held,
    // as "state timer".
    lines trace(int n, const keys& k)
    {
        lines found;
        for (int i = 0; i < n; ++i) {
            step(k);
            found.push_back(state());
        }
        return found;
    }

    std::string state() const { return std::to_string(her->cast_state) + " " + std::to_string(her->magic_timer); }

    // "1 0" ... "1 n": the charge from the step fire started it.
    static lines charging_up_to(int n)
    {
        lines expected;
        for (int t = 0; t <= n; ++t)
            expected.push_back("1 " + std::to_string(t));
        return expected;
    }

    // Sets her casting the spell one step before it leaves her hand.
    void about_to_release(int spell)
    {
        her->spell = spell;
        her->cast_state = Player::casting;
        // With timer 7 in state 3, the next step is the one that launches, as in the snowball
        // test, where the launch comes on the eighth step after "3 0".
        her->magic_timer = 7;
    }
};

// Seventeen held steps give "1 0" to "1 15", then "2 0", with mana still 10. The release step
// enters "3 0" and takes 1 mana. Eight steps later the snowball leaves and she enters "4 0", and
// after 32 steps of recovery she is back to "0 0".
TEST_F(player_magic, held_fire_charges_for_16_steps_and_the_release_casts_a_snowball_for_1_mana)
{
    wear(ice_magic);
    place();
    lines expected = charging_up_to(15);
    expected.push_back("2 0");
    EXPECT_EQ(trace(17, fire_key), expected);
    EXPECT_EQ(game::world().mp, 10);
    step();
    EXPECT_EQ(state(), "3 0");
    EXPECT_EQ(game::world().mp, 9);
    steps(7);
    EXPECT_TRUE(missiles().empty());
    step();
    // Her hand in the second casting pose is 17 pixels ahead of her and 22
    // below her anchor.
    EXPECT_EQ(missiles(), lines{"SNOWBALL 217 294 40 0"});
    EXPECT_EQ(sounds(), lines{"spell0"});
    EXPECT_EQ(state(), "4 0");
    steps(31);
    EXPECT_EQ(state(), "4 31");
    step();
    EXPECT_EQ(state(), "0 0");
}

TEST_F(player_magic, the_elements_ring_adds_a_step_at_3_modulo_4)
{
    wear(ice_magic);
    wear(ring_ice);
    place();
    // The timer skips 3, 7 and 11, so the charge is full after 13 steps instead of 17.
    EXPECT_EQ(trace(13, fire_key), (lines{"1 0", "1 1", "1 2", "1 4", "1 5", "1 6", "1 8", "1 9", "1 10", "1 12",
                                          "1 13", "1 14", "2 0"}));
    // Another element's ring does nothing for ice.
    game::get_inventory() = Inventory();
    wear(ice_magic);
    wear(ring_fire);
    place();
    EXPECT_EQ(trace(4, fire_key), charging_up_to(3));
}

// Releasing after 10 steps goes straight to state 4, clears the spell back to 0 and keeps all 10
// mana.
TEST_F(player_magic, a_release_before_the_charge_is_full_casts_nothing_and_costs_nothing)
{
    wear(electrical_magic);
    place();
    steps(10, fire_key);
    EXPECT_EQ(her->spell, 1);
    step();
    EXPECT_EQ(state(), "4 0");
    EXPECT_EQ(her->spell, 0);
    EXPECT_EQ(game::world().mp, 10);
    steps(20);
    EXPECT_TRUE(missiles().empty());
}

// With two fire items the dart (spell 2) grows into the beam (spell 5). A release on the step it
// grows gives nothing, a release during growth casts the dart for 1 mana, and a release after 64
// steps casts the beam for 4 (10 - 4 = 6). With only 3 mana the spell stays the dart.
TEST_F(player_magic, two_copies_grow_the_charge_into_the_strong_spell_and_the_release_moment_decides)
{
    const struct {
        int held_steps, mana;
        const char* state_after;
        int spell, mana_after;
    } rows[] = {
        // Released on the step the spell grew: nothing.
        {16, 10, "4 0", 0, 10},
        // Released while still growing: the basic dart.
        {20, 10, "3 0", 2, 9},
        // Charged after 64 steps: the beam for 4.
        {65, 10, "3 0", 5, 6},
        // Mana of 3 does not let it grow.
        {17, 3, "3 0", 2, 2},
    };
    for (const auto& r : rows) {
        reset();
        wear(fire_magic, 2);
        game::world().mp = r.mana;
        place();
        steps(r.held_steps, fire_key);
        step();
        EXPECT_EQ(state(), r.state_after) << r.held_steps;
        EXPECT_EQ(her->spell, r.spell) << r.held_steps;
        EXPECT_EQ(game::world().mp, r.mana_after) << r.held_steps;
    }
}

TEST_F(player_magic, the_strong_spell_keeps_charging_until_its_timer_passes_63)
{
    wear(fire_magic, 2);
    place();
    // After 17 held steps the timer keeps counting in state 1 instead of moving to state 2. It
    // reaches 63 after 47 more steps, and only the 65th held step completes the charge.
    steps(17, fire_key);
    EXPECT_EQ(state(), "1 16");
    EXPECT_EQ(her->spell, 5);
    steps(47, fire_key);
    EXPECT_EQ(state(), "1 63");
    step(fire_key);
    EXPECT_EQ(state(), "2 0");
}

TEST_F(player_magic, the_shadow_spell_needs_4_mana_and_a_full_charge)
{
    wear(shadow_magic);
    game::world().mp = 3;
    place();
    step(fire_key);
    // With 3 mana, fire picks spell 6 but does not start charging.
    EXPECT_EQ(std::make_pair(her->cast_state, her->spell), std::make_pair(0, 6));
    // Released early it is dropped, and costs nothing.
    game::world().mp = 4;
    steps(10, fire_key);
    step();
    EXPECT_EQ(state(), "4 0");
    EXPECT_EQ(game::world().mp, 4);
    // The 32 steps let her recovery end before a new charge.
    steps(32);
    steps(17, fire_key);
    EXPECT_EQ(state(), "2 0");
    steps(9);
    // The release step and eight casting steps pass before the launch, and the launch takes all 4
    // mana.
    EXPECT_EQ(game::world().mp, 0);
    EXPECT_EQ(missiles(), lines{"DARK_BOLT 217 294 40 0"});
    EXPECT_EQ(sounds(), lines{"low_twang"});
}

TEST_F(player_magic, without_a_spell_item_worn_she_casts_the_shadow_spell)
{
    place();
    step(fire_key);
    // Spell 6 is picked and charging starts with the fixture's mana.
    EXPECT_EQ(std::make_pair(her->cast_state, her->spell), std::make_pair(1, 6));
}

TEST_F(player_magic, her_power_makes_every_cast_a_lightning_ball_that_may_take_mana_below_0)
{
    wear(ice_magic);
    // Power turns the ice spell into spell 4, which costs 4 and takes mana from 2 down to -2.
    game::var("player_power") = 100;
    game::world().mp = 2;
    place();
    steps(17, fire_key);
    EXPECT_EQ(std::make_pair(state(), her->spell), std::make_pair(std::string("2 0"), 4));
    steps(9);
    EXPECT_EQ(game::world().mp, -2);
    EXPECT_EQ(missiles(), lines{"LIGHTNING_BALL 217 294 16 0"});
    // No new cast while mana is not above 0.
    steps(3, fire_key);
    // Unlike a normal recovery, where fire restarts the charge at once, fire is ignored here
    // because mana is not above 0.
    EXPECT_EQ(state(), "4 3");
}

TEST_F(player_magic, fire_during_the_recovery_starts_a_new_charge_at_once)
{
    wear(ice_magic);
    place();
    steps(17, fire_key);
    steps(9);
    // The 17 held steps and 9 free steps bring her to "4 0"; 5 more steps reach "4 5".
    steps(5);
    EXPECT_EQ(state(), "4 5");
    step(fire_key);
    EXPECT_EQ(state(), "1 0");
}

TEST_F(player_magic, fire_does_not_start_a_cast_while_something_forbids_it)
{
    wear(ice_magic);
    place();
    // Choosing a spell with select.
    steps(3, {SDLK_LALT, SDLK_LSHIFT});
    EXPECT_EQ(state(), "0 0");
    // Passing through a door.
    her->move_state = Player::entering_door;
    step(fire_key);
    EXPECT_EQ(state(), "0 0");
    her->move_state = Player::standing;
    // Without mana: only her phase ends.
    game::var("player_phase") = 9;
    game::world().mp = 0;
    step(fire_key);
    EXPECT_EQ(state(), "0 0");
    EXPECT_EQ(game::var("player_phase"), 0);
    // The collar.
    game::world().mp = 10;
    wear(collar);
    step(fire_key);
    EXPECT_EQ(state(), "0 0");
}

// Each launched entry gives an x offset from her position; the loop adds the x she was placed at.
// Under water, the snowball slows from 40 to 20 and the cold blast from 20 to 8, and the dart
// launches nothing and plays no sound. The dark bolt is unchanged. The beam (spell 5) launches no
// missile and stays in state 3.
TEST_F(player_magic, the_dry_and_under_water_release_of_each_spell)
{
    const struct {
        int spell;
        bool wet;
        int look;
        lines launched;
        lines played;
        int state_after;
    } rows[] = {
        {0, false, 0, {"SNOWBALL +17 294 40 0"}, {"spell0"}, 4},
        {0, true, 0, {"SNOWBALL +17 294 20 0"}, {"spell0"}, 4},
        {1, false, 0, {"SPARK +17 294 40 0"}, {"zappp"}, 4},
        {2, false, 0, {"FLAME_DART +17 294 32 0"}, {"bangsht"}, 4},
        {2, true, 0, {}, {}, 4},
        {3, false, 0, {"HORIZ_COLD_BLAST +17 294 20 0"}, {"spell1"}, 4},
        {3, true, 0, {"HORIZ_COLD_BLAST +17 294 8 0"}, {"spell1"}, 4},
        // Looking up, the hand is above her head.
        {3, false, 1, {"VERT_COLD_BLAST -3 273 0 -20"}, {"spell1"}, 4},
        {4, false, 0, {"LIGHTNING_BALL +17 294 16 0"}, {"lightning"}, 4},
        {5, false, 0, {}, {"fire00"}, 3},
        {5, true, 0, {}, {}, 3},
        {6, false, 0, {"DARK_BOLT +17 294 40 0"}, {"low_twang"}, 4},
        {6, true, 0, {"DARK_BOLT +17 294 40 0"}, {"low_twang"}, 4},
    };
    for (const auto& r : rows) {
        reset();
        sounds();
        const int x = r.wet ? wet_x : dry_x;
        place(x);
        her->look_state = r.look;
        about_to_release(r.spell);
        step();
        lines expected;
        // Splits the entry at its first space, adds x to the signed offset and keeps the rest from
        // the second space on; for example, "-3" gives x - 3.
        for (const std::string& m : r.launched) {
            const std::size_t space = m.find(' ');
            expected.push_back(m.substr(0, space) + " " + std::to_string(x + std::stoi(m.substr(space + 1)))
                               + m.substr(m.find(' ', space + 1)));
        }
        EXPECT_EQ(missiles(), expected) << r.spell << " " << r.wet;
        EXPECT_EQ(sounds(), r.played) << r.spell << " " << r.wet;
        EXPECT_EQ(her->cast_state, r.state_after) << r.spell << " " << r.wet;
    }
}

TEST_F(player_magic, crouched_she_is_under_water_where_the_water_reaches_32_pixels_below_her_anchor)
{
    place(shallow_x);
    about_to_release(2);
    step();
    EXPECT_EQ(missiles().size(), 1u);
    place(shallow_x);
    // The second release is made crouched at the same spot, where the water reaches the point 32
    // pixels lower.
    her->move_state = Player::crouched;
    about_to_release(2);
    step();
    EXPECT_EQ(missiles().size(), 1u);
    EXPECT_EQ(sounds(), lines{"bangsht"});
}

TEST_F(player_magic, facing_left_the_spell_leaves_the_mirrored_hand_and_flies_left)
{
    place(dry_x, 6);
    about_to_release(0);
    step();
    // The hand mirrors to 17 pixels behind her and the speed turns negative.
    EXPECT_EQ(missiles(), lines{"SNOWBALL 183 294 -40 0"});
    // Looking down, from the hand held ahead.
    place(dry_x, 2);
    her->look_state = 2;
    about_to_release(1);
    step();
    // Looking down, the spark leaves the hand held ahead and flies straight down at 40.
    EXPECT_EQ(missiles().back(), "SPARK 217 294 0 40");
}

// Seeds the game's generator so that its next game::rand(4) gives r.
void next_rand_4_is(int r)
{
    // Tries seeds from 1 upward; checking a seed uses up a draw, so the matching seed is set again
    // before returning.
    for (unsigned seed = 1;; ++seed) {
        game::world().random_number_generator.seed(seed);
        if (game::rand(4) == r) {
            game::world().random_number_generator.seed(seed);
            return;
        }
    }
}

TEST_F(player_magic, under_water_lightning_throws_two_sparks_in_opposite_directions)
{
    // The diagonal pairs would ask for the type that the data lacks.
    const struct {
        int r;
        lines sparks;
    } rows[] = {
        // The spark down would end in the floor: it is not launched.
        {0, {"MINOR_SPARK_2 48 250 0 -32"}},
        {2, {"MINOR_SPARK_0 68 288 32 0", "MINOR_SPARK_0 28 288 -32 0"}},
    };
    for (const auto& row : rows) {
        reset();
        sounds();
        place(wet_x);
        about_to_release(1);
        // The seed is set after place and about_to_release, right before the step that draws.
        next_rand_4_is(row.r);
        step();
        EXPECT_EQ(missiles(), row.sparks) << row.r;
        EXPECT_EQ(sounds(), lines{"zappp"});
    }
}

TEST_F(player_magic, under_water_the_lightning_ball_throws_8_sparks_and_a_missing_type_is_logged_once)
{
    lines logged;
    // Two rounds with a reset between them show that the missing spark type is logged only the
    // first time.
    for (int i = 0; i < 2; ++i) {
        reset();
        sounds();
        place(wet_x);
        about_to_release(4);
        const lines now = lantrix_test::logged_lines([&] { step(); });
        logged.insert(logged.end(), now.begin(), now.end());
        // From 16 below her anchor, moved 20 pixels across and 38 along
        // their flight: the spark down would end in the floor, and
        // "MINOR_SPARK_3" (down right, down left) is missing.
        EXPECT_EQ(missiles(), (lines{"MINOR_SPARK_2 48 250 0 -32", "MINOR_SPARK_1 68 250 24 -24",
                                     "MINOR_SPARK_0 68 288 32 0", "MINOR_SPARK_0 28 288 -32 0",
                                     "MINOR_SPARK_1 28 250 -24 -24"}));
        EXPECT_EQ(sounds(), lines{"lightning"});
    }
    EXPECT_EQ(logged, lines{"Illegal missile name: 'MINOR_SPARK_3'"});
}

TEST_F(player_magic, the_fire_beam_reaches_the_wall_and_burns_every_8th_frame_after_its_8th_step)
{
    place();
    const ptr<target_entity> near_target = add_target(300, 299, 2);
    const ptr<target_entity> far_target = add_target(470, 299, 2);
    const ptr<target_entity> above = add_target(300, 250, 2);
    lantrix_test::add_collidable(her);
    her->spell = 5;
    her->cast_state = Player::casting;
    std::vector<int> burns;
    // Runs until the cast ends or 40 frames have passed, noting each frame in which the near
    // target took damage.
    for (int frame = 1; frame <= 40 && her->cast_state == Player::casting; ++frame) {
        game::world().frame = frame;
        const std::size_t before = near_target->damage.size();
        step();
        if (near_target->damage.size() > before)
            burns.push_back(frame);
    }
    // Burns fall on frames that are multiples of 8 after the eighth step, so frame 8 is skipped
    // and the cast ends before frame 40.
    EXPECT_EQ(burns, (std::vector<int>{16, 24, 32}));
    // From her hand at x 217 the probe's right edge meets the wall at 480.
    EXPECT_EQ(her->beam_length, 480 - 233);
    // The far target, still short of the wall, is burned on the same three frames; the target
    // above the beam is not, and neither is she.
    EXPECT_EQ(far_target->damage, (lines{"8 6", "8 6", "8 6"}));
    EXPECT_TRUE(above->damage.empty());
    EXPECT_EQ(game::world().hp, 20);
    EXPECT_EQ(state(), "4 0");
}

TEST_F(player_magic, the_beam_burns_left_up_and_down_along_its_length)
{
    const struct {
        int facing, look, target_x, target_y;
    } rows[] = {
        {6, 0, 100, 299},
        {2, 1, 197, 100},
        {6, 1, 203, 100},
        // Down to the floor, 10 pixels below the probe.
        {2, 2, 217, 316},
    };
    for (const auto& r : rows) {
        reset();
        game::objects().clear();
        place(dry_x, r.facing);
        her->look_state = r.look;
        const ptr<target_entity> target = add_target(r.target_x, r.target_y, 2);
        her->spell = 5;
        her->cast_state = Player::casting;
        // Timer 15 and world frame 8 make the single step a burning one.
        her->magic_timer = 15;
        game::world().frame = 8;
        step();
        EXPECT_EQ(target->damage, lines{"8 6"}) << r.facing << " " << r.look;
    }
}

TEST_F(player_magic, in_a_wrapping_room_the_beam_stops_at_5120_pixels)
{
    std::map<int, int> floor;
    for (int column = 0; column < 20; ++column)
        floor[column + 20 * 10] = block;
    // The last argument makes the room wrap, so the beam meets no wall and is capped at 5120.
    enter(floor, {}, 20, 15, true);
    place();
    her->spell = 5;
    her->cast_state = Player::casting;
    step();
    EXPECT_EQ(her->beam_length, 5120);
}

TEST_F(player_magic, her_damage_is_absorbed_by_her_aura_halved_by_rings_and_her_resistance)
{
    // Hit points start at 20 in every row. An aura of 32 absorbs a hit of 2 and drops to 0. A loss
    // of 5 halved once leaves 3 (hp 17), and a matching ring together with resistance leaves 2 (hp
    // 18). A ring of another element changes nothing (hp 15). Type 4 plays "bubble" instead of
    // "thup".
    const struct {
        int amount, type, radiance, ring;
        bool resistance;
        int hp_after, radiance_after;
        lines played;
    } rows[] = {
        {2, 0, 32, -1, false, 20, 0, {}},
        {5, 0, 20, -1, false, 17, 20, {"thup"}},
        {2, 0, 20, -1, false, 20, 20, {}},
        // A negative aura, written by a script, absorbs nothing.
        {2, 0, -32, -1, false, 18, -32, {"thup"}},
        {5, 6, 0, ring_fire, true, 18, 0, {"thup"}},
        {5, 0, 0, ring_ice, false, 17, 0, {"thup"}},
        {5, 1, 0, ring_lightning, false, 17, 0, {"thup"}},
        {5, 2, 0, ring_light, false, 17, 0, {"thup"}},
        {5, 6, 0, ring_ice, false, 15, 0, {"thup"}},
        {5, 3, 0, -1, true, 17, 0, {"thup"}},
        {2, 4, 0, -1, false, 18, 0, {"bubble"}},
    };
    for (const auto& r : rows) {
        reset();
        sounds();
        game::var("player_resistance") = r.resistance ? 50 : 0;
        if (r.ring >= 0)
            wear(r.ring);
        place();
        her->radiance = r.radiance;
        her->take_damage(r.amount, r.type);
        EXPECT_EQ(std::make_pair(game::world().hp, her->radiance), std::make_pair(r.hp_after, r.radiance_after))
            << r.amount << " " << r.type;
        EXPECT_EQ(sounds(), r.played) << r.amount << " " << r.type;
    }
}

TEST_F(player_magic, a_hit_she_survives_shows_its_status_and_one_that_takes_her_last_life_ends_her_cast)
{
    place();
    her->take_damage(3, 6);
    // A survived hit of type 6 sets her status to 6 for 12.
    EXPECT_EQ(std::make_pair(her->status_type, her->status_timer), std::make_pair(6, 12));
    EXPECT_FALSE(her->is_dying());
    her->spell = 5;
    her->cast_state = Player::casting;
    her->magic_timer = 12;
    her->beam_length = 100;
    her->take_damage(17, 3);
    EXPECT_EQ(game::world().hp, 0);
    EXPECT_TRUE(her->is_dying());
    // The lethal hit clears the spell, cast state, timer, beam length and max_charge.
    EXPECT_EQ(std::make_tuple(her->spell, her->cast_state, her->magic_timer, her->beam_length, her->max_charge),
              std::make_tuple(0, 0, 0, 0, 0));
    // Nothing reaches her any more.
    sounds();
    her->take_damage(5, 3);
    EXPECT_EQ(game::world().hp, 0);
    // Once she is dying, further hits change nothing and play no sound.
    EXPECT_TRUE(sounds().empty());
}

}
