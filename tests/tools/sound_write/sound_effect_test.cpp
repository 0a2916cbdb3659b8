/*
 * Checks the sound-writing tool from text to bytes. sound_effect_of parses "rate" and "voice"
 * lines with name=value settings into a sound_effect, synthesize renders its voices to float
 * samples at the effect's rate, and encode_ogg_vorbis packs samples into an Ogg Vorbis stream.
 * Faults in the text come back as std::invalid_argument. The last test runs the built command and
 * compares its files with what the same functions produce in the test, the output's extension
 * choosing between an Impulse module and an Ogg effect.
 */
#include "sound_write/sound_effect.hpp"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "sound_write/ogg_vorbis.hpp"
#include "sound_write/song_source.hpp"
#include "sound_write/impulse_module.hpp"
#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tools;

TEST(sound_effect, voices_take_their_settings_and_glide_to_their_own_frequency_when_none_is_given)
{
    const sound_effect effect = sound_effect_of("# a beep\n"
                                                "rate 8000\n"
                                                "voice square start=0.5 length=0.25 freq=100 volume=1 attack=0\n"
                                                "voice noise freq=900 to=300 curve=2\n");
    EXPECT_EQ(effect.rate, 8000);
    ASSERT_EQ(effect.voices.size(), 2u);
    const effect_voice& square = effect.voices[0];
    EXPECT_EQ(square.shape, waveform::square);
    EXPECT_EQ(square.start, 0.5);
    // The square gives no "to", so it ends on its own 100 Hz, while the noise glides from 900 down
    // to 300.
    EXPECT_EQ(square.end_frequency, 100);
    EXPECT_EQ(effect.voices[1].end_frequency, 300);
    EXPECT_EQ(effect.voices[1].curve, 2);

    const std::vector<float> samples = synthesize(effect);
    // As long as the voice that ends last.
    ASSERT_EQ(samples.size(), 6000u);
    // Between the noise (0.1 s) and the square (from 0.5 s) all is silent;
    // the square starts at full volume, fading.
    EXPECT_TRUE(std::all_of(samples.begin() + 800, samples.begin() + 4000, [](float s) { return s == 0.0f; }));
    // Sample 4000 is 0.5 s × 8000, the square's first; with attack=0 and volume=1 it is already at
    // 1, and the silent run checked above spans samples 800 (0.1 s) to 4000.
    EXPECT_FLOAT_EQ(samples[4000], 1.0f);
    // Sample 5999 is the last one, where the square has faded almost to nothing.
    EXPECT_LT(std::abs(samples[5999]), 0.01f);
    // Sample 10 lies inside the noise's first 800 samples, so it is not silent.
    EXPECT_NE(samples[10], 0.0f);
}

TEST(sound_effect, loud_voices_are_clipped_and_noise_repeats_itself)
{
    // A sine at volume 3 overshoots the range of a sample and must be held to ±1.
    const sound_effect loud = sound_effect_of("voice sine length=0.1 freq=50 volume=3 attack=0\n"
                                              "voice noise length=0.1 freq=2000 volume=0.5\n");
    const std::vector<float> samples = synthesize(loud);
    // Peaks of exactly 1 and -1 show the mix is clipped rather than scaled down.
    EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 1.0f);
    EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), -1.0f);
    // A second synthesis gives equal samples, so the noise comes out the same on every call.
    EXPECT_EQ(synthesize(loud), samples);
}

TEST(sound_effect, faults_name_their_line)
{
    struct fault {
        const char* text;
        const char* message;
    };
    // Each fault tied to a text line is prefixed with "line N:"; the missing voice is found only
    // after the last line, so its message names no line.
    for (const fault& f : {fault{"voice hum\n", "line 1: unknown waveform 'hum'"},
                           fault{"voice sine freq=-3\n", "line 1: '-3' is not a number of 0 or more"},
                           fault{"voice sine pitch=3\n", "line 1: unknown setting 'pitch'"},
                           fault{"voice sine freq\n", "line 1: setting 'freq' without '='"},
                           fault{"voice sine length=0\n", "line 1: a voice lasts more than 0 and at most 30 seconds"},
                           fault{"rate 100\nvoice sine\n", "line 1: a rate from 8000 to 48000"},
                           fault{"# nothing\n", "an effect needs a voice"},
                           fault{"tone sine\n", "line 1: unknown command 'tone'"}}) {
        try {
            sound_effect_of(f.text);
            // Reached only when no exception is thrown; the loop goes on to the next case either
            // way.
            ADD_FAILURE() << f.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), f.message) << f.text;
        }
    }
}

TEST(ogg_vorbis, encodes_an_ogg_stream_of_vorbis_packets)
{
    // 2205 samples at 22050 Hz are 0.1 s of a constant level.
    const std::string short_file = encode_ogg_vorbis(std::vector<float>(2205, 0.25f), 22050);
    const std::string long_file = encode_ogg_vorbis(synthesize(sound_effect_of("voice noise length=2\n")), 22050);
    // Every Ogg page starts with "OggS", and the Vorbis header packets carry the word "vorbis".
    EXPECT_EQ(short_file.substr(0, 4), "OggS");
    EXPECT_NE(short_file.find("vorbis"), std::string::npos);
    EXPECT_GT(long_file.size(), short_file.size());
    EXPECT_THROW(encode_ogg_vorbis({}, 1), std::invalid_argument);
}

TEST(sound_write_command, writes_a_song_or_an_effect_by_the_output_name)
{
    lantrix_test::temp_folder folder;
    const std::string song_text = "sample s sine\npattern a\nvoice 1 s C-5\norder a\n";
    const std::string song = folder.write("tune.song", song_text), effect = folder.write("beep.synth", "voice sine\n");
    // The .it file must equal write_impulse_module of the parsed song, byte for byte.
    ASSERT_EQ(lantrix_test::run_program({SOUND_WRITE_COMMAND, song, folder.file("tune.it")}), 0);
    EXPECT_EQ(lantrix_test::read_file(folder.file("tune.it")), write_impulse_module(module_of_song(song_text)));
    ASSERT_EQ(lantrix_test::run_program({SOUND_WRITE_COMMAND, effect, folder.file("beep.ogg")}), 0);
    EXPECT_EQ(lantrix_test::read_file(folder.file("beep.ogg")).substr(0, 4), "OggS");
    // A song text cannot become an .ogg: the command exits 1 and, as the next line checks, leaves
    // no file.
    EXPECT_EQ(lantrix_test::run_program({SOUND_WRITE_COMMAND, song, folder.file("tune.ogg")}), 1);
    EXPECT_FALSE(boost::filesystem::exists(folder.file("tune.ogg")));
}

}
