/*
 * Tests game::update, one step of the game. It covers update order and deactivation outside the
 * outer active zone, and level switches with the auto-saves around them. It also covers the bounds
 * on runaway switches and additions, errors from objects and door sounds, overlay countdowns,
 * deferred snapshots and view interpolation. The game_step fixture puts a game in the hall at life
 * 10 with a snapshot, and its `add` registers things that record their update order. deaf_audio
 * makes every sound throw, and saved_level reads a save back to learn which level it holds.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_thing_fixtures.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_interaction.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/game_state_stream.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/game/savegame_file.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::game_thing;
using lantrix_test::make_thing;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;
namespace state = game::detail;

// The fixture sets this as the game name, and saved_file names the save from it with the space as
// an underscore.
const char* const saved_name = "Step Test";

// The recording audio layer, but every sound fails to play with an
// exception; open while the object lives.
class deaf_audio : public audio_backend {
public:
    // The backend is set before the configuration is read and audio opened, and the destructor
    // closes before unsetting it, so both go through this object.
    deaf_audio()
    {
        set_audio_backend(this);
        read_audio_config();
        open_audio();
    }
    ~deaf_audio() override
    {
        close_audio();
        set_audio_backend(nullptr);
    }

    // The system made by the recording backend is wrapped, and the recording's result is passed
    // back unchanged.
    audio_result create_system(std::unique_ptr<audio_system>& system) override
    {
        std::unique_ptr<audio_system> recorded;
        const audio_result result = recording.create_system(recorded);
        system = std::make_unique<deaf_system>(std::move(recorded));
        return result;
    }

private:
    class deaf_system : public audio_system {
    public:
        explicit deaf_system(std::unique_ptr<audio_system> recorded) : recorded(std::move(recorded)) {}

        // Only playing fails: every other call is forwarded to the recorded system, so opening and
        // closing still work.
        audio_result play_sound(audio_channel*, audio_sound*, bool, audio_channel*&) override
        {
            throw std::runtime_error("no sound");
        }

        audio_result init(int channels) override { return recorded->init(channels); }
        audio_result get_hardware_channels(int& num2d, int& num3d, int& total) override
        {
            return recorded->get_hardware_channels(num2d, num3d, total);
        }
        audio_result get_software_channels(int& count) override { return recorded->get_software_channels(count); }
        audio_result create_sound(const char* data, std::size_t size, sound_kind kind, audio_sound*& sound) override
        {
            return recorded->create_sound(data, size, kind, sound);
        }
        audio_result release_sound(audio_sound* sound) override { return recorded->release_sound(sound); }
        audio_result set_priority(audio_channel* channel, int priority) override
        {
            return recorded->set_priority(channel, priority);
        }
        audio_result set_volume(audio_channel* channel, float volume) override
        {
            return recorded->set_volume(channel, volume);
        }
        audio_result set_pan(audio_channel* channel, float pan) override { return recorded->set_pan(channel, pan); }
        audio_result set_paused(audio_channel* channel, bool paused) override
        {
            return recorded->set_paused(channel, paused);
        }
        audio_result stop(audio_channel* channel) override { return recorded->stop(channel); }
        audio_result get_master_group(audio_group*& group) override { return recorded->get_master_group(group); }
        audio_result set_group_paused(audio_group* group, bool paused) override
        {
            return recorded->set_group_paused(group, paused);
        }
        audio_result update() override { return recorded->update(); }
        audio_result close() override { return recorded->close(); }

    private:
        std::unique_ptr<audio_system> recorded;
    };

    // Makes the systems that deaf_system forwards to.
    recording_audio_backend recording;
};

// A game in the hall, entered at entry 1: the heroine at pixel (176, 176)
// with the view at (0, 0), so that the outer active zone spans pixels 0 to
// 1279 across and 0 to 959 down. Life 10 of 10, and a snapshot of that.
class game_step : public lantrix_test::game_thing_test {
protected:
    // The snapshot is taken after entering, so it holds the hall at life 10, the state that a step
    // at life 0 returns to.
    void SetUp() override
    {
        game_thing_test::SetUp();
        clear_input_flags();
        state::session().game_name = saved_name;
        game::world().hp = game::world().mhp = 10;
        game::enter_level(room("hall"), 1);
        state::session().state_snapshot = state::make_state_snapshot();
    }

    // Adds a thing that writes its name into `order` when updated.
    ptr<game_thing> add(const std::string& name, int x, int y, int z)
    {
        // Its on_update replaces the thing's default behaviour with recording the name.
        const ptr<game_thing> e = make_thing(x, y, z);
        e->on_update = [this, name](game_thing&) { order.push_back(name); };
        game::add_object(e);
        return e;
    }

    static std::string saved_file() { return get_user_file("Step_Test.lantrix_saga_savegame"); }

    // The level name held by a saved game's stream.
    static std::string saved_level(const std::string& path)
    {
        // Reads the fields in the stream's order: the objects, the frame, the view x and y and the
        // inventory are read only to reach the level name that follows them.
        const std::string stream = read_savegame_file(path);
        deserializer d(stream, "savegame");
        std::list<ptr<entity>> objects;
        int frame, x, y;
        Inventory inventory;
        std::string name;
        d >> objects >> frame >> x >> y >> inventory >> name;
        return name;
    }

    std::vector<std::string> order;
};

// The outer zone spans pixels 0..1279 across: "inside" at 300 is updated, "outside" at 1400 is
// skipped and killed, "always" is updated despite lying outside, and "dead" still gets its update.
TEST_F(game_step, updates_in_list_order_and_deactivates_what_lies_outside_the_outer_zone)
{
    const auto inside = add("inside", 300, 300, 10);
    const auto outside = add("outside", 1400, 300, 12);
    const auto far_but_always = add("always", 1400, 400, 14);
    far_but_always->always_active = true;
    const auto dead = add("dead", 400, 300, 15);
    dead->alive = false;
    const auto leaving = add("leaving", 1200, 300, 20);
    leaving->on_update = [this](game_thing& e) {
        order.push_back("leaving");
        // Positions are in eighth pixels, so this moves 200 pixels, from 1200 to 1400, past 1279,
        // and the thing is deactivated once updated.
        e.x += 200 * 8;
    };
    game::update();
    EXPECT_EQ(order, (lines{"inside", "always", "dead", "leaving"}));
    EXPECT_EQ(outside->updates, 0);
    EXPECT_FALSE(outside->alive);
    EXPECT_FALSE(leaving->alive);
    EXPECT_TRUE(inside->alive);
    EXPECT_TRUE(far_but_always->alive);
    // Dead and deactivated objects are gone by the end of the step, and the others keep their
    // order.
    EXPECT_EQ(lantrix_test::addresses(game::objects().objects),
              (std::vector<const void*>{game::get_player().get(), inside.get(), far_but_always.get()}));
    EXPECT_EQ(game::world().frame, 1);
}

// An object at z 16, equal to its maker's, is inserted after the maker and reached by the walk,
// while one at z 15 goes before it and waits a step.
TEST_F(game_step, an_object_made_at_or_above_its_makers_z_is_updated_in_the_same_step)
{
    ptr<game_thing> above, below;
    const auto maker = add("maker", 300, 300, 16);
    maker->on_update = [&](game_thing&) {
        if (above)
            return;
        above = add("above", 300, 300, 16);
        below = add("below", 300, 300, 15);
    };
    game::update();
    EXPECT_EQ(order, lines{"above"});
    EXPECT_EQ(below->updates, 0);
    game::update();
    // Second step: below (15), then maker, which now returns at once, then above (16).
    EXPECT_EQ(order, (lines{"above", "below", "above"}));
}

// With player_phase set to 1, only the player is updated: others are not updated and nothing is
// deactivated.
TEST_F(game_step, with_player_phase_only_the_heroine_moves)
{
    game::var("player_phase") = 1;
    const auto mover = add("mover", 300, 300, 16);
    mover->x += 24;
    const auto outside = add("outside", 1400, 300, 16);
    const ptr<game_thing> hero(dynamic_cast<game_thing*>(game::get_player().get()));
    game::update();
    EXPECT_EQ(hero->updates, 1);
    EXPECT_EQ(order, lines{});
    // prev_x is brought to x, so the moved thing is drawn at rest rather than in motion.
    EXPECT_EQ(mover->prev_x, mover->x) << "drawn at rest";
    EXPECT_TRUE(outside->alive);
}

// The switch queued during the updates happens after them: the hall is auto-saved first, then the
// tower is entered.
TEST_F(game_step, a_queued_switch_follows_the_updates_after_an_auto_save_of_the_level_left)
{
    const auto switcher = add("switcher", 300, 300, 16);
    switcher->on_update = [this](game_thing&) { game::queue_level(room("tower"), 3); };
    game::update();
    EXPECT_EQ(game::world().level_name, room("tower"));
    EXPECT_EQ(game::var("tower_entries"), 3);
    EXPECT_EQ(saved_level(saved_file()), room("hall"));
    EXPECT_TRUE(game::world().new_level.empty());
}

// The relay's entry queues the tower in the same step, so the game is saved again, in the relay,
// and the hall's save moves to ".bak".
TEST_F(game_step, a_switch_queued_by_an_entry_script_follows_in_the_same_step_after_a_second_save)
{
    game::queue_level(room("relay"), 3);
    game::update();
    EXPECT_EQ(game::world().level_name, room("tower"));
    EXPECT_EQ(saved_level(saved_file()), room("relay"));
    EXPECT_EQ(saved_level(saved_file() + ".bak"), room("hall"));
}

TEST_F(game_step, entry_scripts_that_queue_each_other_are_cut_short)
{
    game::queue_level(room("loop"), 3);
    get_level(room("loop"));
    // Entering a level may write the configuration too.
    const lines logged = logged_lines([] { game::update(); });
    EXPECT_EQ(std::count(logged.begin(), logged.end(),
                         "Too many level switches in one step: '" + room("loop") + "' not entered"),
              1);
    // The entries stopped after 16, and the pending switch was dropped, so the next step enters
    // nothing.
    EXPECT_EQ(game::var("loops"), 16);
    EXPECT_TRUE(game::world().new_level.empty());
    game::update();
    EXPECT_EQ(game::var("loops"), 16);
}

// At life 0 the queued switch is not made; the auto-save goes back to the snapshot, so life reads
// 10 again and the save holds the hall.
TEST_F(game_step, a_switch_pending_at_life_0_goes_with_the_state_left_behind)
{
    game::world().hp = 0;
    game::queue_level(room("tower"), 3);
    game::update();
    EXPECT_EQ(game::world().level_name, room("hall"));
    EXPECT_EQ(game::var("tower_entries"), 0);
    EXPECT_EQ(game::world().hp, 10) << "the auto-save went back to the snapshot";
    EXPECT_EQ(saved_level(saved_file()), room("hall"));
}

// game::end inside an update stops the walk before "later" and ends the step before the frame
// counts up, and the game screen's update then returns 1.
TEST_F(game_step, the_end_of_the_game_during_the_updates_stops_the_walk_and_the_step)
{
    const auto ender = add("ender", 300, 300, 10);
    ender->on_update = [](game_thing&) { game::end(); };
    const auto later = add("later", 300, 300, 20);
    game::update();
    EXPECT_EQ(later->updates, 0);
    EXPECT_EQ(game::world().frame, 0);
    EXPECT_TRUE(state::session().game_over);
    GameInteraction screen;
    EXPECT_EQ(screen.update(), 1);
}

// Each object adds the next behind itself, which the walk then reaches.
TEST_F(game_step, objects_that_each_add_the_next_end_the_walk_at_a_bound_and_wait_for_the_next_step)
{
    const std::string message = "Objects added without end in one step: the rest wait for the next step";
    int made = 0;
    std::function<void(game_thing&)> add_next = [&](game_thing&) {
        ++made;
        const ptr<game_thing> next = make_thing(300, 300, 16);
        next->on_update = add_next;
        game::add_object(next);
    };
    const auto first = make_thing(300, 300, 16);
    first->on_update = add_next;
    game::add_object(first);
    const lines logged = logged_lines([] { game::update(); });
    EXPECT_GT(made, 1000);
    EXPECT_LT(made, 10000);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), message), 1);
    EXPECT_EQ(game::world().frame, 1) << "the step went on";
    const int made_in_first_step = made;
    // The next step adds more things but logs nothing.
    EXPECT_EQ(logged_lines([] { game::update(); }), lines{}) << "logged once";
    EXPECT_GT(made, made_in_first_step);
    // Drops the chain, which would otherwise keep growing in any later step.
    game::objects().clear();
}

// Clearing and refilling the lists ends the walk: neither "later" nor the new object is updated,
// yet the step finishes and the frame counts up.
TEST_F(game_step, lists_emptied_and_filled_again_during_the_updates_end_the_walk)
{
    ptr<game_thing> newcomer;
    const auto clearer = add("clearer", 300, 300, 10);
    clearer->on_update = [&](game_thing&) {
        game::objects().clear();
        newcomer = add("newcomer", 300, 300, 30);
    };
    const auto later = add("later", 300, 300, 20);
    game::update();
    EXPECT_EQ(later->updates, 0);
    EXPECT_EQ(newcomer->updates, 0);
    EXPECT_EQ(game::world().frame, 1);
}

TEST_F(game_step, an_object_that_throws_is_named_and_its_error_passes_on)
{
    const auto thrower = add("thrower", 300, 300, 16);
    thrower->on_update = [](game_thing&) { throw std::runtime_error("broken"); };
    const auto later = add("later", 300, 300, 20);
    GameInteraction screen;
    // The exception passes through three levels, each logging a line on its way out, from the
    // entity up to game::update.
    const lines logged = logged_lines([&] { EXPECT_THROW(screen.update(), std::runtime_error); });
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_TRUE(std::regex_match(logged[0], std::regex("Exception while updating entity 0x[0-9a-f]+ of type "
                                                       ".*game_thing.*\\.\\.\\.")))
        << logged[0];
    EXPECT_EQ(logged[1], "Exception while updating entities...");
    EXPECT_EQ(logged[2], "Exception in game::update...");
    EXPECT_EQ(later->updates, 0);
    // The step stops at the throw: nothing after it is updated and the frame does not count up.
    EXPECT_EQ(game::world().frame, 0);
}

}

namespace {

TEST_F(game_step, a_door_that_cannot_sound_is_logged_and_the_step_goes_on)
{
    // The heroine came through door 1; door 2 has no picture and is silent.
    game::world().door_states[1] = 1;
    game::world().door_states[2] = 1;
    game::world().door_states[3] = 2;
    // Audio stays open with failing sounds until the end of the test.
    const deaf_audio deaf;
    const auto later = add("later", 300, 300, 20);
    // The door error is caught and logged, unlike an object's error, so the objects are still
    // updated and the frame counts up.
    EXPECT_EQ(logged_lines([] { game::update(); }), lines{"Exception while updating door states..."});
    EXPECT_EQ(game::world().door_states[1], 0);
    // The pass over the doors stops at the failing sound, so door 2 and door 3 keep their counts.
    EXPECT_EQ(game::world().door_states[2], 1) << "not counted after the error";
    EXPECT_EQ(game::world().door_states[3], 2);
    EXPECT_EQ(later->updates, 1);
    EXPECT_EQ(game::world().frame, 1);
}

// Overlay ticks go 2, 1, 0, and at 0 the text and its formatted form are cleared; the help hint
// stops at 0 and does not go negative.
TEST_F(game_step, the_overlay_and_the_help_hint_count_down)
{
    game::set_overlay_text("Hello", 2);
    state::session().help_overlay_ticks = 1;
    game::update();
    EXPECT_EQ(game::world().overlay_text, "Hello");
    EXPECT_EQ(game::world().overlay_text_ticks, 1);
    EXPECT_EQ(state::session().help_overlay_ticks, 0);
    game::update();
    EXPECT_EQ(game::world().overlay_text, "");
    EXPECT_EQ(game::world().overlay_text_ticks, 0);
    EXPECT_FALSE(game::world().formatted_overlay_text);
    EXPECT_EQ(state::session().help_overlay_ticks, 0);
}

// The count goes from INT_MIN + 1 to INT_MIN and stays there instead of wrapping, and a count
// below 0 never clears the text.
TEST_F(game_step, an_overlay_that_scripts_timed_below_0_stays_down_to_the_lowest_int)
{
    game::set_overlay_text("Hello", INT_MIN + 1);
    game::update();
    game::update();
    EXPECT_EQ(game::world().overlay_text_ticks, INT_MIN);
    EXPECT_EQ(game::world().overlay_text, "Hello");
    EXPECT_TRUE(game::world().formatted_overlay_text);
}

// At life 0 the request stays pending and the old snapshot is kept; the first step with life takes
// it, so loading gives back life 4 and frame 2.
TEST_F(game_step, a_snapshot_asked_for_at_life_0_waits_for_a_step_with_life)
{
    const std::string before = state::session().state_snapshot;
    game::world().hp = 0;
    game::save_state_snapshot();
    game::update();
    EXPECT_EQ(state::session().state_snapshot, before);
    EXPECT_TRUE(game::world().snapshot_requested);
    game::world().hp = 4;
    game::update();
    EXPECT_FALSE(game::world().snapshot_requested);
    game::world().hp = 9;
    game::load_state_snapshot();
    EXPECT_EQ(game::world().hp, 4);
    EXPECT_EQ(game::world().frame, 2);
    EXPECT_EQ(saved_level(saved_file()), room("hall")) << "taking it saved the game";
}

// get_view blends last_view into view by n/256 and returns positions in 1/256 pixel. For example,
// at n = 64, x is 10 + 20 * 64 / 256 = 15, times 256 gives 3840, and y is 20 - 40 * 64 / 256 = 10,
// giving 2560.
TEST_F(game_step, the_view_of_a_frame_lies_between_the_last_view_and_the_view)
{
    game::world().last_view_x = 10;
    game::world().last_view_y = 20;
    game::world().view_x = 30;
    game::world().view_y = -20;
    game::world().frame = 7;
    const struct {
        int n, x, y;
    } rows[] = {{0, 2560, 5120}, {256, 7680, -5120}, {128, 5120, 0}, {64, 3840, 2560}};
    for (const auto& r : rows) {
        const game::view v = game::get_view(r.n);
        EXPECT_EQ(v.x, r.x) << r.n;
        EXPECT_EQ(v.y, r.y) << r.n;
        EXPECT_EQ(v.frame, 7);
        EXPECT_EQ(v.fraction, r.n);
    }
}

}
