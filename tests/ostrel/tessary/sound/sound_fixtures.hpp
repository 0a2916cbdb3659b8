#ifndef TESTS_OSTREL_TESSARY_SOUND_SOUND_FIXTURES_HPP
#define TESTS_OSTREL_TESSARY_SOUND_SOUND_FIXTURES_HPP

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace lantrix_test {

// An Ogg Vorbis file of a mono 440 Hz sine at half amplitude.
std::string ogg_beep(double seconds = 0.5);

// The smallest Impulse Tracker module that plays: one pattern holding one
// note at its first row on channel 1, a looped square-wave sample, so the
// note sounds for the whole pattern (about 7.7 s) and the song then ends.
std::string impulse_tracker_song();
// That song, made once for the run.
const std::string& song_bytes();

// How the configuration writes a switch.
inline const char* on_off(bool on)
{
    return on ? "on" : "off";
}

// Interleaved signed 16-bit stereo frames, as SDL's disk driver writes them.
struct stereo_stream {
    std::vector<std::int16_t> left, right;
};
stereo_stream read_stereo_file(const std::string& path);

// The highest magnitude among the samples from..to.
int peak(const std::vector<std::int16_t>& samples, std::size_t from = 0,
         std::size_t to = std::size_t(-1));
// The first frame that is not silent (the size when all are).
std::size_t first_sound(const stereo_stream& s);

const int frames_per_second = 44100;

// Points SDL's audio at a driver for the life of the object; the test
// programs otherwise run with the dummy driver.
class audio_driver {
public:
    explicit audio_driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~audio_driver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    audio_driver(const audio_driver&) = delete;
    audio_driver& operator=(const audio_driver&) = delete;
};

// SDL's disk driver writes what the mixer produces to a file, faster than
// real time.
class disk_audio : audio_driver {
public:
    disk_audio();
    ~disk_audio();

    // Lets the mixer run until the file holds that much more sound, then
    // closes audio with `close` so that nothing more is written. Gives the
    // whole file: the silence written since audio opened comes first.
    stereo_stream record(double seconds, const std::function<void()>& close);

private:
    std::uintmax_t written() const;
    std::string path;
};

}

#endif
