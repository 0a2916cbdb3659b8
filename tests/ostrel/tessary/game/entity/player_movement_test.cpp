/*
 * Drives a Player step by step through small test rooms and checks her movement rules: walking
 * speeds, timed effects, jumps and gravity, landings, slopes, crouching, the view, doors, map
 * exits, water and spell selection. Each test builds a room and a heroine through the player_test
 * fixture, sets game variables or inventory items, then calls run with a set of keys for some
 * steps. It then compares speeds, states, counters and positions. Positions are in eighths of a
 * pixel while room cells are 32 pixels, so a block at column 7 leaves her left edge at 8 * 32.
 * player_movement adds helpers that read speeds, sounds and Bubble objects, player_doors adds a
 * door room and listener colliders, and looped cases rebuild their room on every pass.
 */
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "player_fixture.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;
using lines = std::vector<std::string>;

// Union of two key sets. a is taken by value, so the caller's set is untouched and b's keys are
// merged into the copy, which lets a test hold keys such as right_key + jump_key together.
keys operator+(keys a, const keys& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Fixture for the movement tests, adding readers for hspeed, played sounds and Bubble counts on
// top of player_test.
class player_movement : public player_test {
protected:
    // hspeed after each of n steps with the keys.
    std::vector<int> speeds(Player& p, const keys& k, int n)
    {
        // Each entry is read after its own step, so n entries cover n calls of run; from rest with
        // right_key the first entry is already 8, not 0.
        std::vector<int> v;
        for (int i = 0; i < n; ++i) {
            run(p, k);
            v.push_back(p.hspeed);
        }
        return v;
    }

    // The sounds played since the last call, by name.
    std::vector<std::string> sounds()
    {
        std::vector<std::string> v;
        // Keeps only the text before the first space; when there is no space, find gives npos and
        // substr keeps the whole string.
        for (const std::string& heard : played.take())
            v.push_back(heard.substr(0, heard.find(' ')));
        return v;
    }

    // Read through take() by sounds(); tests call sounds() once before the step they check to
    // throw away the sounds of earlier steps.
    lantrix_test::played_sounds played;

    static int bubbles()
    {
        int n = 0;
        // Counts game objects that are Bubble entities; the water test compares the count before
        // and after a step to find the frames in which one was made.
        for (const ptr<entity>& e : game::get_objects())
            n += dynamic_cast<Bubble*>(e.get()) != nullptr;
        return n;
    }
};

TEST_F(player_movement, walking_eases_by_8_to_the_speed_of_rings_and_haste_and_back_to_standing)
{
    // Each start vector is hspeed after successive steps from rest: +8 a step up to 32, 8 more
    // with the ring, 16 more with haste, 24 with both. The last entry repeats the top speed to
    // show that it holds.
    const struct {
        bool ring, haste;
        std::vector<int> start;
    } cases[] = {
        {false, false, {8, 16, 24, 32, 32}},
        {true, false, {8, 16, 24, 32, 40, 40}},
        {false, true, {8, 16, 24, 32, 40, 48, 48}},
        {true, true, {8, 16, 24, 32, 40, 48, 56, 56}},
    };
    for (const auto& c : cases) {
        room();
        const ptr<Player> p = heroine();
        // A fresh inventory so that a ring from an earlier case cannot carry over.
        game::get_inventory() = Inventory();
        game::get_inventory().items[ring_speed] = {1, c.ring};
        game::var("player_speed") = c.haste ? 100 : 0;
        const int x = p->x;
        EXPECT_EQ(speeds(*p, right_key, static_cast<int>(c.start.size())), c.start);
        EXPECT_EQ(p->move_state, Player::walking);
        // She moves by the new hspeed in the same step, so for the plain case x grows by
        // 8+16+24+32+32 = 112 subpixels.
        int walked = 0;
        for (int v : c.start)
            walked += v;
        EXPECT_EQ(p->x - x, walked);
        const int top = c.start.back();
        // With no keys she slows by 8 a step; for a top of 32 that gives 24, 16, 8.
        EXPECT_EQ(speeds(*p, no_keys, 3), (std::vector<int>{top - 8, top - 16, top - 24}));
        EXPECT_EQ(p->move_state, Player::walking);
        // top / 8 - 3 more steps bring her to 0: for a top of 56 that is four more steps, 24, 16,
        // 8, 0, and she turns to standing only at 0.
        run(*p, no_keys, top / 8 - 3);
        EXPECT_EQ(std::make_tuple(p->hspeed, p->move_state), std::make_tuple(0, int(Player::standing)));
    }
}

TEST_F(player_movement, haste_counts_for_the_step_in_which_it_runs_out)
{
    room();
    const ptr<Player> p = heroine();
    game::var("player_speed") = 100;
    run(*p, right_key, 6);
    ASSERT_EQ(p->hspeed, 48);
    // Haste works as a step countdown. Set to 1, it still gives the top speed of 48 for one step
    // while the variable drops to 0, and only the step after that eases her down to 40.
    game::var("player_speed") = 1;
    run(*p, right_key);
    EXPECT_EQ(std::make_tuple(p->hspeed, game::var("player_speed")), std::make_tuple(48, 0));
    run(*p, right_key);
    EXPECT_EQ(p->hspeed, 40);
}

// Game variables that each step counts down; both countdown tests loop over all six.
const char* const timed_effects[] = {"player_speed",   "player_power", "player_resistance",
                                     "player_stealth", "player_phase", "player_morph"};

TEST_F(player_movement, timed_effects_count_down_to_0_and_the_radiance_is_kept_in_the_game)
{
    room();
    const ptr<Player> p = heroine();
    for (const char* e : timed_effects)
        game::var(e) = 2;
    // player_morph starts one lower than the others, yet after three steps every variable is 0, so
    // a count that reaches 0 stays there.
    game::var("player_morph") = 1;
    p->radiance = 40;
    run(*p, no_keys, 3);
    for (const char* e : timed_effects)
        EXPECT_EQ(game::var(e), 0) << e;
    // After the steps the player_radiance variable equals the radiance she kept, which is still
    // above 0.
    EXPECT_EQ(game::var("player_radiance"), p->radiance);
    EXPECT_GT(p->radiance, 0);
}

TEST_F(player_movement, timed_effects_that_scripts_set_below_0_run_on_down_to_the_lowest_int)
{
    room();
    const ptr<Player> p = heroine();
    // A negative start keeps counting down: INT_MIN + 1 becomes INT_MIN in the first step and
    // stays there in the second instead of wrapping.
    for (const char* e : timed_effects)
        game::var(e) = INT_MIN + 1;
    run(*p, no_keys, 2);
    for (const char* e : timed_effects)
        EXPECT_EQ(game::var(e), INT_MIN) << e;
}

TEST_F(player_movement, her_step_counters_stop_at_the_highest_int)
{
    // The room built with false as its fourth argument, as in the test where every posture turns
    // to falling, so she is still falling after the step.
    room({}, {}, {}, false);
    const ptr<Player> falling = heroine();
    falling->move_state = Player::falling;
    // At INT_MAX the counter does not wrap to a negative value: a falling step, and a step with
    // fire held while charged, both leave it at INT_MAX.
    falling->anim_counter = INT_MAX;
    run(*falling, no_keys);
    EXPECT_EQ(std::make_pair(falling->move_state, falling->anim_counter),
              std::make_pair(int(Player::falling), INT_MAX));
    room();
    const ptr<Player> charged = heroine();
    charged->cast_state = Player::charged;
    charged->magic_timer = INT_MAX;
    run(*charged, fire_key);
    EXPECT_EQ(std::make_pair(charged->cast_state, charged->magic_timer), std::make_pair(int(Player::charged), INT_MAX));
}

TEST_F(player_movement, turning_round_takes_four_steps_in_which_she_still_walks)
{
    room();
    const ptr<Player> p = heroine();
    run(*p, right_key, 5);
    // From 32 to the right, pressing left slows her by 8 a step for four steps while she still
    // walks right; the fifth step starts her at -8.
    EXPECT_EQ(speeds(*p, left_key, 5), (std::vector<int>{24, 16, 8, 0, -8}));
    EXPECT_EQ(p->move_state, Player::walking);
    EXPECT_EQ(p->facing, 6);
}

// Rising steps and subpixels of a jump: the take-off step, then the steps
// until she falls.
struct jump_case {
    const char* name;
    bool held;
    bool morph;
    // rising_steps counts the steps after take-off while she still rises; height is the total rise
    // in subpixels.
    int rising_steps;
    int height;
};

TEST_F(player_movement, jumps_rise_higher_while_jump_is_held_and_in_the_morph)
{
    // The heights follow from the speeds. Held, vspeed goes -58, -56, ... -2, 29 steps that sum to
    // 870. Released, it drops by 4: -56 ... -4, 14 steps that sum to 420. In the morph it starts
    // at -70 and, held, rises 34 steps that sum to 1190.
    const jump_case cases[] = {
        {"held", true, false, 29, 870},
        {"released", false, false, 14, 420},
        {"morph_held", true, true, 34, 1190},
    };
    for (const jump_case& c : cases) {
        room();
        const ptr<Player> p = heroine();
        game::var("player_morph") = c.morph ? 1000 : 0;
        const int y = p->y;
        run(*p, jump_key);
        // The take-off step only sets vspeed and plays a step sound; y does not change until the
        // next step.
        EXPECT_EQ(std::make_tuple(p->move_state, p->vspeed, p->y), std::make_tuple(4, c.morph ? -70 : -60, y))
            << c.name;
        EXPECT_EQ(sounds(), std::vector<std::string>{"step"}) << c.name;
        int steps = 0;
        // The cap of 100 stops a jump that never ends from looping forever. The count includes the
        // step that ends the rise with vspeed 0, hence rising_steps + 1.
        while (p->move_state == Player::jumping && steps < 100) {
            run(*p, c.held ? jump_key : no_keys);
            ++steps;
        }
        EXPECT_EQ(steps, c.rising_steps + 1) << c.name;
        EXPECT_EQ(y - p->y, c.height) << c.name;
        EXPECT_EQ(std::make_tuple(p->move_state, p->vspeed, p->anim_counter), std::make_tuple(5, 0, 0)) << c.name;
        // Throws away this case's sounds so the next case starts with none.
        sounds();
    }
}

TEST_F(player_movement, holding_up_brakes_a_jump_as_holding_jump_does)
{
    room();
    const ptr<Player> p = heroine();
    run(*p, jump_key);
    // Holding up brakes by 2, as jump does (-60 to -58); with nothing held the next step brakes by
    // 4 (-58 to -54).
    run(*p, up_key);
    EXPECT_EQ(p->vspeed, -58);
    run(*p, no_keys);
    EXPECT_EQ(p->vspeed, -54);
}

TEST_F(player_movement, a_ceiling_ends_the_rise)
{
    // Solid cells two rows above her head.
    std::map<int, int> bounds;
    // Row 6 is solid across the room, so her top meets its underside at 7 * 32 pixels, far sooner
    // than the 29 rising steps of a free held jump.
    for (int column = 0; column < room_width; ++column)
        bounds[column + room_width * 6] = block;
    room(bounds);
    const ptr<Player> p = heroine();
    int steps = 0;
    for (; steps < 30 && p->move_state != Player::falling; ++steps)
        run(*p, jump_key);
    EXPECT_EQ(p->get_top(), 7 * 32);
    EXPECT_LT(steps, 12);
}

TEST_F(player_movement, gravity_weakens_with_speed_and_reaches_128_on_the_66th_step)
{
    room({}, {}, {}, false, 60);
    const ptr<Player> p = heroine(160, 0);
    p->move_state = Player::falling;
    std::vector<int> v;
    for (int i = 0; i < 70; ++i) {
        const int y = p->y;
        run(*p, no_keys);
        // Each step moves her by the vspeed set in that same step.
        EXPECT_EQ(p->y - y, p->vspeed) << i;
        v.push_back(p->vspeed);
    }
    // Gravity adds 4 a step up to 32, then 3 up to 65, then 2 up to 97, then 1 up to the cap of
    // 128 at index 65, the 66th step. anim_counter counts all 70 falling steps.
    const std::vector<int> start = {4, 8, 12, 16, 20, 24, 28, 32, 35, 38};
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 10), start);
    EXPECT_EQ(v[17], 62);
    EXPECT_EQ(v[18], 65);
    EXPECT_EQ(v[19], 67);
    EXPECT_EQ(v[33], 95);
    EXPECT_EQ(v[34], 97);
    EXPECT_EQ(v[35], 98);
    EXPECT_EQ(v[64], 127);
    EXPECT_EQ(v[65], 128);
    EXPECT_EQ(v[69], 128);
    EXPECT_EQ(p->anim_counter, 70);
}

TEST_F(player_movement, the_morph_floats_her_down_at_32)
{
    room({}, {}, {}, false, 60);
    const ptr<Player> p = heroine(160, 0);
    p->move_state = Player::falling;
    // Falling at 60 in the morph, she slows by 2 a step: 58 after the first step, 32 after the
    // fourteenth (60 - 2 * 14), and from then on it holds at 32.
    p->vspeed = 60;
    game::var("player_morph") = 1000;
    std::vector<int> v;
    for (int i = 0; i < 16; ++i) {
        run(*p, no_keys);
        v.push_back(p->vspeed);
    }
    EXPECT_EQ(v.front(), 58);
    EXPECT_EQ(v[13], 32);
    EXPECT_EQ(v.back(), 32);
}

TEST_F(player_movement, landings_are_soft_below_96_and_hard_from_there)
{
    // Each case lands within its one step: 93 lands soft and 95 hard. A soft landing with right
    // held leaves her walking, while a hard one stops her at 0 whatever is held. Each landing
    // plays low_step.
    const struct {
        int vspeed;
        int hspeed_before;
        keys held;
        int state;
        int hspeed;
    } cases[] = {
        {93, 0, no_keys, Player::standing, 0},
        {93, 8, right_key, Player::walking, 10},
        {95, 8, right_key, Player::landing, 0},
    };
    for (const auto& c : cases) {
        room();
        // Two pixels above the floor.
        const ptr<Player> p = heroine(160, floor_y - 2);
        p->move_state = Player::falling;
        p->vspeed = c.vspeed;
        p->hspeed = c.hspeed_before;
        p->anim_counter = 20;
        // Clears earlier sounds so only the landing's sound is compared.
        sounds();
        run(*p, c.held);
        EXPECT_EQ(std::make_tuple(p->move_state, p->hspeed, p->vspeed, p->anim_counter),
                  std::make_tuple(c.state, c.hspeed, 0, 0))
            << c.vspeed;
        // She is set exactly on the floor, in subpixels, even though her vspeed would have carried
        // her past it.
        EXPECT_EQ(p->y, floor_y * 8) << c.vspeed;
        EXPECT_EQ(sounds(), std::vector<std::string>{"low_step"}) << c.vspeed;
    }
}

TEST_F(player_movement, a_hard_landing_keeps_her_down_for_12_steps)
{
    room();
    const ptr<Player> p = heroine();
    p->move_state = Player::landing;
    // For 11 steps after a hard landing neither right nor jump moves her: the counter reaches 11
    // and x stays at 160 * 8. The twelfth step ends the posture and resets the counter.
    run(*p, right_key + jump_key, 11);
    EXPECT_EQ(std::make_tuple(p->move_state, p->anim_counter, p->x), std::make_tuple(10, 11, 160 * 8));
    run(*p, no_keys);
    EXPECT_EQ(std::make_tuple(p->move_state, p->anim_counter), std::make_tuple(0, 0));
}

TEST_F(player_movement, walking_follows_slopes_and_leaves_one_falling_as_fast_as_it_went_down)
{
    // A ledge on row 6 up to column 4, then two cells of slope going down
    // to the right, and nothing under them down to the floor.
    std::map<int, int> bounds;
    for (int column = 0; column < 5; ++column)
        bounds[column + room_width * 6] = block;
    bounds[5 + room_width * 6] = lower_left;
    bounds[6 + room_width * 7] = lower_left;
    room(bounds);
    // Her y is 48 pixels above the top of row 6, on the ledge.
    const ptr<Player> p = heroine(100, 6 * 32 - 48);
    std::set<int> states;
    // Stops at the first falling step. Walking down must lower her on each step, and the step in
    // which she falls must move her by exactly her new vspeed.
    for (int i = 0; i < 60 && p->move_state != Player::falling; ++i) {
        const int y = p->y;
        run(*p, right_key);
        states.insert(p->move_state);
        if (p->move_state == Player::walking_down) {
            EXPECT_GT(p->y, y);
        }
        if (p->move_state == Player::falling) {
            EXPECT_GT(p->y, y);
            EXPECT_EQ(p->vspeed, p->y - y);
        }
    }
    // All three states must appear, and no others.
    EXPECT_EQ(states, (std::set<int>{Player::walking, Player::walking_down, Player::falling}));
}

TEST_F(player_movement, walking_up_a_slope_climbs_one_subpixel_for_each_forward)
{
    // Two cells of slope up to the right onto a plateau one cell high.
    std::map<int, int> bounds;
    bounds[8 + room_width * 9] = lower_right;
    bounds[9 + room_width * 8] = lower_right;
    bounds[9 + room_width * 9] = block;
    for (int column = 10; column < room_width; ++column) {
        bounds[column + room_width * 8] = block;
        bounds[column + room_width * 9] = block;
    }
    room(bounds);
    const ptr<Player> p = heroine(200);
    // Four steps bring her to the top speed of 32 before she reaches the slope.
    run(*p, right_key, 4);
    bool climbed = false;
    for (int i = 0; i < 40; ++i) {
        const int x = p->x;
        const int y = p->y;
        run(*p, right_key);
        if (p->move_state == Player::walking_up) {
            climbed = true;
            EXPECT_LT(p->y, y);
            // While walking up she rises by no more than she advances: at most one subpixel up for
            // each subpixel forward.
            EXPECT_LE(y - p->y, p->x - x);
        }
    }
    EXPECT_TRUE(climbed);
    // She ends on the plateau, whose top is the top of row 8.
    EXPECT_EQ(p->get_bottom(), 8 * 32);
}

TEST_F(player_movement, a_wall_stops_her_walk)
{
    // A single block at column 7. Walking left from x 300, her left edge stops at its right side,
    // 8 * 32, and both the state and hspeed drop back to 0.
    room({{7 + room_width * 9, block}});
    const ptr<Player> p = heroine(300);
    run(*p, left_key, 10);
    EXPECT_EQ(p->get_left(), 8 * 32);
    EXPECT_EQ(std::make_tuple(p->move_state, p->hspeed), std::make_tuple(0, 0));
}

TEST_F(player_movement, down_crouches_her_in_8_steps_and_up_raises_her_in_8)
{
    room();
    const ptr<Player> p = heroine();
    // A known view position to measure the scroll against.
    game::world().view_y = 100;
    run(*p, down_key);
    // The first down step starts the crouch with state 9 and counter 0; seven more keep her
    // crouching and the eighth leaves her crouched, with a box 32 pixels high.
    EXPECT_EQ(std::make_tuple(p->move_state, p->anim_counter), std::make_tuple(9, 0));
    run(*p, down_key, 7);
    EXPECT_EQ(p->move_state, Player::crouching);
    run(*p, down_key);
    EXPECT_EQ(p->move_state, Player::crouched);
    EXPECT_EQ(std::make_tuple(p->get_top(), p->get_bottom()), std::make_tuple(floor_y + 16, floor_y + 48));
    EXPECT_EQ(game::world().view_y, 100);
    // Held down, the view sinks.
    run(*p, down_key, 3);
    // The view did not move while she was crouching; once she is crouched, each held step lowers
    // it by 2, so three steps take it from 100 to 106.
    EXPECT_EQ(game::world().view_y, 106);
    EXPECT_EQ(p->move_state, Player::crouched);
    // Releasing down keeps her crouched; only up starts her rising, with state 8, again taking
    // eight steps.
    run(*p, no_keys);
    EXPECT_EQ(p->move_state, Player::crouched);
    run(*p, up_key);
    EXPECT_EQ(std::make_tuple(p->move_state, p->anim_counter), std::make_tuple(8, 0));
    run(*p, no_keys, 7);
    EXPECT_EQ(p->move_state, Player::standing_up);
    run(*p, no_keys);
    EXPECT_EQ(p->move_state, Player::standing);
}

TEST_F(player_movement, crouched_she_rises_for_jump_or_sideways_without_down)
{
    // Jump or a sideways key starts her rising, but a sideways key with down still held keeps her
    // crouched. In no case does she move in that step.
    const struct {
        const char* name;
        keys held;
        int state;
    } cases[] = {
        {"jump", jump_key, Player::standing_up},
        {"right", right_key, Player::standing_up},
        {"right_and_down", right_key + down_key, Player::crouched},
        {"nothing", no_keys, Player::crouched},
    };
    for (const auto& c : cases) {
        room();
        const ptr<Player> p = heroine();
        p->move_state = Player::crouched;
        run(*p, c.held);
        EXPECT_EQ(p->move_state, c.state) << c.name;
        EXPECT_EQ(p->x, 160 * 8) << c.name;
    }
}

TEST_F(player_movement, without_ground_every_timed_posture_turns_to_falling)
{
    // Each timed posture is given to her in a room without ground below, and one step must turn it
    // to falling.
    for (int state : {Player::crouched, Player::crouching, Player::standing_up, Player::landing}) {
        room({}, {}, {}, false);
        const ptr<Player> p = heroine();
        p->move_state = state;
        run(*p, no_keys);
        EXPECT_EQ(p->move_state, Player::falling) << state;
    }
}

TEST_F(player_movement, looking_up_while_standing_raises_the_view)
{
    room();
    const ptr<Player> p = heroine();
    game::world().view_y = 100;
    run(*p, up_key);
    // The first up step only sets look_state 1. The next three raise the view by 2 each, from 100
    // to 94. The step that releases up still moves it 2 more, to 92, while look_state returns to
    // 0.
    EXPECT_EQ(std::make_tuple(p->look_state, game::world().view_y), std::make_tuple(1, 100));
    run(*p, up_key, 3);
    EXPECT_EQ(game::world().view_y, 94);
    run(*p, no_keys);
    EXPECT_EQ(std::make_tuple(p->look_state, game::world().view_y), std::make_tuple(0, 92));
}

TEST_F(player_movement, the_look_follows_the_vertical_input)
{
    room({}, {}, {}, false);
    const ptr<Player> p = heroine();
    p->move_state = Player::falling;
    run(*p, down_key);
    EXPECT_EQ(p->look_state, 2);
    run(*p, up_key);
    EXPECT_EQ(p->look_state, 1);
    // A look_state of 3 set from outside is kept while up is held, and a step with no vertical
    // input clears it to 0.
    p->look_state = 3;
    run(*p, up_key);
    EXPECT_EQ(p->look_state, 3);
    run(*p, no_keys);
    EXPECT_EQ(p->look_state, 0);
}

TEST_F(player_movement, an_open_speech_bubble_takes_her_inputs)
{
    room();
    const ptr<Player> p = heroine();
    run(*p, right_key, 4);
    p->look_state = 1;
    open_speech_bubble();
    game::world().view_y = 100;
    // From 32, with the bubble open every key is ignored: she eases off by 8 a step to 0,
    // look_state drops to 0 and the view stays at 100.
    EXPECT_EQ(speeds(*p, right_key + jump_key + up_key, 4), (std::vector<int>{24, 16, 8, 0}));
    EXPECT_EQ(std::make_tuple(p->move_state, p->look_state, game::world().view_y), std::make_tuple(0, 0, 100));
}

// A collider that answers the heroine's address as told and counts it.
class listener : public test_entity {
public:
    listener(int x, int y, bool answer) : test_entity(x, y), answer(answer) {}

    bool interact() override
    {
        // Counts each call, so a test can tell which colliders she asked and how often.
        ++asked;
        return answer;
    }

    bool answer;
    int asked = 0;
};

class player_doors : public player_movement {
protected:
    // Door 1 on her cell, leading to "yonder/hall" entry 3, with a picture
    // so that it is heard.
    Level& door_room(const std::string& key = "")
    {
        // The second map puts the entry 0x11 at column 5 of row 8. The door's fields are filled in
        // after the room is built, and the level is returned so that a test can change them later.
        Level& l = room({}, {{5 + room_width * 8, 0x11}});
        l.doors[1].target.level = "yonder/hall";
        l.doors[1].target.entry = 3;
        l.doors[1].pic = 0;
        l.doors[1].key = key;
        return l;
    }

    ptr<listener> listening(bool answer)
    {
        // Placed at x 170, close enough to her that the tests below ask it whenever a press is not
        // taken by a door.
        const ptr<listener> l(new listener(170, floor_y + 16, answer));
        lantrix_test::add_collidable(l);
        return l;
    }
};

TEST_F(player_doors, up_pressed_at_a_door_opens_it_and_she_goes_through_in_17_steps)
{
    door_room();
    const ptr<Player> p = heroine(176);
    const ptr<listener> other = listening(true);
    // Two walking steps give her speed, so the check below shows that the door press zeroes both
    // speeds.
    run(*p, right_key, 2);
    // A running phase is cleared to 0 when the door opens.
    game::var("player_phase") = 9;
    run(*p, up_key);
    EXPECT_EQ(std::make_tuple(p->move_state, p->look_state, p->hspeed, p->vspeed, p->anim_counter),
              std::make_tuple(6, 3, 0, 0, 0));
    EXPECT_EQ(lantrix_test::open_doors(), std::set<int>{1});
    EXPECT_EQ(game::var("player_phase"), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"open"});
    // The door takes the press, so the listener is never asked.
    EXPECT_EQ(other->asked, 0);
    // Going through lasts 17 steps. After 16 more, the counter is 16 and no level is set yet; the
    // next step, even with no keys, ends it and sets the target level and entry.
    run(*p, up_key, 16);
    EXPECT_EQ(std::make_tuple(p->move_state, p->anim_counter), std::make_tuple(6, 16));
    EXPECT_EQ(game::world().new_level, "");
    run(*p, no_keys);
    EXPECT_EQ(std::make_tuple(p->move_state, p->anim_counter), std::make_tuple(0, 0));
    EXPECT_EQ(std::make_tuple(game::world().new_level, game::world().new_entry),
              std::make_tuple(std::string("yonder/hall"), 3));
}

TEST_F(player_doors, a_door_with_a_key_opens_only_while_she_carries_it_and_keeps_it)
{
    const struct {
        const char* key;
        int count;
        int state;
        const char* sound;
    } cases[] = {
        {"PLAIN", 0, Player::standing, "locked"},
        {"PLAIN", 2, Player::entering_door, "open"},
        {"KEY_NOBODY_MADE", 0, Player::standing, "locked"},
    };
    for (const auto& c : cases) {
        door_room(c.key);
        // Only the count is set, and the check after the step shows that opening does not use the
        // key up.
        game::get_inventory().items[plain].count = c.count;
        const ptr<Player> p = heroine(176);
        const ptr<listener> other = listening(true);
        sounds();
        // An unknown key name logs one line, and the door stays locked.
        lines log = lantrix_test::logged_lines([&] { run(*p, up_key); });
        EXPECT_EQ(p->move_state, c.state) << c.key << c.count;
        EXPECT_EQ(p->look_state, 3) << c.key << c.count;
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound}) << c.key << c.count;
        EXPECT_EQ(other->asked, 0);
        EXPECT_EQ(game::get_inventory().items[plain].count, c.count);
        if (std::string(c.key) == "KEY_NOBODY_MADE") {
            EXPECT_EQ(log, lines{"Illegal item name: 'KEY_NOBODY_MADE'"});
        }
        // Clears this case's objects and steps the held keys with none before the next case builds
        // its room.
        game::objects().clear();
        held.step(no_keys);
        reset();
    }
}

TEST_F(player_doors, up_must_be_pressed_in_the_step_and_win_over_down)
{
    Level& l = door_room();
    const ptr<Player> p = heroine(176);
    // Up pressed together with down does not open the door.
    run(*p, up_key + down_key);
    EXPECT_EQ(p->move_state, Player::standing);
    // Held from a step in which the door led nowhere.
    l.doors[1].target.level.clear();
    // Up is first pressed in a step where the door has no target, then held. Restoring the target
    // does not open it during the held steps, so only a fresh press counts.
    run(*p, no_keys);
    run(*p, up_key);
    l.doors[1].target.level = "yonder/hall";
    run(*p, up_key, 3);
    EXPECT_EQ(p->move_state, Player::standing);
    EXPECT_TRUE(lantrix_test::open_doors().empty());
}

TEST_F(player_doors, elsewhere_up_addresses_what_she_touches_until_one_answers)
{
    const struct {
        const char* name;
        int phase;
        std::vector<bool> answers;
        std::vector<int> asked;
        int look_state;
    } cases[] = {
        {"first_silent_second_answers", 0, {false, true, true}, {1, 1, 0}, 3},
        {"none_answers", 0, {false, false}, {1, 1}, 1},
        {"phase_running", 5, {true}, {0}, 1},
    };
    for (const auto& c : cases) {
        room();
        const ptr<Player> p = heroine();
        std::vector<ptr<listener>> others;
        for (bool answer : c.answers)
            others.push_back(listening(answer));
        game::var("player_phase") = c.phase;
        run(*p, up_key);
        std::vector<int> asked;
        for (const ptr<listener>& o : others)
            asked.push_back(o->asked);
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(p->look_state, c.look_state) << c.name;
        game::objects().clear();
        held.step(no_keys);
    }
}

TEST_F(player_movement, beyond_an_edge_of_the_map_she_takes_that_sides_exit)
{
    const struct {
        const char* name;
        int x, y;
        // Edges are tested just outside and exactly on them. x -1 and 641 leave while 0 and 640 do
        // not, and y -1 and 385 leave. At -1, -1 both the left and top exits apply, and the left
        // exit wins.
        const char* level;
    } cases[] = {
        {"left", -1, 100, "west/r"},   {"at_left_edge", 0, 100, ""},     {"right", 641, 100, "east/r"},
        {"at_right_edge", 640, 100, ""}, {"top", 100, -1, "north/r"},    {"bottom", 100, 385, "south/r"},
        {"left_wins", -1, -1, "west/r"},
    };
    for (const auto& c : cases) {
        Level& l = room({}, {}, {}, false);
        l.exit_left = {"west/r", 1};
        l.exit_right = {"east/r", 2};
        l.exit_up = {"north/r", 3};
        l.exit_down = {"south/r", 4};
        const ptr<Player> p = heroine(c.x, c.y);
        p->move_state = Player::falling;
        game::var("player_phase") = 5;
        game::world().new_level.clear();
        run(*p, no_keys);
        EXPECT_EQ(game::world().new_level, c.level) << c.name;
        // Taking an exit clears player_phase to 0; staying lets it count down one step, from 5 to
        // 4.
        EXPECT_EQ(game::var("player_phase"), *c.level ? 0 : 4) << c.name;
    }
}

TEST_F(player_movement, an_edge_without_an_exit_leaves_her_outside)
{
    room({}, {}, {}, false);
    const ptr<Player> p = heroine(-1, 100);
    p->move_state = Player::falling;
    run(*p, no_keys);
    EXPECT_EQ(game::world().new_level, "");
    // With no exit she stays at pixel x -1, outside the map.
    EXPECT_EQ(p->get_pixel_x(), -1);
}

TEST_F(player_movement, under_water_her_air_lasts_32_steps_then_she_drowns_every_8th_frame)
{
    const struct {
        const char* name;
        bool medallion;
        std::vector<int> hits;
    } cases[] = {
        {"without_medallion", false, {40, 48, 56}},
        {"with_medallion", true, {}},
    };
    for (const auto& c : cases) {
        std::map<int, int> water;
        // Water fills every column from row 6 down to the floor row, so she is under water from
        // the first step.
        for (int column = 0; column < room_width; ++column)
            for (int row = 6; row < floor_row; ++row)
                water[column + room_width * row] = 0x01;
        room({}, {}, water);
        game::get_inventory().items[water_breathing] = {1, c.medallion};
        const ptr<Player> p = heroine();
        std::vector<int> hits;
        for (int step = 1; step <= 60; ++step) {
            const int before = bubbles();
            run(*p, no_keys);
            // air_counter rises by one each step and stops at 32.
            EXPECT_EQ(p->air_counter, std::min(step, 32)) << c.name;
            // A new Bubble marks the frame. Without the medallion these frames are 40, 48 and 56,
            // every 8 frames after her air has run out; with it there are none.
            if (bubbles() > before)
                hits.push_back(game::get_frame());
        }
        EXPECT_EQ(hits, c.hits) << c.name;
        game::objects().clear();
        // Resets the frame so the second case's frame numbers start over.
        game::world().frame = 0;
    }
}

TEST_F(player_movement, crouched_her_water_test_is_32_pixels_lower_and_air_returns_outside)
{
    std::map<int, int> water;
    // Water lies on row 9 only. Standing, three steps leave air_counter at 0, so her water test
    // point lies above that row.
    for (int column = 0; column < room_width; ++column)
        water[column + room_width * 9] = 0x01;
    room({}, {}, water);
    const ptr<Player> p = heroine();
    run(*p, no_keys, 3);
    EXPECT_EQ(p->air_counter, 0);
    // Crouched, her test point is 32 pixels lower and falls in the water, so air counts 3 in three
    // steps while y stays on the floor. Standing again, one step resets air to 0.
    p->move_state = Player::crouched;
    run(*p, down_key, 3);
    EXPECT_EQ(p->air_counter, 3);
    EXPECT_EQ(p->y, floor_y * 8);
    p->move_state = Player::standing;
    run(*p, no_keys);
    EXPECT_EQ(p->air_counter, 0);
}

TEST_F(player_movement, select_with_a_direction_wears_that_spell_and_keeps_her_still)
{
    room();
    const ptr<Player> p = heroine();
    game::get_inventory().items[fire_magic] = {1, false};
    // Select with left does not equip fire_magic; select with right does. Jump is held in both
    // steps, yet she neither jumps nor moves.
    run(*p, select_key + left_key + jump_key);
    EXPECT_FALSE(game::get_inventory().items[fire_magic].equipped);
    run(*p, select_key + right_key + jump_key);
    EXPECT_TRUE(game::get_inventory().items[fire_magic].equipped);
    EXPECT_EQ(std::make_tuple(p->hspeed, p->move_state, p->facing, p->look_state), std::make_tuple(0, 0, 2, 0));
}

}
