/*
 * Tests the game's sound layer: named effects and songs read from the data archives, the switches
 * that turn each kind off, and the sound_system object that opens and closes audio. Most tests
 * install a recording backend and act through get_sound, music::play, pausing and flushing. They
 * compare the calls it recorded, with numbered handles, against the expected text. The last two
 * remove the backend so the default SDL_mixer path plays through the disk driver, then measure the
 * output.
 */
#include "ostrel/tessary/sound/sound.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "ostrel/util/exception.hpp"
#include "res_pack/res_packer.hpp"
#include "sound_fixtures.hpp"
#include "support/kept_settings.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using recorded = std::vector<std::string>;
using lantrix_test::song_bytes;

// The data files of these tests, put into the game's archive set once.
const std::string& beep_bytes()
{
    // Encoded once and shared by every archive entry and expected call.
    static const std::string bytes = lantrix_test::ogg_beep();
    return bytes;
}

void add_test_data_files()
{
    // Packed and added once per process. get_sound and music::get find these entries under sounds/
    // and music/, and "sounds/.ogg" is what an empty effect name reads.
    static const std::string archive = ostrel::tools::pack_memory_res_archive({
        {"sounds/beep.ogg", beep_bytes()},
        {"sounds/a.ogg", beep_bytes()},
        {"sounds/b.ogg", beep_bytes()},
        {"sounds/.ogg", beep_bytes()},
        {"music/song.it", song_bytes()},
        {"music/other.it", song_bytes()},
    });
    static const bool added =
        data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size()));
    ASSERT_TRUE(added);
}

std::string number(double value)
{
    // Expected volume text must be formatted exactly as the backend writes it, after the same
    // float conversion.
    return recording_audio_backend::number(static_cast<float>(value));
}

class sound_test : public testing::Test {
protected:
    void SetUp() override
    {
        add_test_data_files();
        set_audio_backend(&audio);
        // An empty value reads as on, so both kinds start enabled.
        get_config_section("audio").set("effects", "");
        get_config_section("audio").set("music", "");
        read_audio_config();
    }

    void TearDown() override
    {
        music::stop();
        close_audio();
        // The backend is removed after audio is closed, so the next test starts with none
        // installed.
        set_audio_backend(nullptr);
    }

    // Opens audio as the sound system does and forgets the calls so far.
    void open()
    {
        // Reads the switches again, since a test may have changed them before opening.
        read_audio_config();
        open_audio();
        audio.calls.clear();
    }

    // What the action logs.
    static std::string logged(const std::function<void()>& action)
    {
        // Only stderr is captured; the action's return value is not kept.
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
    }

    const lantrix_test::kept_settings kept;
    recording_audio_backend audio;
};

TEST_F(sound_test, volume_and_pan_of_each_ear_table)
{
    struct row {
        int left, right;
        recorded levels;
    } rows[] = {
        {255, 0, {"set_volume(channel1, 1)", "set_pan(channel1, -1)"}},
        {0, 255, {"set_volume(channel1, 1)", "set_pan(channel1, 1)"}},
        {128, 64, {"set_volume(channel1, " + number(128.0 / 255) + ")", "set_pan(channel1, -0.5)"}},
        {64, 128, {"set_volume(channel1, " + number(128.0 / 255) + ")", "set_pan(channel1, 0.5)"}},
        {100, 100, {"set_volume(channel1, " + number(100.0 / 255) + ")"}},
        {255, 255, {}},
        {0, 0, {"set_volume(channel1, 0)"}},
    };
    for (const row& r : rows) {
        // A fresh backend per row numbers handles from sound1 and channel1 again.
        recording_audio_backend fresh;
        set_audio_backend(&fresh);
        open_audio();
        fresh.calls.clear();
        get_sound("beep")->play(r.left, r.right);
        recorded expected = {"create_sound(effect, " + std::to_string(beep_bytes().size()) +
                                 " bytes) -> sound1",
                             "play_sound(free, sound1, paused) -> channel1"};
        // The rows follow volume = louder ear / 255 and pan = (right − left) / louder ear: 128, 64
        // gives volume 128/255 and pan (64 − 128) / 128 = -0.5. A volume of 1 or a pan of 0 is not
        // sent, so 255, 255 sends neither and 0, 0 sends only volume 0.
        expected.insert(expected.end(), r.levels.begin(), r.levels.end());
        expected.push_back("set_paused(channel1, false)");
        EXPECT_EQ(fresh.calls, expected) << r.left << " " << r.right;
        // Closing between rows makes the next open_audio create a new system on that row's fresh
        // backend.
        close_audio();
    }
}

TEST_F(sound_test, effect_is_read_from_the_archives_at_its_first_play_only)
{
    open();
    get_sound("beep")->play(255, 255);
    get_sound("beep")->play(255, 255);
    // sound_data holds the bytes the backend received for sound 1, showing the archive file was
    // passed on unchanged.
    EXPECT_EQ(audio.sound_data.at(1), beep_bytes());
    // One load, then two plays that each take a new free channel.
    EXPECT_EQ(audio.calls, recorded({"create_sound(effect, " + std::to_string(beep_bytes().size()) +
                                         " bytes) -> sound1",
                                     "play_sound(free, sound1, paused) -> channel1",
                                     "set_paused(channel1, false)",
                                     "play_sound(free, sound1, paused) -> channel2",
                                     "set_paused(channel2, false)"}));
}

TEST_F(sound_test, songs_play_at_full_volume_with_the_highest_priority)
{
    open();
    music::play(music::get("song"));
    // Songs set priority 0 and send neither volume nor pan.
    EXPECT_EQ(audio.calls, recorded({"create_sound(song, " + std::to_string(song_bytes().size()) +
                                         " bytes) -> sound1",
                                     "play_sound(free, sound1, paused) -> channel1",
                                     "set_priority(channel1, 0)", "set_paused(channel1, false)"}));
    EXPECT_EQ(audio.sound_data.at(1), song_bytes());
    EXPECT_EQ(current_music, music::get("song"));
}

TEST_F(sound_test, the_current_song_is_not_restarted)
{
    open();
    music::play(music::get("song"));
    audio.calls.clear();
    music::play(music::get("song"));
    // Playing the song that is already current makes no call at all.
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(sound_test, another_song_stops_the_old_channel_and_takes_a_free_one)
{
    open();
    music::play(music::get("song"));
    audio.calls.clear();
    music::play(music::get("other"));
    // The old channel is stopped rather than reused, and the new song is loaded as sound2.
    EXPECT_EQ(audio.calls, recorded({"stop(channel1)",
                                     "create_sound(song, " + std::to_string(song_bytes().size()) +
                                         " bytes) -> sound2",
                                     "play_sound(free, sound2, paused) -> channel2",
                                     "set_priority(channel2, 0)", "set_paused(channel2, false)"}));
}

TEST_F(sound_test, a_song_played_while_one_plays_takes_over_its_channel)
{
    open();
    music::play(music::get("song"));
    audio.calls.clear();
    // Playing a song directly while another plays reuses the music channel. calls[0] is that
    // song's load.
    music::get("other")->play(255, 255);
    EXPECT_EQ(audio.calls[1], "play_sound(reuse channel1, sound2, paused) -> channel1");
}

TEST_F(sound_test, stop_forgets_the_song_so_it_can_start_again)
{
    open();
    // With no current song there is nothing to stop.
    music::stop();
    EXPECT_TRUE(audio.calls.empty());
    music::play(music::get("song"));
    music::stop();
    EXPECT_FALSE(current_music);
    audio.calls.clear();
    music::play(music::get("song"));
    // The song is still loaded as sound1, so no load comes first, but its channel is a new one.
    EXPECT_EQ(audio.calls[0], "play_sound(free, sound1, paused) -> channel2");
}

TEST_F(sound_test, empty_names_give_no_song_but_an_effect_named_by_folder_and_extension)
{
    open();
    EXPECT_FALSE(music::get(""));
    // The same name gives the same object both times.
    EXPECT_EQ(get_sound(""), get_sound(""));
    get_sound("")->play(255, 255);
    // The empty name read sounds/.ogg, whose bytes are the beep.
    EXPECT_EQ(audio.sound_data.at(1), beep_bytes());
}

TEST_F(sound_test, switched_off_kinds_play_nothing_and_read_no_file)
{
    get_config_section("audio").set("effects", "off");
    get_config_section("audio").set("music", "off");
    read_audio_config();
    open_audio();  // as the sound settings do when a switch is turned on
    audio.calls.clear();
    // A switched-off effect never looks its file up, so an unknown name does not throw.
    EXPECT_NO_THROW(get_sound("not in the archives")->play(255, 255));
    // The song stays current and starts when music is switched on.
    music::play(music::get("song"));
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(current_music, music::get("song"));
}

TEST_F(sound_test, closed_audio_plays_nothing)
{
    // With audio closed the file is not looked up either.
    EXPECT_NO_THROW(get_sound("not in the archives")->play(255, 255));
    update_sound();
    pause_sounds();
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(sound_test, missing_file_passes_its_error_to_the_caller)
{
    open();
    // With audio open the lookup runs, and its file_not_found reaches the caller for effects and
    // songs alike.
    EXPECT_THROW(get_sound("missing")->play(255, 255), ostrel::file_not_found);
    EXPECT_THROW(music::get("missing")->play(255, 255), ostrel::file_not_found);
}

TEST_F(sound_test, undecodable_data_is_logged_once_while_audio_stays_open)
{
    open();
    audio.failures["create_sound"] = audio_error_format;
    std::string log = logged([] {
        get_sound("beep")->play(255, 255);
        get_sound("beep")->play(255, 255);
    });
    // The failed load is logged once, and the second play does not try again while the same system
    // stays open.
    EXPECT_EQ(log, "FMOD error while creating sound: Unsupported file or audio format.\n");
    EXPECT_EQ(audio.calls, recorded({"create_sound(effect, " + std::to_string(beep_bytes().size()) +
                                     " bytes) -> null"}));
    // Reopened audio tries once more.
    open_audio();
    audio.calls.clear();
    logged([] { get_sound("beep")->play(255, 255); });
    // A single create_sound: the new system made one more attempt.
    EXPECT_EQ(audio.calls.size(), 1u);
}

TEST_F(sound_test, failed_play_skips_volume_pan_and_unpausing)
{
    open();
    audio.failures["play_sound"] = audio_error_no_channel;
    std::string log = logged([] {
        get_sound("beep")->play(128, 64);
        music::play(music::get("song"));
    });
    EXPECT_EQ(log,
              "FMOD error while playing sound: No channel could be had to play the sound.\n"
              "FMOD error while playing music: No channel could be had to play the sound.\n");
    // Each failed play ends its sequence, so the effect's volume, pan and both unpause calls never
    // happen.
    EXPECT_EQ(audio.calls.size(), 4u);  // two loads, two plays
}

TEST_F(sound_test, failed_channel_calls_are_logged_and_the_play_goes_on)
{
    open();
    audio.failures["set_priority"] = audio_error_invalid_handle;
    audio.failures["set_pan"] = audio_error_invalid_handle;
    std::string log = logged([] {
        music::play(music::get("song"));
        get_sound("beep")->play(0, 255);
    });
    EXPECT_EQ(log,
              "FMOD error while setting priority: An invalid handle was passed.\n"
              "FMOD error while setting pan: An invalid handle was passed.\n");
    // The song took channel1, so the beep played on channel2 and was still unpaused despite the
    // failed pan.
    EXPECT_EQ(audio.calls.back(), "set_paused(channel2, false)");
}

TEST_F(sound_test, failed_stop_is_logged_and_the_channel_forgotten)
{
    open();
    music::play(music::get("song"));
    audio.failures["stop"] = audio_error_invalid_handle;
    std::string log = logged([] { music::stop(); });
    EXPECT_EQ(log, "FMOD error while stopping music: An invalid handle was passed.\n");
    // The channel is forgotten even though the stop failed.
    EXPECT_EQ(music_channel, nullptr);
}

TEST_F(sound_test, the_music_channel_does_not_outlive_its_system)
{
    open();
    music::play(music::get("song"));
    // Opening audio again while it is open makes a new system, from which the old music channel
    // must not carry over.
    open_audio();
    audio.calls.clear();
    current_music->play(255, 255);
    // The song is loaded again as sound2 and takes a free channel instead of reusing channel1.
    EXPECT_EQ(audio.calls[1], "play_sound(free, sound2, paused) -> channel2");
}

TEST_F(sound_test, flushing_releases_effects_then_songs_in_name_order)
{
    open();
    for (const char* name : {"b", "beep", "a"})
        get_sound(name)->play(255, 255);
    music::get("song")->play(255, 255);
    music::get("other")->play(255, 255);
    audio.calls.clear();
    // Effects are released in name order a, b, beep (sounds 3, 1, 2), then songs other, song (5,
    // 4).
    flush_sounds();
    // Sounds 1 to 5 were loaded as b, beep, a, song, other.
    EXPECT_EQ(audio.calls, recorded({"release_sound(sound3)", "release_sound(sound1)",
                                     "release_sound(sound2)", "release_sound(sound5)",
                                     "release_sound(sound4)"}));
    audio.calls.clear();
    // Released sounds are forgotten, so a second flush makes no call.
    flush_sounds();
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(sound_test, pausing_goes_through_the_master_group)
{
    open();
    // Each pause or unpause asks the backend for the master group again.
    pause_sounds();
    unpause_sounds();
    update_sound();
    EXPECT_EQ(audio.calls,
              recorded({"get_master_group -> group", "set_group_paused(true)",
                        "get_master_group -> group", "set_group_paused(false)", "update"}));
    audio.calls.clear();
    audio.failures["get_master_group"] = audio_error_unsupported;
    std::string log = logged([] { pause_sounds(); });
    EXPECT_EQ(log, "FMOD error while getting master group: "
                   "The operation is not supported on this channel.\n");
    // Without a group nothing is paused, and only the failed request is recorded.
    EXPECT_EQ(audio.calls, recorded({"get_master_group -> null"}));
}

TEST_F(sound_test, switches_are_on_unless_exactly_off)
{
    struct row {
        const char* value;
        bool on;
    } rows[] = {{"", true}, {"on", true}, {"off", false}, {"Off", true}, {"off ", true}};
    for (const row& r : rows) {
        get_config_section("audio").set("effects", r.value);
        get_config_section("audio").set("music", r.value);
        read_audio_config();
        EXPECT_EQ(effects_enabled, r.on) << r.value;
        EXPECT_EQ(music_enabled, r.on) << r.value;
    }
}

TEST_F(sound_test, sound_system_opens_audio_and_logs_its_channels)
{
    // These counts feed the two channel lines expected in the log below.
    audio.hardware_2d = 1;
    audio.hardware_3d = 2;
    audio.hardware_total = 3;
    audio.software = 8;
    std::string log = logged([&] {
        // Building sound_system opens audio. Its destruction at the end of this scope releases
        // loaded sounds and closes audio, all while stderr is captured.
        sound_system sound;
        get_sound("beep")->play(255, 255);
        audio.calls.clear();
    });
    EXPECT_EQ(log,
              "FMOD hardware channels available: 3 (1 2D, 2 3D)\n"
              "FMOD software channels available: 8\n"
              "Shutting down sound system...\n"
              "Sound system successfully shut down.\n");
    // Calls were cleared after the play, so only the shutdown's release and close remain.
    EXPECT_EQ(audio.calls, recorded({"release_sound(sound1)", "close"}));
    EXPECT_EQ(sound_sys, nullptr);
}

TEST_F(sound_test, sound_system_stays_closed_when_both_kinds_are_off)
{
    get_config_section("audio").set("effects", "off");
    get_config_section("audio").set("music", "off");
    // With both kinds off no system opens, yet the shutdown lines are still logged.
    std::string log = logged([] { sound_system sound; });
    EXPECT_TRUE(audio.calls.empty());
    EXPECT_EQ(log, "Shutting down sound system...\nSound system successfully shut down.\n");
}

TEST_F(sound_test, no_sound_device_is_logged_once_and_nothing_plays)
{
    audio.failures["create_system"] = audio_error_no_device;
    std::string log = logged([] {
        sound_system sound;
        for (int i = 0; i < 3; ++i) {
            get_sound("beep")->play(255, 255);
            music::play(music::get("song"));
            update_sound();
        }
    });
    EXPECT_EQ(log,
              "FMOD error while creating sound system: No sound device could be opened.\n"
              "Shutting down sound system...\n"
              "Sound system successfully shut down.\n");
    // After the failed open, effects, songs and updates make no calls and log nothing more.
    EXPECT_EQ(audio.calls, recorded({"create_system"}));
}

TEST_F(sound_test, a_second_sound_system_while_audio_is_open_is_refused)
{
    sound_system sound;
    EXPECT_DEATH(sound_system second, "failed assertion `!sound_sys'");
}

// Through SDL_mixer to what the sound device receives.
TEST_F(sound_test, effect_at_full_left_through_sdl_mixer_is_heard_on_the_left_only)
{
    // Removing the backend makes open_audio use its default, which this test drives through
    // SDL_mixer and the disk driver.
    set_audio_backend(nullptr);
    lantrix_test::disk_audio disk;
    open_audio();
    ASSERT_NE(sound_sys, nullptr);
    // Full left and none right, so the right ear must stay exactly 0.
    get_sound("beep")->play(255, 0);
    // close_audio is the callback that stops writing before the file is read.
    lantrix_test::stereo_stream s = disk.record(1.5, close_audio);
    EXPECT_GT(lantrix_test::peak(s.left), 12000);
    EXPECT_EQ(lantrix_test::peak(s.right), 0);
}

TEST_F(sound_test, current_song_through_sdl_mixer_is_audible)
{
    set_audio_backend(nullptr);
    lantrix_test::disk_audio disk;
    open_audio();
    ASSERT_NE(sound_sys, nullptr);
    music::play(music::get("song"));
    lantrix_test::stereo_stream s = disk.record(1.5, close_audio);
    // Measured from the first sound, past the silence written before the song began.
    EXPECT_GT(lantrix_test::peak(s.left, lantrix_test::first_sound(s)), 1000);
}

}
