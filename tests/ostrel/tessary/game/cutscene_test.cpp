/*
 * Checks that play_cutscene runs a scene on an emptied stage with auto-saving off, then gives back
 * the level and objects it found. It also checks that a scene that throws still leaves the stage
 * cleared and the level restored, with auto-saving left off. A third test checks that a scene
 * missing from the data files throws file_not_found while the objects and the level stay as they
 * were. The fixture stages a "porch" level holding one entity and one open balloon. Its clock's
 * on_tick hook records the game state at the second clock reading, so the tests can see what the
 * scene started with.
 */
#include "ostrel/tessary/game/cutscene.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "cutscene_test_support.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;

// What the game looked like as the scene started.
struct seen_during {
    bool auto_save_allowed = true;
    std::size_t balloons = 0;
    std::size_t objects = 0;
    bool level = true;
};

// Stages a "porch" level, not the base fixture's "hall", so that restoring the level shows as
// get_level() == before; the entity and the balloon make any emptying of the stage visible.
class playing : public lantrix_test::cutscene_fixture {
protected:
    void SetUp() override
    {
        cutscene_fixture::SetUp();
        // The ticking clock replaces the screen platform; the base TearDown puts the usual
        // platform back.
        set_screen_platform(&clock);
        lantrix_test::add_area(area + "_before", "room porch:\n    layer cutscene_stage primary\n");
        before = get_level(area + "_before/porch");
        game::set_level(before);
        game::add_object(lantrix_test::make_entity(0, 0));
        game::objects().speech_bubbles.push_back(boost::shared_ptr<speech_bubble>(
            new speech_bubble(ptr<entity>(), 0, 0, "left open", 0xFFFFFF, false, ptr<entity>(), 0, {})));
        // The first reading is the scene's own as it is made, the second the
        // screen loop's as it starts.
        clock.on_tick = [this](std::uint32_t) {
            // readings counts every get_ticks call, and only the second call takes a sample.
            if (++readings != 2)
                return;
            during.auto_save_allowed = game::detail::session().auto_save_allowed;
            during.balloons = game::objects().speech_bubbles.size();
            during.objects = game::get_objects().size();
            during.level = static_cast<bool>(game::get_level());
        };
    }

    void TearDown() override
    {
        // The failing tests end with auto-saving off, so it is turned back on here for the tests
        // that follow.
        game::enable_auto_save();
        cutscene_fixture::TearDown();
    }

    // A scene of the test's own name.
    std::string add_scene(const std::string& script) const
    {
        // test_area gives a name of this test's own, so scenes of different tests do not clash
        // under cutscenes/.
        const std::string name = lantrix_test::test_area("scene");
        lantrix_test::add_data_files({{"cutscenes/" + name + ".txt", script}});
        return name;
    }

    void expect_stage_cleared_and_level_restored() const
    {
        EXPECT_TRUE(game::get_objects().empty());
        EXPECT_TRUE(game::objects().objects.empty());
        EXPECT_EQ(game::get_level(), before);
        EXPECT_TRUE(game::objects().speech_bubbles.empty());
    }

    lantrix_test::ticking_platform clock;
    boost::shared_ptr<Level> before;
    int readings = 0;
    seen_during during;
};

TEST_F(playing, the_scene_plays_on_an_empty_stage_and_the_game_is_given_back_as_it_was)
{
    const std::string name =
        add_scene("create a 0 0 actors 0\nspeak a ff [Hi]\nlevel " + hall() + "\nadvance 3\n");
    play_cutscene(name, false);
    // At least two readings means the screen loop started and the sample was taken.
    EXPECT_GE(readings, 2);
    EXPECT_FALSE(during.auto_save_allowed);
    EXPECT_EQ(during.balloons, 0u);
    EXPECT_EQ(during.objects, 0u);
    EXPECT_FALSE(during.level);
    expect_stage_cleared_and_level_restored();
    // After a normal end, auto-saving is allowed again.
    EXPECT_TRUE(game::detail::session().auto_save_allowed);
}

TEST_F(playing, an_error_in_the_scene_passes_on_with_the_balloons_closed_and_auto_saving_still_off)
{
    const std::string name = add_scene("create a 0 0 actors 0\nspeak a ff [Hi]\nadvance 100\n");
    // Fails once the balloon is open, as a command of the scene may.
    clock.on_tick = [](std::uint32_t) {
        if (!game::objects().speech_bubbles.empty())
            throw std::runtime_error("the scene failed");
    };
    EXPECT_THROW(play_cutscene(name, false), std::runtime_error);
    expect_stage_cleared_and_level_restored();
    // Unlike a normal end, a failure leaves auto-saving off.
    EXPECT_FALSE(game::detail::session().auto_save_allowed);
}

TEST_F(playing, a_scene_missing_from_the_archives_passes_on_before_the_stage_is_touched)
{
    EXPECT_THROW(play_cutscene("no_such_scene", false), ostrel::file_not_found);
    // Auto-saving is off and the SetUp balloon is gone, yet the entity and the level below are
    // untouched; these two steps come before the scene is read.
    EXPECT_FALSE(game::detail::session().auto_save_allowed);
    EXPECT_TRUE(game::objects().speech_bubbles.empty());
    EXPECT_EQ(game::get_objects().size(), 1u);
    EXPECT_EQ(game::get_level(), before);
}

}
