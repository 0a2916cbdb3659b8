/*
 * Builds the sound data and recording helpers the sound tests share. These are an encoded Ogg
 * beep, a minimal Impulse Tracker module laid out byte by byte, and disk_audio, which points SDL's
 * disk driver at a temporary file. disk_audio::record polls that file's size until enough frames
 * are written, then calls the caller's close. It then reads the whole file back as stereo samples,
 * which peak and first_sound measure.
 */
#include "sound_fixtures.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "sound_write/ogg_vorbis.hpp"

namespace lantrix_test {

namespace {

// Little-endian with the low byte first, so 0x1234 is written as 0x34 then 0x12. Bits above 16 are
// lost.
void put16(std::string& out, std::size_t at, unsigned value)
{
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>(value >> 8);
}

// Low half at at and high half at at + 2, so 0x00012345 becomes 0x45, 0x23, 0x01, 0x00.
void put32(std::string& out, std::size_t at, unsigned value)
{
    put16(out, at, value & 0xFFFF);
    put16(out, at + 2, value >> 16);
}

}

std::string ogg_beep(double seconds)
{
    const int rate = 44100;
    // The count truncates seconds × 44100, so 0.5 s gives 22050 samples. The 0.5 amplitude is why
    // a full-volume beep peaks near 16384 in 16-bit output.
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * double(i) / rate));
    return ostrel::tools::encode_ogg_vorbis(samples, rate);
}

std::string impulse_tracker_song()
{
    // The offset table follows the 0xC0-byte header. It holds 2 order bytes, then a 4-byte offset
    // to the sample header and another to the pattern.
    const std::size_t orders = 0xC0, sample_header = orders + 2 + 4 + 4;
    // The pattern has an 8-byte header and 68 packed bytes. The 64 bytes of sample data close the
    // file.
    const std::size_t pattern = sample_header + 80, sample_data = pattern + 8 + 68;
    std::string it(sample_data + 64, '\0');

    it.replace(0, 4, "IMPM");
    put16(it, 32, 2);       // orders
    put16(it, 34, 0);       // instruments: notes name samples directly
    put16(it, 36, 1);       // samples
    put16(it, 38, 1);       // patterns
    put16(it, 40, 0x0214);  // made with
    put16(it, 42, 0x0200);  // compatible with
    put16(it, 44, 0x0009);  // stereo, linear slides
    it[48] = char(128);     // global volume
    it[49] = 48;            // mixing volume
    it[50] = 6;             // speed
    it[51] = 125;           // tempo
    it[52] = char(128);     // separation
    // Every channel gets pan 32 at 64 + c and volume 64 at 128 + c. Only channel 0 lacks the 128
    // flag.
    for (int c = 0; c < 64; ++c) {
        it[64 + c] = static_cast<char>(c == 0 ? 32 : 32 | 128);  // the rest muted
        it[128 + c] = 64;
    }
    // A single order that plays pattern 0, followed by the marker.
    it[orders] = 0;
    it[orders + 1] = char(255);  // end of song
    // These stored offsets must match the layout computed above, or the module would point into
    // the wrong bytes.
    put32(it, orders + 2, sample_header);
    put32(it, orders + 6, pattern);

    it.replace(sample_header, 4, "IMPS");
    it[sample_header + 17] = 64;    // global volume
    it[sample_header + 18] = 0x11;  // sample present, looped
    it[sample_header + 19] = 64;    // volume
    it[sample_header + 46] = 0x01;  // signed samples
    it[sample_header + 47] = 32;    // default pan
    put32(it, sample_header + 48, 64);     // length
    put32(it, sample_header + 52, 0);      // loop begin
    put32(it, sample_header + 56, 64);     // loop end
    put32(it, sample_header + 60, 66904);  // C-5 speed
    put32(it, sample_header + 72, sample_data);

    put16(it, pattern, 68);  // packed length
    put16(it, pattern + 2, 64);
    // Row 0: channel 1, note and instrument follow: C-5 with sample 1. The
    // other 63 rows are empty.
    const char row[] = {char(0x81), 0x03, 0x3C, 0x01, 0x00};
    it.replace(pattern + 8, sizeof row, row, sizeof row);

    // 32 bytes at +96 then 32 at -96 form one period of a square wave, which the loop repeats.
    for (int i = 0; i < 64; ++i)
        it[sample_data + i] = static_cast<char>(i < 32 ? 96 : -96);
    return it;
}

stereo_stream read_stereo_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into memory. A file that cannot be opened gives empty streams.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stereo_stream s;
    // Each 4-byte frame is a left then a right little-endian 16-bit sample. A partial frame at the
    // end is dropped.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        auto sample = [&](std::size_t at) {
            // Bytes 0x00, 0x40 give 16384. The int16_t cast makes 0xFF, 0xFF read as -1.
            return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                             static_cast<unsigned char>(bytes[at + 1]) << 8);
        };
        s.left.push_back(sample(i));
        s.right.push_back(sample(i + 2));
    }
    return s;
}

int peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int result = 0;
    // to is clipped to the size, so the default reaches the end, and an empty range gives 0. abs
    // on an int turns -32768 into 32768 without overflow.
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        result = std::max(result, std::abs(int(samples[i])));
    return result;
}

std::size_t first_sound(const stereo_stream& s)
{
    for (std::size_t i = 0; i < s.left.size(); ++i)
        if (s.left[i] != 0 || s.right[i] != 0)
            return i;
    // Returns the size when every frame is silent, which peak then treats as an empty range.
    return s.left.size();
}

disk_audio::disk_audio() : audio_driver("disk")
{
    // The process id keeps test programs that run at the same time from sharing one file.
    path = (std::filesystem::temp_directory_path() /
            ("lantrix_disk_audio_" + std::to_string(getpid()) + ".raw"))
               .string();
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
}

disk_audio::~disk_audio()
{
    std::filesystem::remove(path);
}

stereo_stream disk_audio::record(double seconds, const std::function<void()>& close)
{
    // At 4 bytes per frame, 1.5 s asks for 264600 bytes beyond what is already written.
    auto wanted = written() + static_cast<std::uintmax_t>(seconds * frames_per_second * 4);
    // The limit only keeps a broken mixer from hanging the test.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (written() < wanted && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // close runs after the wait so writing stops before the file is read. If the time limit was
    // hit, whatever was written is returned.
    close();
    return read_stereo_file(path);
}

std::uintmax_t disk_audio::written() const
{
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // A file not yet created counts as 0 bytes.
    return error ? 0 : size;
}

const std::string& song_bytes()
{
    // Built on the first call and kept for the rest of the run.
    static const std::string bytes = impulse_tracker_song();
    return bytes;
}

}
