/*
 * Tests the shared game state. Objects are kept in lists ordered by z when they are added, dead
 * objects are filtered out and removed, and ending or forgetting a game resets what a game holds.
 * Collision queries work on rectangles in eighth pixels, level flags are kept per level name, and
 * doors close on timers. rand maps one generator output to a range, game variables are created on
 * first read, and level switches and snapshots are only requested. Every fixture derives from
 * game_state_test, so each test begins and ends on a reset game.
 */
#include "ostrel/tessary/game/game_state.hpp"

#include <cstdint>

#include <gtest/gtest.h>

#include "game_state_fixtures.hpp"
#include "ostrel/tessary/game/game.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::addresses;
using lantrix_test::make_entity;
using objects_list = std::vector<const void*>;

class game_objects : public lantrix_test::game_state_test {};

// Added in the order z 30, 16, 16, 4, the list comes out 4, 16, 16, 30, and the two objects at 16
// keep the order in which they were added.
TEST_F(game_objects, equal_z_keeps_the_order_of_adding_and_a_lower_z_goes_first)
{
    const auto first = make_entity(0, 0, 16);
    const auto second = make_entity(0, 0, 16);
    const auto lower = make_entity(0, 0, 4);
    const auto higher = make_entity(0, 0, 30);
    for (const auto& e : {higher, first, second, lower})
        game::add_object(e);
    const objects_list expected = {lower.get(), first.get(), second.get(), higher.get()};
    // The copy returned by get_objects and both held lists agree on this order.
    EXPECT_EQ(addresses(game::get_objects()), expected);
    EXPECT_EQ(addresses(game::objects().objects), expected);
    EXPECT_EQ(addresses(game::objects().collidable_objects), expected);
}

// Insertion walks the list comparing against each present z, but an object already placed never
// moves when its z changes.
TEST_F(game_objects, z_is_read_when_added_and_the_lists_are_never_sorted_again)
{
    const auto a = make_entity(0, 0, 10);
    const auto b = make_entity(0, 0, 20);
    game::add_object(a);
    game::add_object(b);
    // The list now reads a (30), b (20) and stays that way.
    a->z = 30;
    // The walk reads the z of today: the new object goes before a, now 30.
    const auto c = make_entity(0, 0, 25);
    // The walk meets a at 30 first, above 25, so c goes to the front even though b at 20 lies
    // further on.
    game::add_object(c);
    EXPECT_EQ(addresses(game::get_objects()), (objects_list{c.get(), a.get(), b.get()}));
}

// get_objects returns a filtered copy, so adding objects afterwards does not change it.
TEST_F(game_objects, a_copy_without_the_dead_objects_that_later_changes_leave_alone)
{
    const auto alive = make_entity(0, 0);
    const auto dead = make_entity(0, 0);
    game::add_object(alive);
    game::add_object(dead);
    dead->alive = false;
    const std::vector<ptr<entity>> copy = game::get_objects();
    game::add_object(make_entity(0, 0));
    EXPECT_EQ(addresses(copy), (objects_list{alive.get()}));
    // The held list still has all three: alive, dead and the one added after the copy.
    EXPECT_EQ(game::objects().objects.size(), 3u);
}

// Removal drops a dead object from both the full and the collidable lists.
TEST_F(game_objects, dead_objects_leave_both_lists_and_the_others_keep_their_order)
{
    const auto a = make_entity(0, 0, 1);
    const auto b = make_entity(0, 0, 2);
    const auto c = make_entity(0, 0, 3);
    for (const auto& e : {a, b, c})
        game::add_object(e);
    b->alive = false;
    game::remove_dead_objects();
    EXPECT_EQ(addresses(game::objects().objects), (objects_list{a.get(), c.get()}));
    EXPECT_EQ(addresses(game::objects().collidable_objects), (objects_list{a.get(), c.get()}));
    // The lists held the only other handles.
    EXPECT_EQ(b->get_ref_count(), 1);
}

// Ending clears the objects, the player and the snapshot, but keeps level_name.
TEST_F(game_objects, ending_the_game_empties_the_lists_and_releases_the_player_but_keeps_the_level)
{
    game::world().level_name = "keep/hall";
    game::objects().player = make_entity(0, 0);
    game::add_object(game::objects().player);
    game::detail::session().state_snapshot = "snapshot";
    EXPECT_TRUE(game::is_running());
    game::end();
    EXPECT_FALSE(game::get_player());
    EXPECT_TRUE(game::get_objects().empty());
    EXPECT_TRUE(game::objects().collidable_objects.empty());
    EXPECT_FALSE(game::is_running());
    EXPECT_TRUE(game::detail::session().state_snapshot.empty());
    EXPECT_EQ(game::world().level_name, "keep/hall");
}

// clear() empties only the two lists, while the player handle stays set.
TEST_F(game_objects, clearing_the_objects_keeps_the_player)
{
    game::objects().player = make_entity(0, 0);
    game::add_object(game::objects().player);
    game::objects().clear();
    EXPECT_TRUE(game::objects().objects.empty());
    EXPECT_TRUE(game::objects().collidable_objects.empty());
    EXPECT_TRUE(game::get_player());
}

TEST_F(game_objects, adding_a_null_object_fails_its_assertion)
{
    // Dereferencing the null handle inside add_object trips the handle's own assertion.
    EXPECT_DEATH(game::add_object(ptr<entity>()), "failed assertion `this && this->data'");
}

// Objects of 32 by 32 pixels with their anchor in the middle.
class resetting : public lantrix_test::game_state_test {};

// What a new game starts from: nothing of the game before, but the random
// numbers go on, auto-saving stays as the chooser or a cutscene set it, and
// the name chosen for the game stays.
TEST_F(resetting, forgetting_the_game_leaves_only_what_outlives_a_game)
{
    namespace state = game::detail;
    // The entity is both in the list and the player, so forgetting must release both.
    const auto e = make_entity(0, 0);
    game::add_object(e);
    game::objects().player = e;
    state::session().state_snapshot = "snapshot";
    state::session().game_name = "Named";
    state::session().help_overlay_ticks = 5;
    state::session().active_zone = state::tile_box(ostrel::vec(1, 1), ostrel::vec(3, 3));
    state::session().active_tiles = {ostrel::vec(1, 2)};
    // Turns auto-saving off before the reset, to show the reset leaves that setting alone.
    game::disable_auto_save();
    game::world().level_name = "old/room";
    game::world().new_level = "next/room";
    game::world().new_entry = 2;
    game::world().snapshot_requested = true;
    game::world().view_x = game::world().last_view_x = 40;
    game::world().door_states[3] = 9;
    game::world().mhp = 48;
    game::world().num_bosses = 1;
    game::world().overlay_text = "Over";
    game::world().formatted_overlay_text.reset(new formatted_text());
    // Draws once so the generator is past its start, which shows it is carried over and not
    // reseeded.
    game::rand(10);
    const auto random_numbers = game::world().random_number_generator;
    // A changed generation tells a walk that is still in progress that its lists were replaced.
    const unsigned generation = game::objects().objects_generation;

    state::forget_running_game();

    EXPECT_TRUE(game::objects().objects.empty());
    EXPECT_TRUE(game::objects().collidable_objects.empty());
    EXPECT_FALSE(game::objects().player);
    EXPECT_NE(game::objects().objects_generation, generation) << "a walk over the old lists ends";
    EXPECT_FALSE(state::session().game_over);
    EXPECT_TRUE(state::session().state_snapshot.empty());
    EXPECT_EQ(state::session().help_overlay_ticks, 0);
    EXPECT_TRUE(state::session().active_zone.is_empty());
    EXPECT_TRUE(state::session().active_tiles.empty());
    EXPECT_TRUE(game::world().level_name.empty());
    EXPECT_TRUE(game::world().new_level.empty());
    EXPECT_EQ(game::world().new_entry, 0);
    EXPECT_FALSE(game::world().snapshot_requested);
    EXPECT_EQ(game::world().view_x, 0);
    EXPECT_EQ(game::world().last_view_x, 0);
    EXPECT_EQ(game::world().door_states[3], 0);
    EXPECT_EQ(game::world().mhp, 0);
    EXPECT_EQ(game::world().num_bosses, 0);
    EXPECT_TRUE(game::world().overlay_text.empty());
    EXPECT_FALSE(game::world().formatted_overlay_text);

    EXPECT_TRUE(game::world().random_number_generator == random_numbers) << "never seeded again";
    EXPECT_EQ(state::session().game_name, "Named");
    // Still off, as set by disable_auto_save above.
    EXPECT_FALSE(state::session().auto_save_allowed);
}

class collision_queries : public lantrix_test::game_state_test {};

// Overlap is strict on every side: touching edges, or a rectangle with no width, finds nothing.
TEST_F(collision_queries, boxes_overlap_strictly_in_eighth_pixels)
{
    // The box of an object at pixel (100, 100) spans 84..116 on both axes,
    // 672..928 in 1/8 pixel.
    const auto e = make_entity(100, 100);
    game::add_object(e);
    const struct {
        int x1, y1, x2, y2;
        bool found;
    } rows[] = {
        {0, 0, 672, 1000, false},      // right edge on the box's left edge
        {0, 0, 673, 1000, true},       // one 1/8 pixel into it
        {928, 0, 2000, 1000, false},   // left edge on the box's right edge
        {927, 0, 2000, 1000, true},
        {0, 0, 2000, 672, false},
        {0, 928, 2000, 2000, false},
        {0, 927, 2000, 2000, true},
        {700, 700, 701, 701, true},    // inside
        {672, 672, 672, 928, false},   // no width
    };
    // Coordinates are given directly in eighth pixels.
    for (const auto& r : rows)
        EXPECT_EQ(game::get_subpixel_collidable_objects_in(r.x1, r.y1, r.x2, r.y2).size(), r.found ? 1u : 0u)
            << r.x1 << " " << r.y1 << " " << r.x2 << " " << r.y2;
}

// With the box at 84..116 pixels, x2 = 84 becomes 672, which touches the left edge and finds
// nothing, while 85 becomes 680 and overlaps it.
TEST_F(collision_queries, the_pixel_form_multiplies_the_edges_by_8)
{
    game::add_object(make_entity(100, 100));
    EXPECT_TRUE(game::get_collidable_objects_in(0, 0, 84, 200).empty());
    EXPECT_EQ(game::get_collidable_objects_in(0, 0, 85, 200).size(), 1u);
    EXPECT_TRUE(game::get_collidable_objects_in(116, 0, 300, 200).empty());
    EXPECT_EQ(game::get_collidable_objects_in(115, 0, 300, 200).size(), 1u);
}

// 2000000000 times 8 would not fit in a 32-bit int, yet the full range still finds the object and
// the far-right range finds nothing, so the scaling does not wrap.
TEST_F(collision_queries, positions_at_the_ends_of_the_int_range_do_not_overflow)
{
    game::add_object(make_entity(100, 100));
    EXPECT_EQ(game::get_collidable_objects_in(-2000000000, -2000000000, 2000000000, 2000000000).size(), 1u);
    EXPECT_TRUE(game::get_collidable_objects_in(2000000000, 0, 2100000000, 200).empty());
}

// The query skips dead objects and never sees one that does not collide, and it returns its hits
// in list order, lowest z first.
TEST_F(collision_queries, list_order_without_dead_objects_nor_objects_that_do_not_collide)
{
    const auto front = make_entity(100, 100, 30);
    const auto back = make_entity(110, 100, 5);
    const auto dead = make_entity(100, 100, 10);
    // A missile overlapping the rectangle is never found, as after a load.
    const auto missile = make_entity(100, 100, 20);
    missile->collidable = false;
    for (const auto& e : {front, back, dead, missile})
        game::add_object(e);
    dead->alive = false;
    // The rectangle spans 90..95 pixels. front's box is 84..116 and back's, at x 110, is 94..126,
    // so both overlap and back (z 5) comes before front (z 30).
    EXPECT_EQ(addresses(game::get_collidable_objects_in(90, 90, 95, 95)), (objects_list{back.get(), front.get()}));
    // The missile, z 20, is absent from the collidable list, while the dead object stays there
    // until it is removed.
    EXPECT_EQ(addresses(game::objects().collidable_objects), (objects_list{back.get(), dead.get(), front.get()}));
    // get_objects lists front, back and the missile: everything but the dead one.
    EXPECT_EQ(game::get_objects().size(), 3u);
}

// The arguments after the position are z 16, width 10 and height 4.
TEST_F(collision_queries, offsets_and_sizes_place_the_box)
{
    // 10 by 4 pixels, anchor at the middle: 95..105 by 98..102.
    game::add_object(make_entity(100, 100, 16, 10, 4));
    EXPECT_EQ(game::get_collidable_objects_in(104, 101, 200, 200).size(), 1u);
    // x1 = 105 touches the right edge at 105, so nothing is found, as with y1 = 102 and x2 = 95
    // below.
    EXPECT_TRUE(game::get_collidable_objects_in(105, 0, 200, 200).empty());
    EXPECT_TRUE(game::get_collidable_objects_in(0, 102, 200, 200).empty());
    EXPECT_TRUE(game::get_collidable_objects_in(0, 0, 95, 200).empty());
}

class level_flags : public lantrix_test::game_state_test {};

// A flag is keyed by the level name current at the call, so the same number in another level is a
// separate flag.
TEST_F(level_flags, belong_to_the_level_current_when_they_are_set)
{
    game::world().level_name = "keep/hall";
    game::set_level_flag(8, true);
    EXPECT_TRUE(game::get_level_flag(8));
    game::world().level_name = "keep/tower";
    EXPECT_FALSE(game::get_level_flag(8));
    game::set_level_flag(16, true);
    game::world().level_name = "keep/hall";
    EXPECT_TRUE(game::get_level_flag(8));
    EXPECT_FALSE(game::get_level_flag(16));
    game::set_level_flag(8, false);
    EXPECT_FALSE(game::get_level_flag(8));
}

// An empty name stands for the current level, while "keep/tower" clears only that level's flags,
// even while the hall is current.
TEST_F(level_flags, clearing_with_no_name_clears_the_current_level_and_with_a_name_that_level)
{
    game::world().level_name = "keep/tower";
    game::set_level_flag(1, true);
    game::world().level_name = "keep/hall";
    game::set_level_flag(2, true);
    game::clear_level_flags("keep/tower");
    EXPECT_TRUE(game::get_level_flag(2));
    game::clear_level_flags("");
    EXPECT_FALSE(game::get_level_flag(2));
    game::world().level_name = "keep/tower";
    EXPECT_FALSE(game::get_level_flag(1));
}

class doors : public lantrix_test::game_state_test {};

// Steps 1 to 31 leave the door open and step 32 closes it, so the timer set by open_door lasts 31
// full updates.
TEST_F(doors, an_opened_door_stays_open_for_32_steps)
{
    game::open_door(3);
    for (int step = 1; step <= 32; ++step) {
        game::detail::update_door_states();
        EXPECT_EQ(game::is_door_open(3), step < 32) << step;
    }
    EXPECT_FALSE(game::is_door_open(2));
}

TEST_F(doors, closing_one_or_all)
{
    // Doors 0 and 15 are the two ends of the valid range.
    for (int n : {0, 7, 15})
        game::open_door(n);
    game::close_door(7);
    EXPECT_TRUE(game::is_door_open(0));
    EXPECT_FALSE(game::is_door_open(7));
    game::close_all_doors();
    EXPECT_FALSE(game::is_door_open(0));
    EXPECT_FALSE(game::is_door_open(15));
}

TEST_F(doors, a_number_outside_0_to_15_fails_its_assertion)
{
    // The failing assertion kills the process, which EXPECT_DEATH runs apart from this test.
    EXPECT_DEATH(game::open_door(16), "failed assertion `n >= 0 && n < 16'");
    EXPECT_DEATH(game::is_door_open(-1), "failed assertion `n >= 0 && n < 16'");
}

class random_numbers : public lantrix_test::game_state_test {};

// The top value is only required for n up to 100, since 2000 draws cannot be relied on to reach n
// - 1 in larger ranges.
TEST_F(random_numbers, stay_in_their_range)
{
    for (int n : {1, 2, 3, 7, 100, 1000000, 2147483647}) {
        bool seen_last = n > 100;
        for (int i = 0; i < 2000; ++i) {
            const int r = game::rand(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            seen_last = seen_last || r == n - 1;
        }
        EXPECT_TRUE(seen_last) << n;
    }
}

// rand is checked against a copy of the generator: every call, even rand(1), must take exactly one
// output, or the reference falls out of step.
TEST_F(random_numbers, take_one_output_each_and_read_its_high_bits)
{
    // A copy taken before any draw, so reference() yields the same outputs that rand consumes.
    boost::random::mt11213b reference = game::world().random_number_generator;
    const struct {
        int n;
        std::uint32_t (*expected)(std::uint32_t w);
    } rows[] = {
        {1, [](std::uint32_t) { return 0u; }},
        // n dividing 2^31: 2^31 / n values.
        {2, [](std::uint32_t w) { return (w >> 30) & 1; }},
        {256, [](std::uint32_t w) { return (w >> 23) & 255; }},
        // 2^8 is the first base below 32 * 3 * 3 from 2^31: 24 bits dropped.
        {3, [](std::uint32_t w) { return (w >> 24) % 3; }},
        // 2^31 / 32 / n is below n at once: only the lowest bit is dropped.
        {1 << 29 | 1, [](std::uint32_t w) { return (w >> 1) % (1u << 29 | 1); }},
    };
    // For n = 3 and an output whose bits 24..30 read 100, rand gives 100 % 3 = 1.
    for (const auto& r : rows)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(static_cast<std::uint32_t>(game::rand(r.n)), r.expected(reference())) << r.n;
}

// rand(0) and rand(-5) take no output, so rand(2) still reads the reference's first output, bit
// 30.
TEST_F(random_numbers, below_1_give_0_and_take_nothing)
{
    boost::random::mt11213b reference = game::world().random_number_generator;
    EXPECT_EQ(game::rand(0), 0);
    EXPECT_EQ(game::rand(-5), 0);
    EXPECT_EQ(game::rand(2), static_cast<int>((reference() >> 30) & 1));
}

class game_variables : public lantrix_test::game_state_test {};

// Reading an unknown variable inserts it with 0, as the count going from 0 to 1 shows.
TEST_F(game_variables, are_created_as_0_at_their_first_read)
{
    EXPECT_EQ(game::world().game_vars.count("never_used"), 0u);
    EXPECT_EQ(game::var("never_used"), 0);
    EXPECT_EQ(game::world().game_vars.count("never_used"), 1u);
    game::var("chapter") = 3;
    EXPECT_EQ(game::var("chapter"), 3);
}

class level_switch_requests : public lantrix_test::game_state_test {};

// Each request overwrites new_level and new_entry, so only the last one is kept.
TEST_F(level_switch_requests, the_last_request_wins)
{
    game::queue_level("keep/hall", 1);
    game::queue_level("keep/tower", 4);
    EXPECT_EQ(game::world().new_level, "keep/tower");
    EXPECT_EQ(game::world().new_entry, 4);
}

// Only the flag is set; the snapshot is taken by a later step.
TEST_F(level_switch_requests, a_snapshot_is_only_asked_for)
{
    game::save_state_snapshot();
    EXPECT_TRUE(game::world().snapshot_requested);
    EXPECT_TRUE(game::detail::session().state_snapshot.empty());
}

class the_view : public lantrix_test::game_state_test {};

// set_view sets both the view and last_view, while move_view shifts only the view: 100 + 5 = 105
// and 200 - 7 = 193.
TEST_F(the_view, set_moves_both_views_and_move_only_the_view)
{
    game::set_view(100, 200);
    EXPECT_EQ(game::world().last_view_x, 100);
    EXPECT_EQ(game::world().last_view_y, 200);
    game::move_view(5, -7);
    EXPECT_EQ(game::world().view_x, 105);
    EXPECT_EQ(game::world().view_y, 193);
    EXPECT_EQ(game::world().last_view_x, 100);
    EXPECT_EQ(game::world().last_view_y, 200);
}

}
