#ifndef TESTS_OSTREL_TESSARY_SOUND_SOUND_FIXTURES_HPP
#define TESTS_OSTREL_TESSARY_SOUND_SOUND_FIXTURES_HPP

#include <cstdint>
#include <string>
#include <vector>

namespace sound_fixtures {

// An Ogg Vorbis file of a mono 440 Hz sine at half amplitude.
std::string ogg_beep(double seconds = 0.5);

// The smallest Impulse Tracker module that plays: one pattern holding one
// note at its first row on channel 1, a looped square-wave sample, so the
// note sounds for the whole pattern (about 7.7 s) and the song then ends.
std::string impulse_tracker_song();

// Interleaved signed 16-bit stereo frames, as SDL's disk driver writes them.
struct stereo_stream {
    std::vector<std::int16_t> left, right;
};
stereo_stream read_stereo_file(const std::string& path);

}

#endif
