/*
 * Runs the SDL_mixer audio backend against real SDL audio. Most tests open a system with 8
 * channels, load the Ogg beep or the tracker song from sound_fixtures, and play it. The tests that
 * listen switch SDL to its disk driver and let the mixer write a stretch of output. They then
 * close the system and read the file back to measure each ear's peak. Other tests check handles
 * and channel choice through the backend's return codes and SDL_mixer's counts of paused and
 * playing channels.
 */
#include "ostrel/tessary/sound/sdl_mixer_backend.hpp"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "sound_fixtures.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::stereo_stream;

using lantrix_test::audio_driver;
using lantrix_test::disk_audio;
using lantrix_test::frames_per_second;

// Lets the mixer run for that much sound, then closes the system.
stereo_stream record(disk_audio& disk, std::unique_ptr<audio_system>& system, double seconds)
{
    // Closing and resetting the system inside the callback stops the mixer before the file is
    // read. The recording then cannot grow while it is parsed, and system is empty afterwards.
    return disk.record(seconds, [&] {
        system->close();
        system.reset();
    });
}

std::unique_ptr<audio_system> open_system()
{
    std::unique_ptr<audio_system> system;
    sdl_mixer_backend backend;
    EXPECT_EQ(backend.create_system(system), audio_ok);
    if (system) {
        // 8 channels, which reports_its_channels_as_software_channels expects back as the software
        // count.
        EXPECT_EQ(system->init(8), audio_ok);
    }
    return system;
}

audio_sound* make_sound(audio_system& system, const std::string& bytes, sound_kind kind)
{
    audio_sound* sound = nullptr;
    EXPECT_EQ(system.create_sound(bytes.data(), bytes.size(), kind, sound), audio_ok);
    EXPECT_NE(sound, nullptr);
    return sound;
}

using lantrix_test::first_sound;
using lantrix_test::peak;

// Starts the effect paused on a free channel.
audio_channel* start_paused(audio_system& system, audio_sound* sound)
{
    audio_channel* channel = nullptr;
    // A null first argument asks for any free channel. true starts it paused, so volume and pan
    // can be set before anything is heard.
    EXPECT_EQ(system.play_sound(nullptr, sound, true, channel), audio_ok);
    EXPECT_NE(channel, nullptr);
    return channel;
}

TEST(sdl_mixer_backend, each_ear_hears_its_share_of_volume_and_pan)
{
    struct row {
        float volume, pan;
        double left, right;  // each ear's share of full scale
    } rows[] = {
        {1, -1, 1, 0},
        {1, 1, 0, 1},
        // What the sound code asks for an effect at 128 left and 64 right.
        {float(128.0 / 255), -0.5f, 128.0 / 255, 64.0 / 255},
        {float(100.0 / 255), 0, 100.0 / 255, 100.0 / 255},
    };
    // Encoded once and reused by every row.
    const std::string beep_bytes = lantrix_test::ogg_beep();
    for (const row& r : rows) {
        // Each row gets a fresh disk file and system, because record closes the system.
        disk_audio disk;
        auto system = open_system();
        ASSERT_TRUE(system);
        audio_channel* channel =
            start_paused(*system, make_sound(*system, beep_bytes, sound_kind::effect));
        EXPECT_EQ(system->set_volume(channel, r.volume), audio_ok);
        EXPECT_EQ(system->set_pan(channel, r.pan), audio_ok);
        EXPECT_EQ(system->set_paused(channel, false), audio_ok);

        stereo_stream s = record(disk, system, 1.5);
        // The sine's own peak is half of full scale.
        for (auto [samples, share] : {std::pair(&s.left, r.left), std::pair(&s.right, r.right)}) {
            // An ear expected to be silent must be exactly zero. The other ear is compared as a
            // share of 16384 within 0.02. For example, volume 128/255 at pan -0.5 expects about
            // 8224 on the left and half that on the right.
            if (share == 0) {
                EXPECT_EQ(peak(*samples), 0) << r.volume << " " << r.pan;
            } else {
                EXPECT_NEAR(peak(*samples) / 16384.0, share, 0.02) << r.volume << " " << r.pan;
            }
        }
    }
}

TEST(sdl_mixer_backend, a_channel_starts_centred_at_full_volume_on_every_play)
{
    disk_audio disk;
    auto system = open_system();
    ASSERT_TRUE(system);
    audio_sound* beep = make_sound(*system, lantrix_test::ogg_beep(), sound_kind::effect);
    audio_channel* first = start_paused(*system, beep);
    // These settings are made on a channel that is then stopped and played again, so they must not
    // carry over.
    system->set_volume(first, 0.2f);
    system->set_pan(first, -1.0f);
    system->stop(first);
    // The only channel that was free, so the same one as before.
    audio_channel* second = nullptr;
    ASSERT_EQ(system->play_sound(nullptr, beep, false, second), audio_ok);
    EXPECT_EQ(second, first);

    stereo_stream s = record(disk, system, 1.5);
    // At full volume and centred, both ears peak near 16384. Had volume 0.2 stayed, the peak would
    // be about 3300.
    EXPECT_GT(peak(s.left), 12000);
    EXPECT_GT(peak(s.right), 12000);
}

TEST(sdl_mixer_backend, song_is_audible_and_starts_again_after_its_end)
{
    disk_audio disk;
    auto system = open_system();
    ASSERT_TRUE(system);
    audio_sound* song =
        make_sound(*system, lantrix_test::impulse_tracker_song(), sound_kind::song);
    audio_channel* channel = nullptr;
    ASSERT_EQ(system->play_sound(nullptr, song, false, channel), audio_ok);
    ASSERT_NE(channel, nullptr);

    // 14 seconds cover the song's first pass and well into a second one.
    stereo_stream s = record(disk, system, 14);
    // Skips the silence written before the song began, so the second windows below count from the
    // first sound.
    std::size_t start = first_sound(s);
    EXPECT_GT(peak(s.left, start, start + frames_per_second), 1000);
    // The module's one pattern lasts 7.68 s; a song that stopped there would
    // be silent in its tenth second.
    EXPECT_GT(peak(s.left, start + 9 * frames_per_second, start + 10 * frames_per_second), 1000);
}

TEST(sdl_mixer_backend, no_sound_device_gives_no_system)
{
    // Points SDL at a driver name that does not exist, until driver goes out of scope.
    audio_driver driver("no_such_driver");
    std::unique_ptr<audio_system> system;
    EXPECT_EQ(sdl_mixer_backend().create_system(system), audio_error_no_device);
    EXPECT_FALSE(system);
    // A device that can be had afterwards still opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(open_system());
}

TEST(sdl_mixer_backend, undecodable_bytes_give_a_format_error_and_no_sound)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    const std::string garbage = "this is neither Ogg Vorbis nor a module";
    for (sound_kind kind : {sound_kind::effect, sound_kind::song}) {
        // A non-null starting value shows that a failure sets the out handle to null rather than
        // leaving it alone.
        audio_sound* sound = reinterpret_cast<audio_sound*>(1);
        EXPECT_EQ(system->create_sound(garbage.data(), garbage.size(), kind, sound),
                  audio_error_format);
        EXPECT_EQ(sound, nullptr);
    }
}

TEST(sdl_mixer_backend, reports_its_channels_as_software_channels)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    int num2d = -1, num3d = -1, total = -1, software = -1;
    EXPECT_EQ(system->get_hardware_channels(num2d, num3d, total), audio_ok);
    EXPECT_EQ(system->get_software_channels(software), audio_ok);
    // No hardware channels are reported, and the software count equals what init was given.
    EXPECT_EQ(std::vector<int>({num2d, num3d, total, software}), std::vector<int>({0, 0, 0, 8}));
}

TEST(sdl_mixer_backend, sound_played_paused_waits_for_unpausing)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    audio_sound* beep = make_sound(*system, lantrix_test::ogg_beep(2), sound_kind::effect);
    audio_channel* channel = start_paused(*system, beep);
    // Mix_Paused(-1) counts paused channels over all channels, so 1 is the one started paused.
    EXPECT_EQ(Mix_Paused(-1), 1);
    system->set_paused(channel, false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    system->stop(channel);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(sdl_mixer_backend, master_group_pauses_the_device_and_keeps_channel_flags)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    audio_sound* beep = make_sound(*system, lantrix_test::ogg_beep(2), sound_kind::effect);
    audio_channel* channel = nullptr;
    system->play_sound(nullptr, beep, false, channel);
    audio_group* group = nullptr;
    ASSERT_EQ(system->get_master_group(group), audio_ok);
    ASSERT_NE(group, nullptr);
    system->set_group_paused(group, true);
    // Pausing the master group pauses the whole SDL audio device. SDL_mixer's per-channel paused
    // count stays 0, so each channel's own flag is untouched.
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PAUSED);
    EXPECT_EQ(Mix_Paused(-1), 0);
    system->set_group_paused(group, false);
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
}

TEST(sdl_mixer_backend, when_every_channel_is_busy_the_oldest_makes_way)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    // Re-initialising with 2 channels means the third play finds none free. The 3-second beep
    // keeps the first two busy meanwhile.
    system->init(2);
    audio_sound* beep = make_sound(*system, lantrix_test::ogg_beep(3), sound_kind::effect);
    audio_channel* channels[3] = {};
    for (auto& c : channels) {
        ASSERT_EQ(system->play_sound(nullptr, beep, false, c), audio_ok);
        // Start times are kept in whole milliseconds: make them differ.
        SDL_Delay(3);
    }
    EXPECT_NE(channels[0], channels[1]);
    // The third play took the channel that was started first.
    EXPECT_EQ(channels[2], channels[0]);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(sdl_mixer_backend, reusing_a_channel_plays_on_that_channel)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    audio_sound* beep = make_sound(*system, lantrix_test::ogg_beep(), sound_kind::effect);
    audio_channel *first = nullptr, *other = nullptr, *again = nullptr;
    system->play_sound(nullptr, beep, false, first);
    system->play_sound(nullptr, beep, false, other);
    // Passing a channel the backend handed out makes it play there instead of picking a free one.
    ASSERT_EQ(system->play_sound(first, beep, false, again), audio_ok);
    EXPECT_EQ(again, first);
}

TEST(sdl_mixer_backend, foreign_or_released_handles_are_refused)
{
    auto system = open_system();
    ASSERT_TRUE(system);
    audio_sound* beep = make_sound(*system, lantrix_test::ogg_beep(), sound_kind::effect);
    EXPECT_EQ(system->release_sound(beep), audio_ok);
    // A released handle is no longer known, so a second release is refused.
    EXPECT_EQ(system->release_sound(beep), audio_error_invalid_handle);
    audio_channel* channel = reinterpret_cast<audio_channel*>(1);
    EXPECT_EQ(system->play_sound(nullptr, beep, false, channel), audio_error_invalid_handle);
    // The refused play still clears the out channel.
    EXPECT_EQ(channel, nullptr);
}

}
