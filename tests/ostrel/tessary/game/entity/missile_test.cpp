/*
 * Drives Missile objects through construction, update, drawing, collision, launch and save and
 * load, checking their subpixel positions, speeds, boxes and damage in a test world that has a
 * wall, a pool and targets. Each case builds missiles with make, steps them with update and reads
 * their public fields. The fixture's TearDown resets shared world state such as the frame counter
 * and the object list after each test. Saved streams go through lantrix_test::saved and loaded,
 * and saved_dart_of_version rewrites a current stream into older layouts so that the loader's
 * version branches are exercised.
 */
#include "ostrel/tessary/game/entity/missile.hpp"

#include <climits>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "fresh_world.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "support/exception_message.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::target_entity;
using lantrix_test::wall_left;
using lantrix_test::water_top;
using strings = std::vector<std::string>;

// Fixture shared by every missile test; the inherited effects_test supplies add_target, which the
// tests call unqualified.
class missiles : public lantrix_test::effects_test {
protected:
    void TearDown() override
    {
        // Tests change the world's frame counter and object list, so the world is reset first and
        // the base TearDown runs after it.
        lantrix_test::reset_world();
        effects_test::TearDown();
    }
};

// Builds a missile of a named type from a pixel position and a speed; an unknown name makes the
// constructor throw, as the 'comet' test shows, so nothing gets wrapped.
ptr<Missile> make(const std::string& name, int x, int y, int dx, int dy, int alignment = 0)
{
    return ptr<Missile>(new Missile(name, x, y, dx, dy, alignment));
}

// The vertical speed after each of n steps.
std::vector<int> vertical_speeds(Missile& m, int n)
{
    std::vector<int> speeds;
    for (int i = 0; i < n; ++i) {
        // Update runs before the read, so entry i is the speed after step i + 1 and never the
        // starting speed.
        m.update();
        speeds.push_back(m.vy);
    }
    return speeds;
}

TEST_F(missiles, fly_at_their_speed_times_two_subpixels_a_step)
{
    // Pixel (100, 50) becomes subpixel (800, 400) and speed (3, -1) becomes (12, -4): positions
    // scale by 8 and speeds by 4.
    const ptr<Missile> m = make("dart", 100, 50, 3, -1);
    EXPECT_EQ(std::make_tuple(m->x, m->y, m->vx, m->vy), std::make_tuple(800, 400, 12, -4));
    // One step adds twice the speed: 800 + 2 * 12 = 824 and 400 + 2 * -4 = 392.
    m->update();
    EXPECT_EQ(std::make_tuple(m->x, m->y), std::make_tuple(824, 392));
    EXPECT_TRUE(m->alive);
}

TEST_F(missiles, gravity_speeds_the_fall_up_to_40_and_a_faster_missile_keeps_its_speed)
{
    // Speed 20 is stored as 80, already above the cap of 40, so gravity leaves it alone.
    const ptr<Missile> fast = make("arc", 400, 20, 0, 20);
    EXPECT_EQ(vertical_speeds(*fast, 2), (std::vector<int>{80, 80}));
    const ptr<Missile> slow = make("arc", 400, 20, 0, 0);
    // From rest gravity adds 1 a step: entry 0 is 1, entry 38 is 39, and from entry 39 on the
    // speed stays at 40.
    const std::vector<int> speeds = vertical_speeds(*slow, 45);
    EXPECT_EQ(speeds[0], 1);
    EXPECT_EQ(speeds[38], 39);
    EXPECT_EQ(speeds[39], 40);
    EXPECT_EQ(speeds[44], 40);
    EXPECT_TRUE(slow->alive);
}

TEST_F(missiles, a_floating_missile_rises_by_1_on_odd_frames_under_water_down_to_minus_8)
{
    // Placed 140 pixels below the water's top so that it stays submerged through all 18 steps.
    const ptr<Missile> m = make("buoy", 100, water_top + 140, 0, 0);
    std::vector<int> speeds;
    for (int frame = 1; frame <= 18; ++frame) {
        // The parity of this frame decides whether the rise applies: odd frames subtract 1 and
        // even frames leave the speed, until -8 is reached at frame 15.
        game::world().frame = frame;
        m->update();
        speeds.push_back(m->vy);
    }
    EXPECT_EQ(speeds, (std::vector<int>{-1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -6, -6, -7, -7, -8, -8, -8, -8}));
    // Out of the water it falls again, at every step.
    const ptr<Missile> dry = make("buoy", 100, 40, 0, 0);
    // An even frame, which under water would leave the speed unchanged, still gives 1 and then 2
    // in the air.
    game::world().frame = 2;
    EXPECT_EQ(vertical_speeds(*dry, 2), (std::vector<int>{1, 2}));
}

TEST_F(missiles, float_without_gravity_keeps_the_vertical_speed)
{
    // Tried once in the air and once under water: a float type without gravity gets neither the
    // fall nor the rise.
    for (const int y : {40, water_top + 100}) {
        const ptr<Missile> m = make("drifter", 100, y, 0, 0);
        game::world().frame = 1;
        EXPECT_EQ(vertical_speeds(*m, 3), (std::vector<int>{0, 0, 0})) << y;
    }
}

TEST_F(missiles, a_rotating_box_stands_up_only_for_steeper_than_diagonal_flight)
{
    // Each row gives a spinner's launch speed and the box it must report: the tall 8 by 32 box
    // appears only when |dy| exceeds |dx|, and the offsets are half the box.
    const struct {
        int dx, dy, width, height, x_offset, y_offset;
    } rows[] = {
        {1, 3, 8, 32, 4, 16},
        {3, 3, 32, 8, 16, 4},
        {-1, -3, 8, 32, 4, 16},
        {2, 0, 32, 8, 16, 4},
    };
    for (const auto& r : rows) {
        const ptr<Missile> m = make("spinner", 100, 100, r.dx, r.dy);
        EXPECT_EQ(std::make_tuple(m->get_width(), m->get_height(), m->get_x_offset(), m->get_y_offset()),
                  std::make_tuple(r.width, r.height, r.x_offset, r.y_offset))
            << r.dx << " " << r.dy;
    }
    // The dart's box does not rotate, so even a straight-down flight keeps width 8.
    EXPECT_EQ(make("dart", 0, 0, 0, 5)->get_width(), 8);
}

TEST_F(missiles, saved_speeds_at_the_ends_of_the_int_range_fly_as_far_as_they_can_and_turn_the_box)
{
    const ptr<Missile> fast = make("dart", 100, 50, 0, 0);
    // INT_MAX survives saving and loading, and the step is cut at the wall: the right edge ends on
    // wall_left and the missile stays alive.
    fast->vx = INT_MAX;
    const ptr<Missile> loaded = lantrix_test::loaded<Missile>(lantrix_test::saved(fast));
    ASSERT_TRUE(loaded);
    loaded->update();
    EXPECT_TRUE(loaded->alive);
    EXPECT_EQ(loaded->get_right(), wall_left);
    const ptr<Missile> steep = make("spinner", 100, 100, 0, 0);
    // The magnitude of INT_MIN cannot be negated in an int, yet the spinner still treats it as
    // steeper than diagonal.
    steep->vy = INT_MIN;
    EXPECT_EQ(std::make_pair(steep->get_width(), steep->get_height()), std::make_pair(8, 32));
}

TEST_F(missiles, style_words_turn_with_the_flight_and_the_mirror_bits_apply_after)
{
    // Each row pairs a type and a flight direction with the style word expected in the draw call;
    // the dart keeps style 0 and its effect_tiles sprite whatever its direction.
    const struct {
        const char* type;
        int dx, dy, style;
    } rows[] = {
        {"spinner", 1, 0, 0},        {"spinner", -1, 0, 0xC0},    {"spinner", 0, 1, 0x100},
        {"spinner", 0, -1, 0x1C0},   {"spin_mirror", -1, 0, 0x80}, {"spin_mirror", 1, 0, 0},
        {"flip", 0, -1, 0x80},       {"flip", -1, 0, 0},          {"dart", -1, -1, 0},
    };
    // Frame 7 appears as the game-frame field of every expected draw line.
    game::world().frame = 7;
    // The sprite set that every type except the dart draws from in the expected lines.
    lantrix_test::add_sprite_sets({"missile_styles"});
    const lantrix_test::sprite_screen screen;
    for (const auto& r : rows) {
        const ptr<Missile> m = make(r.type, 100, 100, r.dx, r.dy);
        const std::string sprite = std::string(r.type) == "dart" ? "effect_tiles:0" : "missile_styles:0";
        // The view's frame, the place, the game's frame, the style, the alpha.
        EXPECT_TRUE(lantrix_test::draws_as([&] { m->draw_subpixel(game::view{0, 0, 3, 0}, 256, 512); },
                                           {"draw_subpixel_bitmap " + sprite + " 3 256 512 7 "
                                            + std::to_string(r.style) + " 255"}))
            << r.type << " " << r.dx << " " << r.dy;
    }
}

TEST_F(missiles, hurt_every_collider_that_blocks_them_and_is_not_of_their_side_then_end)
{
    // Rows of missile alignment, target side and blocking: a blocking target of a different side
    // is hurt, alignment 0 hurts side 0 as well, and a non-blocking target is passed through.
    const struct {
        int missile_side, target_side;
        bool blocks;
        strings damage;
    } rows[] = {
        {1, 1, true, {}},
        {1, 2, true, {"5 6"}},
        {0, 0, true, {"5 6"}},
        {2, 0, true, {"5 6"}},
        {2, 0, false, {}},
    };
    for (const auto& r : rows) {
        // Clears the list so each row's missile meets only its own target.
        game::objects().clear();
        const ptr<target_entity> target = add_target(200, 100, r.target_side);
        target->blocks = r.blocks;
        const ptr<Missile> m = make("dart", 200, 100, 1, 0, r.missile_side);
        m->update();
        EXPECT_EQ(target->damage, r.damage) << r.missile_side << " " << r.target_side;
        // In every row the target records being asked once, with 6, whether or not it is hurt.
        EXPECT_EQ(target->asked, (std::vector<int>{6}));
        // The missile ends exactly when it has hurt something.
        EXPECT_EQ(m->alive, r.damage.empty()) << r.missile_side << " " << r.target_side;
    }
}

TEST_F(missiles, hurt_all_they_overlap_in_one_step_and_a_type_without_damage_hurts_with_0_cold)
{
    // Targets 5 pixels apart both overlap the dart's box in its first step, so one update hurts
    // both.
    const ptr<target_entity> a = add_target(200, 100, 2);
    const ptr<target_entity> b = add_target(205, 100, 2);
    make("dart", 200, 100, 1, 0, 1)->update();
    EXPECT_EQ(a->damage, strings{"5 6"});
    EXPECT_EQ(b->damage, strings{"5 6"});
    // The arc type has no damage line, so its hit records amount 0 of type 0 after the dart's
    // amount 5 of type 6.
    make("arc", 200, 100, 1, 0, 1)->update();
    EXPECT_EQ(a->damage, (strings{"5 6", "0 0"}));
}

TEST_F(missiles, a_blocked_horizontal_move_ends_the_missile_without_the_vertical_move_but_still_hurts)
{
    // The dart's right edge touches the wall.
    const ptr<Missile> m = make("dart", wall_left - 4, 100, 2, 2, 1);
    // The target overlaps the missile where it starts, so it is hurt even though the move is
    // refused.
    const ptr<target_entity> target = add_target(wall_left - 10, 100, 2);
    m->update();
    EXPECT_FALSE(m->alive);
    // Once the horizontal move is blocked, the vertical move of 2 * 8 subpixels is skipped and y
    // stays at 800.
    EXPECT_EQ(std::make_tuple(m->x, m->y), std::make_tuple((wall_left - 4) * 8, 800));
    EXPECT_EQ(target->damage, strings{"5 6"});
}

TEST_F(missiles, a_partial_move_brings_the_missile_to_the_wall_and_the_next_step_ends_it)
{
    // A step is 2 * 12 = 24 subpixels, which is 3 pixels, but only 2 are free, so the missile
    // stops at wall_left - 4 and stays alive.
    const ptr<Missile> m = make("dart", wall_left - 6, 100, 3, 0);
    m->update();
    EXPECT_TRUE(m->alive);
    EXPECT_EQ(m->x, (wall_left - 4) * 8);
    m->update();
    EXPECT_FALSE(m->alive);
}

TEST_F(missiles, without_speed_or_gravity_never_meet_a_wall)
{
    // With speed 0 and no gravity on the dart, 100 steps leave it at subpixel (800, 800).
    const ptr<Missile> m = make("dart", 100, 100, 0, 0);
    for (int i = 0; i < 100; ++i)
        m->update();
    EXPECT_TRUE(m->alive);
    EXPECT_EQ(std::make_tuple(m->x, m->y), std::make_tuple(800, 800));
}

TEST_F(missiles, are_added_when_launched_only_when_the_offset_is_free)
{
    // The two numbers before the alignment are an offset from the launch point; (-20, 10) puts the
    // second missile at pixel (80, 110).
    EXPECT_TRUE(fire_missile("dart", 100, 100, 2, 0, 0, 0, 1));
    EXPECT_TRUE(fire_missile("dart", 100, 100, 2, 0, -20, 10, 1));
    const std::vector<ptr<entity>> added = game::get_objects();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(std::make_tuple(added[1]->x, added[1]->y), std::make_tuple(80 * 8, 110 * 8));
    // An offset of 30 from wall_left - 20 lands inside the wall, so nothing is added and false
    // comes back.
    EXPECT_FALSE(fire_missile("dart", wall_left - 20, 100, 2, 0, 30, 0, 1));
    // Up into the solid cell above the pool.
    EXPECT_FALSE(fire_missile("dart", lantrix_test::ceiling_column * 32 + 16, lantrix_test::ceiling_bottom + 10, 0,
                              0, 0, -20, 1));
    // The refused launches added nothing.
    EXPECT_EQ(game::get_objects().size(), 2u);
}

TEST_F(missiles, the_launch_move_stops_at_the_first_blocked_axis_and_explode_ends_the_missile)
{
    const ptr<Missile> m = make("dart", wall_left - 20, 100, 2, 0);
    // The horizontal part is tried first; blocked at the wall, the call returns false without
    // applying the 10 downward.
    EXPECT_FALSE(m->init_move(30, 10));
    // Against the wall, and not moved down.
    EXPECT_EQ(std::make_tuple(m->x, m->y), std::make_tuple((wall_left - 4) * 8, 800));
    // A free offset moves the missile and reports true, and the missile stays alive until explode.
    EXPECT_TRUE(m->init_move(-10, 10));
    EXPECT_TRUE(m->alive);
    m->explode();
    EXPECT_FALSE(m->alive);
    EXPECT_TRUE(has_missile_type("dart"));
    EXPECT_FALSE(has_missile_type("comet"));
}

TEST_F(missiles, an_unknown_type_name_raises_and_creates_nothing)
{
    // Construction throws before any object exists, and fire_missile passes the same error on
    // without adding one.
    EXPECT_EQ(lantrix_test::message_of([] { make("comet", 0, 0, 0, 0); }), "Illegal missile name: 'comet'");
    EXPECT_THROW(fire_missile("comet", 0, 0, 0, 0, 0, 0, 0), std::runtime_error);
    EXPECT_TRUE(game::get_objects().empty());
}

TEST_F(missiles, are_not_collidable_and_restricted_to_water_by_their_type)
{
    // Missiles are not collidable and report z 20; only a type such as diver reports being
    // restricted to water.
    EXPECT_FALSE(make("dart", 0, 0, 0, 0)->is_collidable());
    EXPECT_EQ(make("dart", 0, 0, 0, 0)->get_z(), 20);
    EXPECT_FALSE(make("dart", 0, 0, 0, 0)->is_restricted_to_underwater());
    EXPECT_TRUE(make("diver", 0, 0, 0, 0)->is_restricted_to_underwater());
}

// A saved dart of alignment 2, rewritten in the form of an older version.
std::string saved_dart_of_version(int version)
{
    // A dart at pixel (10, 20) with speed (3, -2) and alignment 2, saved in the current layout.
    std::string stream = lantrix_test::saved(make("dart", 10, 20, 3, -2, 2));
    if (version <= 13) {
        // The type's number 0 in place of its name.
        const std::string name("\x04" "dart", 5);
        // The name becomes a single zero byte, which is dart's number in the test data.
        stream.replace(stream.rfind(name), name.size(), std::string(1, '\0'));
    }
    // Streams of version 10 or older end one byte earlier, and the test below expects alignment 0
    // from them.
    if (version <= 10)
        stream.pop_back();
    // Writes the version into byte 15 so that the loader reads the stream in that version's
    // layout.
    stream[15] = static_cast<char>(version);
    return stream;
}

TEST_F(missiles, come_back_from_saved_games_of_every_version)
{
    // Version 20 and 14 keep the name, 13 and 11 hold the number, and 10 is also the shorter
    // stream.
    for (const int version : {20, 14, 13, 11, 10}) {
        const ptr<Missile> m = lantrix_test::loaded<Missile>(saved_dart_of_version(version));
        ASSERT_TRUE(m) << version;
        // Pixel (10, 20) loads back as subpixel (80, 160), and speed (3, -2) loads back as (12,
        // -8).
        EXPECT_EQ(std::make_tuple(m->x, m->y, m->vx, m->vy, m->type, m->alignment),
                  std::make_tuple(80, 160, 12, -8, 0, version <= 10 ? 0 : 2))
            << version;
    }
    const std::string stream = lantrix_test::saved(make("spinner", 10, 20, 3, -2, 1));
    // A spinner that is saved, loaded and saved again gives the same bytes.
    EXPECT_EQ(lantrix_test::saved(lantrix_test::loaded<Missile>(stream)), stream);
}

TEST_F(missiles, a_saved_type_the_data_lacks_is_a_damaged_stream)
{
    std::string by_name = saved_dart_of_version(20);
    // A name the table lacks, in the form that stores the name.
    by_name.replace(by_name.rfind("dart"), 4, "dirt");
    std::string by_number = saved_dart_of_version(13);
    // Writes 40 into the byte before the last of a version 13 stream, giving a saved type number
    // the data lacks.
    by_number[by_number.size() - 2] = 40;
    for (const std::string& stream : {by_name, by_number})
        EXPECT_THROW(lantrix_test::loaded<Missile>(stream), deserializer::error);
}

}
