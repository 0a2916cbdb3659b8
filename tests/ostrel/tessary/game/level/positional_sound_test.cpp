/*
 * Tests play_sound_at over the recording audio backend. SetUp opens audio and moves the shared
 * world view to (1000, 2000), so level positions are heard relative to that view. TearDown closes
 * audio and puts the view back to zero for later tests. played() builds the backend calls expected
 * for a pair of ear volumes. plays() gives the recorded calls without sound creation and with
 * channel names made the same, so the two compare directly.
 */
#include "ostrel/tessary/game/level/world.hpp"

#include <regex>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "support/add_once.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

class sounds_in_the_level : public testing::Test {
protected:
    void SetUp() override
    {
        lantrix_test::add_once("positional_sound_test", [&] {
            // The bytes that played_sounds.hpp gives the effect too.
            lantrix_test::add_data_files({{"sounds/step.ogg", "step"}});
        });
        set_audio_backend(&audio);
        read_audio_config();
        open_audio();
        audio.calls.clear();
        // At this view, level point (1000, 2240) is the left ear and (1640, 2240) the right one.
        game::world().view_x = 1000;
        game::world().view_y = 2000;
    }

    void TearDown() override
    {
        close_audio();
        set_audio_backend(nullptr);
        game::world().view_x = 0;
        game::world().view_y = 0;
    }

    // The channel settings of a play with these ear volumes.
    static lines played(int left, int right)
    {
        const double l = left, r = right;
        lines calls = {"play_sound(free, sound1, paused) -> channel1"};
        const auto number = [](double v) { return recording_audio_backend::number(static_cast<float>(v)); };
        // The louder ear sets the volume and the pan lowers the other ear. For played(255, 40) the
        // volume is 1 and the pan is 40 / 255 - 1, about -0.84. Equal ears below 255 set only the
        // volume, and at 255 they set neither.
        if (left > right) {
            calls.push_back("set_volume(channel1, " + number(l / 255) + ")");
            calls.push_back("set_pan(channel1, " + number(r / l - 1) + ")");
        } else if (right > left) {
            calls.push_back("set_volume(channel1, " + number(r / 255) + ")");
            calls.push_back("set_pan(channel1, " + number(1 - l / r) + ")");
        } else if (left != 255) {
            calls.push_back("set_volume(channel1, " + number(l / 255) + ")");
        }
        calls.push_back("set_paused(channel1, false)");
        return calls;
    }

    // The calls but the sound's creation, which only the first play makes,
    // with every channel called channel1: each play takes a new one.
    lines plays() const
    {
        // Each play opens a new channel, so the numbers are replaced to compare the sequences.
        static const std::regex channel("channel[0-9]+");
        lines calls;
        for (const std::string& call : audio.calls)
            if (call.rfind("create_sound", 0) != 0)
                calls.push_back(std::regex_replace(call, channel, "channel1"));
        return calls;
    }

    recording_audio_backend audio;
};

TEST_F(sounds_in_the_level, fade_with_the_square_of_the_distance_from_each_ear)
{
    struct row {
        int x, y, volume;
        lines calls;
    } rows[] = {
        // The ears are the screen's left and right edges at its middle.
        {1000, 2240, 255, played(255, 40)},
        {1640, 2240, 255, played(40, 255)},
        {1320, 2240, 255, played(163, 163)},
        {1000 + 740, 2240, 200, played(23, 200)},
        {1000, 2240 - 255, 255, played(255, 35)},
        // Both ears 15 or less: nothing plays.
        {6000, 2240, 255, {}},
    };
    for (const row& r : rows) {
        // Cleared for each row, so the comparison sees only that row's play.
        audio.calls.clear();
        game::play_sound_at(get_sound("step"), r.x, r.y, r.volume);
        EXPECT_EQ(plays(), r.calls) << r.x << " " << r.y;
    }
}

TEST_F(sounds_in_the_level, far_in_a_wide_level_is_silent_without_overflow)
{
    // The sound is 4,000,000,000 pixels from the view, which does not fit in an int; the play must
    // still be silent.
    game::world().view_x = -2000000000;
    game::play_sound_at(get_sound("step"), 2000000000, 2240, 255);
    EXPECT_EQ(plays(), lines{});
}

}
