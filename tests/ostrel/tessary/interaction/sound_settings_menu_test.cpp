/*
 * Runs the sound settings menu, configure_sound, under scripted keys against a recording audio
 * backend. Each sound_case sets effects and music in [audio], opens audio if either is on, may
 * start a song, and then clears the record. After every scripted key, the check compares the
 * backend calls made, whether a sound system is open, the [audio] section written to the file, and
 * the two drawn rows. The fixture installs the backend for each test and removes it after stopping
 * music and closing audio.
 */
#include "ostrel/tessary/interaction/sound_settings_menu.hpp"

#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/interaction/window_script.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_fixtures.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "support/add_once.hpp"
#include "support/config_file_section.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using recorded = std::vector<std::string>;
using lantrix_test::on_off;
using lantrix_test::song_bytes;

const int down = SDLK_DOWN, accept = SDLK_RETURN, cancel = SDLK_ESCAPE;

class sound_settings_menu_test : public lantrix_test::scripted_window_fixture {
protected:
    void SetUp() override
    {
        scripted_window_fixture::SetUp();
        // add_once keys on the name, so the song's data file is added only once however many tests
        // set up.
        lantrix_test::add_once("sound_settings_menu_test",
                               [] { lantrix_test::add_data_files({{"music/settings_menu.it", song_bytes()}}); });
        set_audio_backend(&audio);
    }

    void TearDown() override
    {
        music::stop();
        close_audio();
        set_audio_backend(nullptr);
        scripted_window_fixture::TearDown();
    }

    // What holds after an input: the audio calls it made, whether audio is
    // open, the two rows with the cursor's row, and [audio] in the file.
    struct after {
        int sym;
        recorded calls;
        bool open;
        int selected;
        bool effects, music_on;
    };

    struct sound_case {
        const char* what;
        bool effects, music_on, song;
        std::vector<after> inputs;
    };

    void run_case(const sound_case& c)
    {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh backend, so earlier cases leave no recorded calls behind.
        audio = recording_audio_backend();
        get_config_section("audio").set("effects", on_off(c.effects));
        get_config_section("audio").set("music", on_off(c.music_on));
        read_audio_config();
        if (c.effects || c.music_on)
            open_audio();
        if (c.song)
            music::play(music::get("settings_menu"));
        // Opening audio and starting the song are setup rather than the menu's doing, so their
        // calls are dropped before the first input.
        audio.calls.clear();
        std::vector<lantrix_test::scripted_input> inputs;
        for (const after& a : c.inputs)
            inputs.push_back({a.sym, [this, a] {
                                  // Less the screen loop's update of every step.
                                  recorded calls;
                                  for (const std::string& call : audio.calls)
                                      if (call != "update")
                                          calls.push_back(call);
                                  EXPECT_EQ(calls, a.calls);
                                  audio.calls.clear();
                                  EXPECT_EQ(sound_sys != nullptr, a.open);
                                  EXPECT_EQ(lantrix_test::config_file_section("audio"),
                                            std::string("[audio]\neffects=") + on_off(a.effects) +
                                                "\nmusic=" + on_off(a.music_on) + "\n");
                                  // Cancel closes the window, so there are no rows left to check.
                                  if (a.sym == cancel)
                                      return;
                                  // The window: 320 wide, two rows high, centred.
                                  const int h = 2 * row_height();
                                  expect_menu_rows(160, pulldown_y(h), 320,
                                                   {std::string("Sound effects: ") + on_off(a.effects),
                                                    std::string("Music: ") + on_off(a.music_on)},
                                                   a.selected);
                              }});
        run_inputs(
            [] {
                // The menu's own result is not checked here, so the lambda just returns 0.
                configure_sound();
                return 0;
            },
            inputs);
        // Music is stopped and audio closed after each case as well as in TearDown, since all
        // cases run one after another in the same test.
        music::stop();
        close_audio();
    }

    recording_audio_backend audio;
};

TEST_F(sound_settings_menu_test, rows_switch_their_sound_at_once_and_write_it_table)
{
    // These are the calls seen when audio opens. With a song playing, its sound is also created
    // from the data file's bytes, played paused, given a priority and then unpaused.
    const recorded opening = {"create_system", "init(8)", "get_hardware_channels", "get_software_channels"};
    recorded opening_with_song = opening;
    opening_with_song.insert(opening_with_song.end(),
                             {"create_sound(song, " + std::to_string(song_bytes().size()) + " bytes) -> sound2",
                              "play_sound(free, sound2, paused) -> channel2", "set_priority(channel2, 0)",
                              "set_paused(channel2, false)"});
    // Each input is {key, backend calls, open, selected row, effects, music}. In the second case
    // effects are off, so turning music off closes audio entirely, and turning it back on reopens
    // audio and plays the song again from the opening calls. In the first case the effects row
    // makes no backend calls at all.
    const sound_case cases[] = {
        {"effects go off and on while the music plays on",
         true,
         true,
         true,
         {{accept, {}, true, 0, false, true},
          {accept, {}, true, 0, true, true},
          {cancel, {}, true, 0, true, true}}},
        {"music off closes audio with effects off; on again it starts the song afresh",
         false,
         true,
         true,
         {{down, {}, true, 1, false, true},
          {accept, {"stop(channel1)", "release_sound(sound1)", "close"}, false, 1, false, false},
          {accept, opening_with_song, true, 1, false, true},
          {cancel, {}, true, 1, false, true}}},
        {"without a song the music row only opens and closes audio",
         false,
         false,
         false,
         {{down, {}, false, 1, false, false},
          {accept, opening, true, 1, false, true},
          {accept, {"close"}, false, 1, false, false},
          {cancel, {}, false, 1, false, false}}},
    };
    for (const sound_case& c : cases)
        run_case(c);
}

}
