/*
 * Tests light and fire beams: their bands, how they grow to a wall or the floor, how long they
 * live, when they throw sparks and hurt what they touch, how they are drawn in 16 pixel pieces,
 * and how they save and load. The beams fixture lays a floor under the left half of the map.
 * launch fires a beam through launch_beam and takes it from the end of the game's objects. The
 * stepping helpers set the game's frame to the beam's age plus an offset before each update, which
 * moves every eighth frame to chosen ages, and stop after 100 steps if a beam never ends. Type 0
 * is a light beam and type 1 a fire beam; directions 0, 2, 4 and 6 run up, right, down and left.
 */
#include "ostrel/tessary/game/entity/light_beam.hpp"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/missile_type.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "target_entity.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;
using box = std::tuple<int, int, int, int>;

// A floor whose top is at y 320 from x 0 to 320, and a wall filling column
// 15 from x 480; nothing stops a beam at the map's other edges.
constexpr int floor_top = 320;

class beams : public lantrix_test::floored_effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        std::map<int, int> bounds;
        // Only columns 0 to 9 are blocked, so a beam going down at x 400 finds no floor.
        for (int column = 0; column < 10; ++column)
            bounds[column + 20 * 10] = lantrix_test::block;
        enter_with_floors(bounds);
    }

    static ptr<entity> launch(int x, int y, int type, int dir)
    {
        launch_beam(x, y, type, dir);
        return game::objects().objects.back();
    }

    static box box_of(const entity& e)
    {
        return box(e.get_left(), e.get_top(), e.get_width(), e.get_height());
    }

    // Steps the beam with the game's frame at its age plus `offset` until
    // it ends; the ages at which it threw sparks.
    static std::vector<int> spark_ages(entity& beam, int offset)
    {
        std::vector<int> ages;
        for (int age = 1; beam.alive && age < 100; ++age) {
            game::world().frame = age + offset;
            // A spark is a new object, so a change in the object count after update marks the ages
            // that threw one.
            const std::size_t before = game::objects().objects.size();
            beam.update();
            if (game::objects().objects.size() != before)
                ages.push_back(age);
        }
        return ages;
    }

    // The same for the hurts that a target in its way took.
    std::vector<int> hurt_ages(entity& beam, int offset, const std::string& hurt)
    {
        // The target stands on the beam's own pixel position with alignment 2, so it lies inside
        // the band for the beam's whole life.
        const ptr<lantrix_test::target_entity> target = add_target(beam.get_pixel_x(), beam.get_pixel_y(), 2);
        std::vector<int> ages;
        for (int age = 1; beam.alive && age < 100; ++age) {
            game::world().frame = age + offset;
            beam.update();
            if (!target->damage.empty())
                ages.push_back(age);
            for (const std::string& d : target->damage)
                EXPECT_EQ(d, hurt);
            // Clearing after each step makes each entry one step's hurts, and every recorded hurt
            // must match `hurt`.
            target->damage.clear();
        }
        return ages;
    }

    static int steps_lived(entity& beam)
    {
        int steps = 0;
        while (beam.alive && steps < 100) {
            // The update that ends the beam is counted too, so a light beam's 64 includes it.
            beam.update();
            ++steps;
        }
        return steps;
    }
};

TEST_F(beams, are_bands_16_thick_reaching_their_length_from_the_origin)
{
    struct row {
        int dir;
        box launched;
        box grown;
    };
    // From (200, 200) in open space, then one step later 48 long.
    for (const row& r : {row{2, box(200, 192, 16, 16), box(200, 192, 48, 16)},
                         row{6, box(184, 192, 16, 16), box(152, 192, 48, 16)},
                         row{4, box(192, 200, 16, 16), box(192, 200, 16, 48)},
                         row{0, box(192, 184, 16, 16), box(192, 152, 16, 48)}}) {
        // Going right from (200, 200), the band spans x 200 to 216 and y 192 to 208, centred
        // across its axis. One step adds 32, giving 48. Going left, the right end stays at 200
        // while the left goes from 184 to 152.
        const ptr<entity> beam = launch(200, 200, 0, r.dir);
        EXPECT_EQ(box_of(*beam), r.launched) << r.dir;
        beam->update();
        EXPECT_EQ(box_of(*beam), r.grown) << r.dir;
        // There is no flag, z is 21, and the beam is not collidable; it hurts targets from its own
        // update, as hurt_ages shows.
        EXPECT_EQ(std::make_tuple(beam->flag_id, beam->get_z(), beam->is_collidable()), std::make_tuple(-1, 21, false));
    }
}

TEST_F(beams, grow_32_pixels_a_step_until_their_end_touches_a_wall)
{
    // From wall_left - 100 the width runs 16 + 32 = 48, then 80, then stops at 100, where the end
    // meets the wall at x 480, and stays there.
    const ptr<entity> beam = launch(lantrix_test::wall_left - 100, 200, 0, 2);
    std::vector<int> widths;
    for (int i = 0; i < 5; ++i) {
        beam->update();
        widths.push_back(beam->get_width());
    }
    EXPECT_EQ(widths, (std::vector<int>{48, 80, 100, 100, 100}));
}

TEST_F(beams, light_beams_live_64_steps_and_fire_beams_32)
{
    EXPECT_EQ(steps_lived(*launch(200, 200, 0, 2)), 64);
    EXPECT_EQ(steps_lived(*launch(200, 200, 1, 2)), 32);
}

TEST_F(beams, a_downward_light_beam_standing_on_the_floor_throws_sparks_every_8th_frame_after_age_16)
{
    // The band starts 16 long and gains 32, so from 20 pixels above the floor it reaches the floor
    // in its first step.
    const ptr<entity> beam = launch(200, floor_top - 20, 0, 4);
    // Offset 7 puts frame 24 at age 17, and each 8th frame from there throws a spark up to age 57.
    // Age 9, at frame 16, is too young, and age 65 would outlive the beam.
    EXPECT_EQ(spark_ages(*beam, 7), (std::vector<int>{17, 25, 33, 41, 49, 57}));
    const std::vector<Missile*> sparks = [] {
        std::vector<Missile*> found;
        for (const ptr<entity>& e : game::objects().objects)
            if (Missile* m = dynamic_cast<Missile*>(e.get()))
                found.push_back(m);
        return found;
    }();
    ASSERT_EQ(sparks.size(), 6u);
    for (const Missile* spark : sparks) {
        // From the row below the beam's end, up and to either side.
        EXPECT_EQ(std::make_tuple(spark->get_pixel_x(), spark->get_pixel_y(), spark->vy, spark->alignment),
                  std::make_tuple(200, floor_top, -24, 0));
        // vx differs between sparks, so only its range and its step of 4 are checked.
        EXPECT_TRUE(spark->vx >= -24 && spark->vx <= 24 && spark->vx % 4 == 0) << spark->vx;
        EXPECT_EQ(spark->type, missile_data().find("LIGHT_SPARK"));
    }
    // With offset 1 the first eighth frame past age 16 is frame 24, at age 23.
    EXPECT_EQ(spark_ages(*launch(200, floor_top - 20, 0, 4), 1), (std::vector<int>{23, 31, 39, 47, 55, 63}));
}

TEST_F(beams, growing_upward_sideways_and_fire_beams_throw_no_sparks)
{
    // Down past the map's edge, up, into the wall, and a fire beam on the
    // floor.
    for (const auto& [x, y, type, dir] : std::vector<std::tuple<int, int, int, int>>{
             {400, 300, 0, 4}, {200, 300, 0, 0}, {400, 200, 0, 2}, {200, floor_top - 20, 1, 4}}) {
        game::objects().objects.clear();
        EXPECT_TRUE(spark_ages(*launch(x, y, type, dir), 0).empty()) << dir;
    }
}

TEST_F(beams, hurt_what_they_touch_every_8th_frame_after_their_first_steps)
{
    // Light beams hurt on the same ages as their sparks. Fire beams start earlier: age 9 at frame
    // 16 with offset 7 and age 15 at frame 16 with offset 1, while age 7 at frame 8 is passed
    // over. A fire beam's 32 steps end the lists at 25 and 31.
    EXPECT_EQ(hurt_ages(*launch(200, 200, 0, 2), 7, "10 2"), (std::vector<int>{17, 25, 33, 41, 49, 57}));
    EXPECT_EQ(hurt_ages(*launch(200, 200, 0, 2), 1, "10 2"), (std::vector<int>{23, 31, 39, 47, 55, 63}));
    EXPECT_EQ(hurt_ages(*launch(200, 200, 1, 6), 7, "8 6"), (std::vector<int>{9, 17, 25}));
    EXPECT_EQ(hurt_ages(*launch(200, 200, 1, 6), 1, "8 6"), (std::vector<int>{15, 23, 31}));
}

TEST_F(beams, are_drawn_in_pieces_of_16_the_last_flush_with_their_end)
{
    struct row {
        int x, y, type, dir;
        lines calls;
    };
    // Grown against the wall or the floor to 40 or 48 pixels, then drawn at
    // (1000, 2000) after one step.
    const int wall = lantrix_test::wall_left;
    lantrix_test::add_sprite_sets({"light_beam", "fire_beam"});
    const lantrix_test::sprite_screen screen;
    for (const row& r : {row{wall - 40, 100, 0, 2,
                             {"draw_subpixel_bitmap light_beam:0 0 1000 2000 1 0 255",
                              "draw_subpixel_bitmap light_beam:0 0 5096 2000 1 0 255",
                              "draw_subpixel_bitmap light_beam:0 0 7144 2000 1 0 255"}},
                         row{wall - 48, 100, 1, 2,
                             {"draw_subpixel_bitmap fire_beam:0 0 1000 2000 1 0 255",
                              "draw_subpixel_bitmap fire_beam:0 0 5096 2000 1 0 255",
                              "draw_subpixel_bitmap fire_beam:0 0 9192 2000 1 0 255"}},
                         row{100, floor_top - 40, 0, 4,
                             {"draw_subpixel_bitmap light_beam:1 0 1000 2000 1 0 255",
                              "draw_subpixel_bitmap light_beam:1 0 1000 6096 1 0 255",
                              "draw_subpixel_bitmap light_beam:1 0 1000 8144 1 0 255"}},
                         row{100, floor_top - 16, 1, 4, {"draw_subpixel_bitmap fire_beam:1 0 1000 2000 1 0 255"}}}) {
        // After one step a light beam from wall - 40 is 40 long. Its pieces start at 0, 16 and 24
        // pixels, which are 1000, 5096 and 7144 in 1/256 pixel, so the last ends at 40 and
        // overlaps the second. A 48 beam needs no overlap (0, 16, 32), and a 16 beam is one piece.
        // Picture 0 is used across and picture 1 downward.
        const ptr<entity> beam = launch(r.x, r.y, r.type, r.dir);
        beam->update();
        EXPECT_TRUE(lantrix_test::draws_as([&] { beam->draw_subpixel(game::view{0, 0, 0, 0}, 1000, 2000); }, r.calls))
            << r.x << " " << r.dir;
    }
}

TEST_F(beams, come_back_from_saved_games_with_their_axis_from_their_direction)
{
    for (const auto& [dir, grown] : std::vector<std::pair<int, box>>{{4, box(192, 200, 16, 48)},
                                                                    {6, box(152, 192, 48, 16)}}) {
        const ptr<entity> beam = launch(200, 200, 0, dir);
        beam->update();
        const std::string stream = lantrix_test::saved(beam);
        const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
        ASSERT_TRUE(loaded) << dir;
        // The reloaded box must match the grown one, downward for dir 4 and leftward for dir 6,
        // and resaving must give the same bytes.
        EXPECT_EQ(box_of(*loaded), grown) << dir;
        EXPECT_EQ(lantrix_test::saved(loaded), stream) << dir;
    }
}

TEST_F(beams, a_saved_beam_of_another_type_direction_or_a_length_it_cannot_have_is_damaged)
{
    // A fire beam after one step: type 1, dir 2, age 1, length 48.
    const ptr<entity> beam = launch(200, 200, 1, 2);
    beam->update();
    const std::string stream = lantrix_test::saved(beam);
    // The record ends with type, dir, age and length, one byte each; the assertion pins them so
    // `with` can change one by its distance from the end.
    ASSERT_EQ(stream.substr(stream.size() - 4), std::string("\x01\x02\x01\x30"));
    const auto with = [&](int from_end, char byte) {
        std::string changed = stream;
        changed[changed.size() - from_end] = byte;
        return changed;
    };
    // Each variant puts one field out of reach for this beam: type 2, dir 3 or 8, a length of 49
    // (more than the 48 a beam reaches in one step) or 15 (under the starting 16), or age 33, past
    // a fire beam's 32 steps. The 0x7F variants are refused too.
    for (const std::string& damaged : {with(4, 2), with(4, 0x7F), with(3, 3), with(3, 8), with(1, 0x31),
                                       with(1, 15), with(2, 33), with(2, 0x7F)})
        EXPECT_THROW(lantrix_test::loaded<entity>(damaged), deserializer::error);
    // Saved in the step it ended, it ends at its next step.
    const ptr<entity> ending = lantrix_test::loaded<entity>(with(2, 32));
    ASSERT_TRUE(ending);
    ending->update();
    EXPECT_FALSE(ending->alive);
}

}
