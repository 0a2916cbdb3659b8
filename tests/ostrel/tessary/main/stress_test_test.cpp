/*
 * Runs stress_test() in process, against a recording audio backend and the screen fixture's
 * platform, and checks what it logs, plays and reads as input. SetUp adds a memory archive of four
 * songs, installs the backend, re-reads the audio config and opens audio, then clears the recorded
 * calls so that only the stress test's own calls are compared. Each test hooks platform.on_delay
 * to act during the stress test's waits: to record them, to press a key, or to push a quit.
 * TearDown stops the music and undoes SetUp's steps in reverse.
 */
#include "ostrel/tessary/main/stress_test.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/screen_fixture.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "res_pack/res_packer.hpp"

namespace {

using namespace ostrel::tessary;

const char* const songs[] = {"main", "guild", "tunnels", "rain"};

// The four songs, each of its own size so that the recorded creations tell
// them apart. The recording audio layer decodes nothing.
std::string song_bytes(int n)
{
    // Song n is 100 + n bytes, each byte being 'a' + n. For example, "tunnels" (n = 2) is 102
    // bytes and records as "create_sound(song, 102 bytes)".
    return std::string(100 + n, char('a' + n));
}

void add_songs()
{
    // Built once per process by the static initialiser, so every test shares the same archive
    // bytes.
    static const std::string archive = [] {
        std::vector<ostrel::tools::res_file> files;
        for (int n = 0; n < 4; ++n)
            files.push_back({std::string("music/") + songs[n] + ".it", song_bytes(n)});
        return ostrel::tools::pack_memory_res_archive(files);
    }();
    // Being static, the archive is added only on the first SetUp in the process. Later SetUps
    // assert on that first result.
    static const bool added = data_files.add_memory_archive(archive.data(), int(archive.size()));
    ASSERT_TRUE(added);
}

class stress_test_run : public lantrix_test::screen_fixture {
protected:
    void SetUp() override
    {
        screen_fixture::SetUp();
        add_songs();
        clear_input_flags();
        set_audio_backend(&audio);
        // Set before read_audio_config, so the value is in place when the config is read.
        get_config_section("audio").set("music", "");
        read_audio_config();
        open_audio();
        // The calls made while opening audio are dropped, so the expected list starts at the first
        // switch.
        audio.calls.clear();
    }

    void TearDown() override
    {
        // The music is stopped while the backend is still open, before audio is closed and the
        // backend is removed.
        music::stop();
        close_audio();
        set_audio_backend(nullptr);
        clear_input_flags();
        screen_fixture::TearDown();
    }

    // Runs the stress test and gives what it logged.
    static std::string run_stress_test()
    {
        // The stress test logs to standard error, so its log lines are captured from there.
        testing::internal::CaptureStderr();
        stress_test();
        return testing::internal::GetCapturedStderr();
    }

    recording_audio_backend audio;
};

TEST_F(stress_test_run, switches_four_songs_32_times_waiting_a_second_from_the_18th_switch)
{
    // Delays go into the same call list, so their place between the audio calls is checked too.
    platform.on_delay = [this](std::uint32_t ms) { audio.calls.push_back("delay " + std::to_string(ms)); };
    EXPECT_EQ(run_stress_test(), "Stress testing music...\nFinished stress tests.\n");

    std::vector<std::string> expected;
    // Switch i plays on channel i + 1 with sound i % 4 + 1. For example, i = 5 gives channel6 with
    // sound2, the second song, reused from i = 1. Each switch after the first stops the previous
    // channel. Waits come after switches 18 to 32 (i = 17 to 31): 15 waits.
    for (int i = 0; i < 32; ++i) {
        const std::string channel = "channel" + std::to_string(i + 1);
        const std::string sound = "sound" + std::to_string(i % 4 + 1);
        if (i > 0)
            expected.push_back("stop(channel" + std::to_string(i) + ")");
        // Each song is read once and then kept.
        if (i < 4)
            expected.push_back("create_sound(song, " + std::to_string(song_bytes(i).size()) +
                               " bytes) -> " + sound);
        expected.push_back("play_sound(free, " + sound + ", paused) -> " + channel);
        expected.push_back("set_priority(" + channel + ", 0)");
        expected.push_back("set_paused(" + channel + ", false)");
        if (i >= 17)
            expected.push_back("delay 1000");
    }
    // After the last switch its channel is stopped as well, and no music remains current.
    expected.push_back("stop(channel32)");
    EXPECT_EQ(audio.calls, expected);
    EXPECT_FALSE(current_music);
}

TEST_F(stress_test_run, each_wait_is_followed_by_one_input_step)
{
    // The left key goes down during the first wait: the 15 input steps that
    // follow the waits see it held for 14 steps.
    bool pressed = false;
    platform.on_delay = [&pressed](std::uint32_t) {
        // The key is pushed only once and never released, so it stays held through the later input
        // steps.
        if (!pressed)
            push_key(true, 276);
        pressed = true;
    };
    run_stress_test();
    EXPECT_EQ(Input::get(Input::left), 1);
    EXPECT_EQ(Input::get_frame(Input::left), 14);
}

TEST_F(stress_test_run, closing_the_window_during_a_wait_ends_the_test_at_its_input_step)
{
    int waits = 0;
    platform.on_delay = [&waits](std::uint32_t) {
        // The waits start at the 18th switch, so the third wait follows the 20th switch. The input
        // step after it sees the quit and throws.
        if (++waits == 3)
            push_event(SDL_QUIT);
    };
    testing::internal::CaptureStderr();
    EXPECT_THROW(stress_test(), quit_exception);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Stress testing music...\n");
    // No further waits happen once the quit is thrown.
    EXPECT_EQ(waits, 3);
    // The 20th switch was the last.
    EXPECT_EQ(current_music, music::get(songs[19 % 4]));
}

}
