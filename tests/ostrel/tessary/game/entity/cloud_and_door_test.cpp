/*
 * Tests clouds and doors. A cloud made by create_cloud joins the game's objects, with a width that
 * grows with its size; while alive it hurts what stands in it every 8th step of its middle part.
 * Clouds are drawn as a green box, survive a save and load, and refuse damaged records. A door
 * made by create_door registers its flag but is not added to the objects, and it is drawn with the
 * world frame. A loaded door with a timer stays hidden until the timer runs out, unless it is
 * always shown.
 */
#include "ostrel/tessary/game/entity/cloud.hpp"
#include "ostrel/tessary/game/entity/door.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "support/stream_bytes.hpp"
#include "target_entity.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::target_entity;
using lines = std::vector<std::string>;

// Clears the game's objects before and after each test and resets the world frame, so every cloud
// starts from an empty game.
class clouds : public lantrix_test::effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        game::objects().clear();
    }

    void TearDown() override
    {
        game::objects().clear();
        game::world().frame = 0;
        effects_test::TearDown();
    }

    static ptr<entity> make_cloud(int x, int y, int size)
    {
        // create_cloud adds the cloud to the game, so the newest object is taken as the cloud.
        create_cloud(x, y, size);
        return game::get_objects().back();
    }
};

TEST_F(clouds, hurt_what_stands_in_them_every_8th_step_of_their_middle_and_then_end)
{
    struct row {
        int size;
        int width;
        std::vector<int> hurting;
        int end;
    };
    // Size 0 is 64 wide, hurts only at step 32 and ends at step 64. Size 2 is 96 wide, hurts every
    // 8 steps from 32 to 96 and ends at 128. The width follows 64 + 16 * size.
    for (const row& r : {row{0, 64, {32}, 64}, row{2, 96, {32, 40, 48, 56, 64, 72, 80, 88, 96}, 128}}) {
        game::objects().clear();
        const ptr<entity> cloud = make_cloud(200, 200, r.size);
        EXPECT_EQ(std::make_tuple(cloud->get_width(), cloud->get_height(), cloud->get_z(), cloud->is_collidable()),
                  std::make_tuple(r.width, 64, 32, false));
        EXPECT_EQ(std::make_tuple(cloud->get_left(), cloud->get_top(), cloud->flag_id),
                  std::make_tuple(200 - r.width / 2, 168, -1));
        // Every side alike; one whose box reaches in but whose position lies
        // outside is spared.
        const ptr<target_entity> inside = add_target(200, 200, 2);
        const ptr<target_entity> friend_ = add_target(200 + r.width / 2 - 1, 231, 1);
        const ptr<target_entity> outside = add_target(200 + r.width / 2 + 4, 200, 0);
        std::vector<int> hurting;
        int end = 0;
        // The 200-step cap stops the loop even if the cloud never ends.
        for (int timer = 1; timer <= 200 && cloud->alive; ++timer) {
            const std::size_t before = inside->damage.size();
            cloud->update();
            if (inside->damage.size() > before)
                hurting.push_back(timer);
            if (!cloud->alive)
                end = timer;
        }
        EXPECT_EQ(hurting, r.hurting) << r.size;
        EXPECT_EQ(end, r.end) << r.size;
        EXPECT_EQ(inside->damage, lines(r.hurting.size(), "2 8"));
        EXPECT_EQ(friend_->damage, inside->damage);
        EXPECT_EQ(outside->damage, lines{});
    }
}

TEST_F(clouds, are_drawn_as_a_green_box)
{
    pixory::display the_display;
    the_display.open(lantrix_test::software_settings());
    display::draw_bar(0, 0, 640, 480, lantrix_test::screen_background);
    const ptr<entity> cloud = make_cloud(200, 100, 1);
    // Positions are passed in 1/256 pixels, so the box's own corner is 256 times its pixel corner.
    cloud->draw_subpixel(game::view{0, 0, 0, 0}, 256 * cloud->get_left(), 256 * cloud->get_top());
    // 80 by 64 pixels from (160, 68).
    EXPECT_EQ(lantrix_test::screen_pixel(160, 68), 0x00FF80u);
    // The box's last pixels lie at x 239 and y 131; x 240 and y 132 are one past them.
    EXPECT_EQ(lantrix_test::screen_pixel(239, 131), 0x00FF80u);
    EXPECT_EQ(lantrix_test::screen_pixel(240, 100), lantrix_test::screen_background);
    EXPECT_EQ(lantrix_test::screen_pixel(200, 132), lantrix_test::screen_background);
}

// A cloud's record: the entity part (x 16, y 24, no flag), the timer and
// the size.
std::string cloud_stream(const std::string& timer_and_size)
{
    return bytes("'lantrix_saga' 00 00 00 14 08 'savegame' 01 05 'cloud' 10 18 7F") + bytes(timer_and_size);
}

TEST_F(clouds, come_back_from_a_saved_game_and_refuse_sizes_and_timers_no_cloud_has)
{
    const ptr<entity> cloud = make_cloud(30, 40, 3);
    // Five updates first, so that the saved timer differs from a fresh cloud's.
    for (int i = 0; i < 5; ++i)
        cloud->update();
    const std::string stream = lantrix_test::saved(cloud);
    EXPECT_EQ(lantrix_test::hex(stream.substr(stream.find("cloud") + 5)), "F0 01 C0 02 7F 05 03");
    const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
    ASSERT_TRUE(loaded);
    // Saving the loaded cloud gives the same bytes, so every saved field comes back.
    EXPECT_EQ(lantrix_test::saved(loaded), stream);

    // Size 1024 lives 32832 steps (C0 80 02); a cloud saved in the step it
    // ended comes back and ends at its next update.
    const ptr<entity> spent = lantrix_test::loaded<entity>(cloud_stream("C0 80 02 80 08"));
    ASSERT_TRUE(spent);
    spent->update();
    EXPECT_FALSE(spent->alive);
    // Each damaged tail must make loading throw deserializer::error rather than give a cloud.
    for (const char* damaged : {"00 7F", "00 81 08", "C1 80 02 80 08", "7F 00"})
        EXPECT_THROW(lantrix_test::loaded<entity>(cloud_stream(damaged)), deserializer::error) << damaged;
}

class doors : public lantrix_test::effects_test {
protected:
    void TearDown() override
    {
        game::world().frame = 0;
        effects_test::TearDown();
    }
};

TEST_F(doors, are_made_bound_to_their_flag_and_not_added_to_the_game)
{
    game::objects().clear();
    const ptr<entity> door = create_door(100, 200, 5, 3, false, "north", 7, "key");
    EXPECT_TRUE(game::objects().objects.empty());
    // The door's flag 5 is registered even though the door is not among the objects.
    EXPECT_EQ(lantrix_test::level_flags(), std::set<int>{5});
    EXPECT_EQ(std::make_tuple(door->get_width(), door->get_height(), door->get_z(), door->get_left(),
                              door->get_top(), door->is_collidable(), door->interact()),
              std::make_tuple(32, 64, 0, 84, 168, true, false));
    // The frame set here, 12, shows up in the expected draw line.
    game::world().frame = 12;
    lantrix_test::add_sprite_sets({"door"});
    const lantrix_test::sprite_screen screen;
    EXPECT_TRUE(lantrix_test::draws_as([&] { door->draw_subpixel(game::view{0, 0, 4, 0}, 256, 512); },
                                       {"draw_subpixel_bitmap door:3 4 256 512 12 0 255"}));
}

// A door's record: the entity part (x 16, y 24, flag 2), tile 3 of "door",
// whether always shown, "hi", 7, "", and a timer of 10.
std::string door_stream(const std::string& always_shown)
{
    return bytes("'lantrix_saga' 00 00 00 14 08 'savegame' 01 04 'door' 10 18 02 04 'door' 03") + bytes(always_shown)
           + bytes("02 'hi' 07 00 0A");
}

TEST_F(doors, loaded_with_a_timer_hide_until_it_has_run_out_unless_always_shown)
{
    lantrix_test::add_sprite_sets({"door"});
    const lantrix_test::sprite_screen screen;
    // What drawing nothing produces, so a door's draw can be told apart from no draw.
    const lantrix_test::screen_rows nothing = lantrix_test::drawn_by([] {});
    for (const char* always_shown : {"00", "01"}) {
        const std::string stream = door_stream(always_shown);
        const ptr<entity> door = lantrix_test::loaded<entity>(stream);
        ASSERT_TRUE(door);
        // The flag belongs to the saved game: loading sets nothing.
        EXPECT_TRUE(lantrix_test::level_flags().empty());
        EXPECT_EQ(lantrix_test::saved(door), stream);
        std::vector<int> drawn_after;
        // Each draw is tried before the update: with a timer of 10, the door first shows after 10
        // updates, while an always-shown door shows from the start.
        for (int updates = 0; updates <= 12; ++updates) {
            if (lantrix_test::drawn_by([&] { door->draw_subpixel(game::view{0, 0, 0, 0}, 0, 0); }) != nothing)
                drawn_after.push_back(updates);
            door->update();
        }
        const std::vector<int> from_10 = {10, 11, 12};
        const std::vector<int> always = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        EXPECT_EQ(drawn_after, std::string(always_shown) == "01" ? always : from_10) << always_shown;
    }
}

TEST_F(doors, made_in_play_save_their_texts_and_number_and_load_them_back)
{
    // A flag of -1 registers none, and the negative number -4 is saved as given.
    const ptr<entity> door = create_door(2, 3, -1, 9, true, "first", -4, "second");
    const std::string stream = lantrix_test::saved(door);
    EXPECT_EQ(lantrix_test::hex(stream.substr(stream.find("door") + 4)),
              lantrix_test::hex(bytes("10 18 7F 04 'door' 09 01 05 'first' 7C 06 'second' 00")));
    const ptr<entity> loaded = lantrix_test::loaded<entity>(stream);
    ASSERT_TRUE(loaded);
    // Loading and saving again gives back the same bytes.
    EXPECT_EQ(lantrix_test::saved(loaded), stream);
}

}
