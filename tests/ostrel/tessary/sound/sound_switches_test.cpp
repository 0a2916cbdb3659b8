/*
 * Tests turning the effects and music switches, with a recording backend that logs each backend
 * call as text. start reproduces the program's startup from the two switches and an optional
 * current song. Each test then toggles one switch and checks the calls made and whether a sound
 * system remains. It also checks both enabled flags and the [audio] section written to the
 * configuration.
 */
#include "ostrel/tessary/sound/sound_switches.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "res_pack/res_packer.hpp"
#include "sound_fixtures.hpp"
#include "support/config_file_section.hpp"
#include "support/kept_settings.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using recorded = std::vector<std::string>;
using lantrix_test::on_off;
using lantrix_test::song_bytes;

void add_song_to_data_files()
{
    // Static, so the archive is packed and added to data_files once per process, however many
    // tests run. Its bytes stay alive for as long as the archive may be read.
    static const std::string archive =
        ostrel::tools::pack_memory_res_archive({{"music/switched.it", song_bytes()}});
    static const bool added =
        data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size()));
    // In a void function ASSERT only returns from here, but the failure still fails the running
    // test.
    ASSERT_TRUE(added);
}

enum class which { effects, music };

class sound_switches_test : public testing::Test {
protected:
    void SetUp() override
    {
        // Every test needs music/switched.it to be found by music::get("switched").
        add_song_to_data_files();
        set_audio_backend(&audio);
    }

    void TearDown() override
    {
        // Music is stopped before audio closes, and the backend pointer is cleared last.
        music::stop();
        close_audio();
        set_audio_backend(nullptr);
    }

    // Starts as the program would with these switches, the song current or
    // not, and forgets the calls so far.
    void start(bool effects, bool music_on, bool song)
    {
        get_config_section("audio").set("effects", on_off(effects));
        get_config_section("audio").set("music", on_off(music_on));
        read_audio_config();
        // Audio opens only when some kind is on. With both off, turning one on has to open it.
        if (effects || music_on)
            open_audio();
        // With music off the song becomes current without being played.
        if (song)
            music::play(music::get("switched"));
        // Calls made while starting up are left out of what a toggle is checked against.
        audio.calls.clear();
    }

    const lantrix_test::kept_settings kept;
    recording_audio_backend audio;
};

// The byte count that appears in the recorded create_sound text.
const std::string song_size = std::to_string(song_bytes().size());

TEST_F(sound_switches_test, switches_open_and_close_audio_and_write_the_configuration_table)
{
    const recorded opening = {"create_system", "init(8)", "get_hardware_channels",
                              "get_software_channels"};
    recorded opening_with_song = opening;
    opening_with_song.insert(opening_with_song.end(),
                             {"create_sound(song, " + song_size + " bytes) -> sound1",
                              "play_sound(free, sound1, paused) -> channel1",
                              "set_priority(channel1, 0)", "set_paused(channel1, false)"});
    struct row {
        bool effects, music_on, song;
        which toggled;
        recorded calls;
        bool open_after;
    };
    const row rows[] = {
        // Music keeps the system open and the song playing.
        {true, true, true, which::effects, {}, true},
        {false, false, false, which::effects, opening, true},
        {true, false, false, which::effects, {"close"}, false},
        {false, true, false, which::effects, {}, true},
        // The song stops and, with effects off, all sound data goes with the system.
        {false, true, true, which::music, {"stop(channel1)", "release_sound(sound1)", "close"}, false},
        {true, true, true, which::music, {"stop(channel1)"}, true},
        // Switched on, the current song starts from its beginning.
        {false, false, true, which::music, opening_with_song, true},
        {false, false, false, which::music, opening, true},
        {true, false, false, which::music, {}, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.toggled == which::effects ? "effects" : "music") + " from effects " +
                     on_off(r.effects) + ", music " + on_off(r.music_on) + (r.song ? ", song" : ""));
        start(r.effects, r.music_on, r.song);
        if (r.toggled == which::effects)
            toggle_effects();
        else
            toggle_music();
        // The toggled switch flips and the other keeps its value: effects on, after toggling
        // effects, becomes off.
        bool effects = r.effects != (r.toggled == which::effects);
        bool music_on = r.music_on != (r.toggled == which::music);
        EXPECT_EQ(audio.calls, r.calls);
        // A system should remain while either kind is on, and be gone when both end off.
        EXPECT_EQ(sound_sys != nullptr, r.open_after);
        EXPECT_EQ(effects_enabled, effects);
        EXPECT_EQ(music_enabled, music_on);
        EXPECT_EQ(lantrix_test::config_file_section("audio"), std::string("[audio]\neffects=") + on_off(effects) +
                                               "\nmusic=" + on_off(music_on) + "\n");
        // TearDown and SetUp are called by hand so each row starts from a clean fixture with the
        // backend installed again.
        TearDown();
        // Handles are numbered afresh for the next row.
        audio = recording_audio_backend();
        SetUp();
    }
}

TEST_F(sound_switches_test, music_off_keeps_the_song_current_for_the_next_switch_on)
{
    start(false, true, true);
    // Kept so the current song can be compared after music is switched off.
    boost::shared_ptr<Sound> song = current_music;
    toggle_music();
    EXPECT_EQ(current_music, song);
    EXPECT_EQ(music_channel, nullptr);
}

TEST_F(sound_switches_test, failed_stop_is_logged_and_the_switch_keeps_its_new_value)
{
    start(true, true, true);
    // The backend's next stop call returns this error.
    audio.failures["stop"] = audio_error_invalid_handle;
    testing::internal::CaptureStderr();
    toggle_music();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("FMOD error while stopping music channel: "), std::string::npos) << log;
    // A failed stop does not undo the toggle, and the channel is forgotten anyway.
    EXPECT_FALSE(music_enabled);
    EXPECT_EQ(music_channel, nullptr);
}

TEST_F(sound_switches_test, no_sound_device_leaves_audio_closed_with_the_switch_on)
{
    start(false, false, false);
    audio.failures["create_system"] = audio_error_no_device;
    testing::internal::CaptureStderr();
    toggle_effects();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(effects_enabled);
    // Opening failed, so there is no system, but the switch and the configuration stay on.
    EXPECT_EQ(sound_sys, nullptr);
    EXPECT_EQ(lantrix_test::config_file_section("audio"), "[audio]\neffects=on\nmusic=off\n");
}

}
