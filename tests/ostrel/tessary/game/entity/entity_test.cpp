/*
 * Exercises the entity base class through box_entity, a test subclass whose position, box and
 * drawing are all set or recorded by the test itself. Positions are stored in eighths of a pixel,
 * and the screen and draw positions come out in 256ths of a pixel, interpolated between the
 * previous and current position by the view's fraction. An entity built with a flag id binds a
 * level flag, which script reads and writes, die and deactivate touch in different ways. The last
 * tests use a fixture that keeps one open speech bubble, so that speak's replacement, keeping or
 * closing of balloons can be seen by comparing saved streams.
 */
#include "ostrel/tessary/game/entity/entity.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/showcase_scene.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/game/entity/box_entity.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/kept_world.hpp"
#include "support/stream_bytes.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::box_entity;
using lantrix_test::bytes;
using lantrix_test::hex;

// Gives box_entity the class name "box_entity" for serialization; the save test expects that name
// in the stream right after the object marker.
const serializable_class<box_entity> box_entity_class("box_entity");

// Only the interpolation fraction is set; it runs in 256ths of a step, 0 meaning the previous
// position and 256 the current one, as the moving-entity rows show.
game::view view_at(int fraction)
{
    return game::view{0, 0, 0, fraction};
}

// Runs a script method by identifier number; reads of script attributes such as x or left also go
// through here.
value call(entity& e, int id, std::vector<value> args = {})
{
    return e.call_method(identifier(id), args);
}

// Pixel 10, 20 becomes 80, 160 in eighths, and the previous position starts equal to it; a flag id
// of -1 binds nothing, so no level flag is set.
TEST(entity, construction_stores_pixels_times_eight_and_binds_no_flag_without_an_id)
{
    lantrix_test::kept_world kept;
    box_entity e(10, 20, -1);
    EXPECT_EQ(e.x, 80);
    EXPECT_EQ(e.y, 160);
    EXPECT_EQ(e.prev_x, 80);
    EXPECT_EQ(e.prev_y, 160);
    EXPECT_EQ(e.flag_id, -1);
    EXPECT_TRUE(e.alive);
    EXPECT_TRUE(lantrix_test::level_flags().empty());
}

TEST(entity, construction_with_a_flag_id_sets_that_level_flag)
{
    lantrix_test::kept_world kept;
    game::world().level_name = "keep/hall";
    box_entity e(10, 20, 5);
    // The flag is filed under the current level name, so flag 5 lands in the set for "keep/hall".
    EXPECT_EQ(game::world().level_flags, (std::map<std::string, std::set<int>>{{"keep/hall", {5}}}));
}

TEST(entity, defaults_of_the_virtual_operations)
{
    // Only drawing and width are overridden, so every other value below is a base default; width
    // 33 gives an x offset of 16 and width -33 gives -16, so the half is taken with truncation
    // toward zero.
    struct plain : entity {
        plain() : entity(0, 0, -1) {}
        void draw_subpixel(const game::view&, int, int) const override {}
        int get_width() const override { return width; }
        int width = 33;
    } e;
    EXPECT_EQ(e.get_x_offset(), 16);
    EXPECT_EQ(e.get_y_offset(), 16);
    EXPECT_EQ(e.get_vis_width(), 33);
    EXPECT_EQ(e.get_vis_height(), 32);
    EXPECT_EQ(e.get_vis_x_offset(), 16);
    EXPECT_EQ(e.get_z(), 16);
    EXPECT_EQ(e.get_corner_cutoff(), 0);
    EXPECT_TRUE(e.can_leave());
    EXPECT_TRUE(e.is_collidable());
    EXPECT_FALSE(e.is_wall());
    EXPECT_FALSE(e.ignores_obstacles());
    EXPECT_FALSE(e.is_always_active());
    EXPECT_FALSE(e.interact());
    EXPECT_FALSE(e.blocks_missile(3));
    EXPECT_FALSE(e.get_music());
    EXPECT_EQ(e.get_alignment(), 0);
    e.width = -33;
    EXPECT_EQ(e.get_x_offset(), -16);
}

TEST(entity, anchor_pixels_round_down_and_tiles_truncate_toward_zero)
{
    struct row {
        int pixel;
        int tile;
    };
    // Tiles are the pixel divided by 32 with truncation toward zero: -63 and -32 give -1, while
    // -31 gives 0.
    for (row r : {row{-63, -1}, row{-32, -1}, row{-31, 0}, row{0, 0}, row{31, 0}, row{32, 1}, row{63, 1}}) {
        box_entity e(r.pixel, r.pixel);
        EXPECT_EQ(e.get_tile_x(), r.tile) << r.pixel;
        EXPECT_EQ(e.get_tile_y(), r.tile) << r.pixel;
    }
    box_entity e(0, 0);
    // Pixels come from eighths by rounding down, unlike tiles: -1 and -8 give pixel -1, -9 gives
    // -2, 15 gives 1 and 16 gives 2.
    for (int sub : {-1, -8, -9, 15, 16}) {
        e.x = sub;
        EXPECT_EQ(call(e, id_x).to_int(), sub >= 0 ? sub / 8 : -((-sub + 7) / 8)) << sub;
    }
    // Subpixel -1 is pixel -1, whose tile truncates to 0, so both roundings apply in turn.
    e.x = -1;
    EXPECT_EQ(e.get_tile_x(), 0);
}

TEST(entity, a_still_entity_is_drawn_on_its_nearest_pixel)
{
    struct row {
        int x;
        int screen;
    };
    box_entity e(0, 0);
    // Still positions round to the nearest pixel with halves going up, times 256: 12 eighths is
    // 1.5 pixels and gives 512, -4 is -0.5 and gives 0, -5 is -0.625 and gives -256.
    for (row r : {row{12, 512}, row{11, 256}, row{3, 0}, row{-4, 0}, row{-5, -256}}) {
        e.x = e.prev_x = r.x;
        EXPECT_EQ(e.get_screen_x(view_at(100)), r.screen) << r.x;
        // The fraction is not consulted at all.
        EXPECT_EQ(e.get_screen_x(view_at(257)), r.screen) << r.x;
        e.y = e.prev_y = r.x;
        EXPECT_EQ(e.get_screen_y(view_at(0)), r.screen) << r.x;
    }
}

TEST(entity, a_moving_entity_is_drawn_between_its_two_positions)
{
    struct row {
        int from, to, fraction, screen;
    };
    box_entity e(0, 0);
    // The screen value is prev plus (x - prev) times fraction over 256, scaled by 32 and rounded
    // to nearest with halves up: from 1 to 0 at fraction 4 is 252/256 of an eighth, 31.5, giving
    // 32; at fraction 5 it is 31.375, giving 31.
    for (row r : {row{0, 8, 0, 0}, row{0, 8, 128, 128}, row{0, 8, 256, 256}, row{8, 0, 0, 256},
                  row{8, 0, 128, 128}, row{8, 0, 256, 0}, row{0, 1, 4, 1}, row{0, 1, 3, 0}, row{1, 0, 4, 32},
                  row{1, 0, 5, 31}, row{0, -1, 4, 0}, row{0, -1, 5, -1}}) {
        e.prev_x = r.from;
        e.x = r.to;
        EXPECT_EQ(e.get_screen_x(view_at(r.fraction)), r.screen) << r.from << " " << r.to << " " << r.fraction;
        e.prev_y = r.from;
        e.y = r.to;
        EXPECT_EQ(e.get_screen_y(view_at(r.fraction)), r.screen);
    }
}

TEST(entity, positions_near_the_ends_of_the_int_range_interpolate_without_overflow)
{
    box_entity e(0, 0);
    // The difference between these two positions is 2^31, beyond int, yet the halfway point still
    // comes out as 0.
    e.prev_x = -(1 << 30);
    e.x = (1 << 30);
    EXPECT_EQ(e.get_screen_x(view_at(128)), 0);
}

TEST(entity_death, a_fraction_outside_the_step_aborts_for_a_moving_entity)
{
    box_entity e(0, 0);
    e.x = 8;
    // The fraction is checked only when the entity moved; the still-entity test shows it is
    // ignored otherwise.
    EXPECT_DEATH(e.get_screen_x(view_at(257)), "failed assertion `f >= 0 && f <= 256'");
    EXPECT_DEATH(e.get_screen_x(view_at(-1)), "failed assertion `f >= 0 && f <= 256'");
}

TEST(entity, set_x_and_the_x_attribute_move_without_touching_the_previous_position)
{
    box_entity e(1, 1);
    // set_x and the x attribute take pixels (5 becomes 40, 7 becomes 56) and leave prev_x at 8;
    // only preupdate copies the current position into the previous one.
    e.set_x(5);
    EXPECT_EQ(e.x, 40);
    e.set_attribute(identifier(id_x), 7);
    e.set_attribute(identifier(id_y), -2);
    EXPECT_EQ(e.x, 56);
    EXPECT_EQ(e.y, -16);
    EXPECT_EQ(e.prev_x, 8);
    EXPECT_EQ(e.prev_y, 8);
    e.preupdate();
    EXPECT_EQ(e.prev_x, 56);
    EXPECT_EQ(e.prev_y, -16);
}

TEST(entity, script_reads_the_box_and_the_bound_flag)
{
    lantrix_test::kept_world kept;
    box_entity e(100, 50, 3);
    e.width = 20;
    e.height = 10;
    // 807 eighths rounds down to pixel 100; the box is centred on the anchor, so width 20 gives
    // left 90 and right 110, height 10 gives top 45 and bottom 55.
    e.x = 100 * 8 + 7;
    struct row {
        int id;
        int result;
    };
    for (row r : {row{id_x, 100}, row{id_y, 50}, row{id_left, 90}, row{id_top, 45}, row{id_right, 110},
                  row{id_bottom, 55}, row{id_flag_id, 3}, row{id_flag, 1}, row{id_alignment, 0}})
        EXPECT_EQ(call(e, r.id).to_int(), r.result) << r.id;
    EXPECT_EQ(call(e, id_class_name, {1, 2}).to_string(), "");
    EXPECT_FALSE(call(e, id_class_name).is_int());
    // With the set emptied the flag reads 0, so each read looks the flag up in the level flags
    // rather than keeping a copy.
    lantrix_test::level_flags().clear();
    EXPECT_EQ(call(e, id_flag).to_int(), 0);
    // Without an id no flag is read, not even one numbered -1.
    e.flag_id = -1;
    lantrix_test::level_flags().insert(-1);
    EXPECT_EQ(call(e, id_flag).to_int(), 0);
}

TEST(entity, die_keeps_the_level_flag_and_deactivate_clears_it)
{
    lantrix_test::kept_world kept;
    box_entity dying(0, 0, 4);
    // die marks the entity dead but leaves flag 4 set, while deactivate below also removes it; an
    // entity with no id leaves even a flag numbered -1 alone.
    EXPECT_EQ(call(dying, id_die).to_int(), 0);
    EXPECT_FALSE(dying.alive);
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{4});

    box_entity leaving(0, 0, 4);
    EXPECT_EQ(call(leaving, id_deactivate).to_int(), 0);
    EXPECT_FALSE(leaving.alive);
    EXPECT_TRUE(lantrix_test::level_flags().empty());

    lantrix_test::level_flags() = {-1};
    box_entity unbound(0, 0, -1);
    unbound.deactivate();
    EXPECT_FALSE(unbound.alive);
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{-1});
}

TEST(entity, script_writes_of_the_flag)
{
    lantrix_test::kept_world kept;
    box_entity e(0, 0, -1);
    // With no flag id a flag write does nothing.
    e.set_attribute(identifier(id_flag), 1);
    EXPECT_TRUE(lantrix_test::level_flags().empty());

    // Each new flag id sets its flag at once and the old one stays set, so 2 and 7 are both
    // present.
    e.set_attribute(identifier(id_flag_id), 2);
    e.set_attribute(identifier(id_flag_id), 7);
    EXPECT_EQ(e.flag_id, 7);
    EXPECT_EQ(lantrix_test::level_flags(), (std::set<int>{2, 7}));

    // Writes affect only the bound flag 7; any non-int value counts as true and sets it again.
    e.set_attribute(identifier(id_flag), 0);
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{2});
    e.set_attribute(identifier(id_flag), value("an object is true"));
    EXPECT_EQ(lantrix_test::level_flags(), (std::set<int>{2, 7}));
    e.set_flag(false);
    EXPECT_FALSE(e.get_flag());
}

TEST(entity, unknown_names_and_bad_values_raise_script_errors_and_change_nothing)
{
    box_entity e(3, 4);
    EXPECT_THROW(call(e, id_dx), scripting_error);
    try {
        // The message names the method that was not found before naming the object.
        call(e, id_speed);
    } catch (const scripting_error& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("Cannot call method: speed on "));
    }
    EXPECT_THROW(e.set_attribute(identifier(id_dx), 1), scripting_error);
    // A text value for x is rejected and x keeps 24, the eighths of pixel 3.
    EXPECT_THROW(e.set_attribute(identifier(id_x), value("text")), scripting_error);
    EXPECT_EQ(e.x, 24);
}

TEST(entity, drawing_places_the_visual_box_at_the_interpolated_anchor)
{
    box_entity e(10, 20);
    e.vis_x_offset = 3;
    e.vis_y_offset = -2;
    e.prev_x = 0;
    // The draw position is the interpolated anchor pixel minus the visual offsets, in 256ths: x 40
    // eighths is pixel 5, less 3; y pixel 20 less -2 is 22.
    e.draw_subpixel_interpolated(view_at(128));
    // x halfway from 0 to pixel 10; y still at pixel 20.
    EXPECT_EQ(e.drawn_at, (std::vector<box_entity::position>{{5 * 256 - 3 * 256, 22 * 256}}));
}

TEST(entity, an_error_while_drawing_is_logged_and_goes_no_further)
{
    box_entity e(0, 0);
    e.throws_when_drawn = true;
    testing::internal::CaptureStderr();
    // The exception is caught inside the call and written to stderr with the class name and the
    // method.
    EXPECT_NO_THROW(e.draw_subpixel_interpolated(view_at(0)));
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, testing::StartsWith("Exception in "));
    EXPECT_THAT(logged, testing::HasSubstr("box_entity"));
    EXPECT_THAT(logged, testing::EndsWith("::draw_subpixel...\n"));
}

TEST(entity, play_sound_plays_from_the_anchor_pixel)
{
    lantrix_test::kept_world kept;
    lantrix_test::played_sounds sounds;
    // 300 pixels left of the left ear, where one pixel changes the volume.
    game::world().view_x = 299;
    game::world().view_y = -238;
    box_entity e(0, 0);
    // -3 eighths rounds down to pixel -1 and 17 to pixel 2; the check against pixel 0 shows the
    // rounding direction changes what is played.
    e.x = -3;
    e.y = 17;
    e.play_sound(get_sound("open"), 200);
    EXPECT_EQ(sounds.take(), std::vector<std::string>{sounds.at("open", -1, 2, 200)});
    EXPECT_NE(sounds.at("open", -1, 2, 200), sounds.at("open", 0, 2, 200));
}

TEST(entity, saves_its_position_and_flag_id_and_loads_them_alive_and_still)
{
    lantrix_test::kept_world kept;
    ptr<entity> saved(new box_entity(2, 3, 9));
    // The saved object has an odd previous position and is dead, so the load can be seen to reset
    // both.
    saved->x = -1;
    saved->prev_x = 100;
    saved->alive = false;
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << saved;
    }
    const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");
    ASSERT_EQ(stream.substr(0, header.size()), header);
    // A first mention: the object itself, its class id, then x, y, flag id.
    EXPECT_THAT(hex(stream.substr(header.size())), testing::EndsWith(hex(bytes("0A 'box_entity' 7F 18 09"))));

    // The flag was set by construction; clearing it before loading shows the loader does not set
    // flag 9 again.
    lantrix_test::level_flags().clear();
    deserializer d(stream, "savegame");
    ptr<entity> loaded;
    d >> loaded;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, -1);
    // y 24 is pixel 3 in eighths; after loading the previous position equals the current one and
    // the entity is alive.
    EXPECT_EQ(loaded->y, 24);
    EXPECT_EQ(loaded->prev_x, -1);
    EXPECT_EQ(loaded->prev_y, 24);
    EXPECT_EQ(loaded->flag_id, 9);
    EXPECT_TRUE(loaded->alive);
    // A loaded object finds its flag in the loaded level flags.
    EXPECT_TRUE(lantrix_test::level_flags().empty());
}

TEST(entity, a_truncated_stream_makes_no_entity)
{
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << ptr<entity>(new box_entity(200, 300, -1));
    }
    const std::size_t header_size = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'").size();
    // Every cut from the end of the header up to one byte short must throw and leave the pointer
    // empty, so no half-read entity escapes.
    for (std::size_t n = header_size; n < stream.size(); ++n) {
        std::string cut = stream.substr(0, n);
        deserializer d(cut, "savegame");
        ptr<entity> loaded;
        EXPECT_THROW(d >> loaded, deserializer::error) << n;
        EXPECT_FALSE(loaded);
    }
}

typedef std::vector<boost::shared_ptr<speech_bubble>> bubbles;

// The balloons as a saved game holds them: every field in order.
std::string saved(const bubbles& list)
{
    // Comparing whole saved streams compares every field of every balloon, in order.
    std::string stream;
    serializer s(stream, "savegame");
    s << list;
    return hex(stream);
}

// The fixed 0, 0 and false must match what speak produces, since the saved-stream comparisons
// include every field.
boost::shared_ptr<speech_bubble> bubble(ptr<entity> speaker, const std::string& text, int colour,
                                        ptr<entity> target, int code, const std::vector<std::string>& choices)
{
    return boost::shared_ptr<speech_bubble>(
        new speech_bubble(speaker, 0, 0, text, colour, false, target, code, choices));
}

// Balloons lay their texts out in the game's fonts, which SDL's owner
// keeps.
class speak : public testing::Test {
protected:
    static void SetUpTestSuite() { lantrix_test::add_showcase_fonts(); }
    void SetUp() override
    {
        // Each test starts with one open balloon from the listener, so replacement or survival of
        // open balloons shows in the stream.
        game::objects().speech_bubbles = {bubble(listener, "old", 1, nullptr, 0, {})};
    }
    // Cleared so that no balloon carries into the next test.
    void TearDown() override { game::objects().speech_bubbles.clear(); }

    sdl_system sdl;

    ptr<entity> speaker{new box_entity(1, 2)};
    ptr<entity> listener{new box_entity(3, 4)};
};

TEST_F(speak, opens_one_balloon_with_target_code_and_answers_in_place_of_the_open_ones)
{
    // The arguments are text, colour, target, code and then the answer choices; the int 2 becomes
    // the choice "2", and the old balloon is replaced.
    EXPECT_EQ(call(*speaker, id_speak, {"Hello", 0xFF00FF, listener, 7, "Yes", 2}).to_int(), 0);
    EXPECT_EQ(saved(game::objects().speech_bubbles),
              saved({bubble(speaker, "Hello", 0xFF00FF, listener, 7, {"Yes", "2"})}));
}

TEST_F(speak, without_a_fourth_argument_there_is_no_target_and_code_zero)
{
    call(*speaker, id_speak, {"Hi", 5, listener});
    EXPECT_EQ(saved(game::objects().speech_bubbles), saved({bubble(speaker, "Hi", 5, nullptr, 0, {})}));
}

TEST_F(speak, a_target_that_is_no_entity_gives_none)
{
    // A list object and an int are both not entities, so the target is dropped while code 3 is
    // kept.
    for (value target : {value(ptr<object>(new list_object({}))), value(12)}) {
        call(*speaker, id_speak, {"Hi", 5, target, 3});
        EXPECT_EQ(saved(game::objects().speech_bubbles), saved({bubble(speaker, "Hi", 5, nullptr, 3, {})}));
    }
}

TEST_F(speak, with_fewer_than_two_arguments_it_only_closes_the_open_balloons)
{
    call(*speaker, id_speak, {"Hi"});
    EXPECT_TRUE(game::objects().speech_bubbles.empty());
    game::objects().speech_bubbles = {bubble(listener, "old", 1, nullptr, 0, {})};
    call(*speaker, id_speak);
    EXPECT_TRUE(game::objects().speech_bubbles.empty());
}

TEST_F(speak, a_bad_colour_or_code_is_a_script_error_that_leaves_the_open_balloons)
{
    const std::string before = saved(game::objects().speech_bubbles);
    // The bad types are rejected before the open balloons are closed, so the "old" balloon
    // survives both calls.
    EXPECT_THROW(call(*speaker, id_speak, {"Hi", "red"}), scripting_error);
    EXPECT_THROW(call(*speaker, id_speak, {"Hi", 1, listener, "code"}), scripting_error);
    EXPECT_EQ(saved(game::objects().speech_bubbles), before);
}

TEST(entity_death, play_sound_without_a_sound_aborts)
{
    box_entity e(0, 0);
    // play_sound asserts that the sound is present.
    EXPECT_DEATH(e.play_sound(nullptr, 10), "failed assertion `!!sound'");
}

}
