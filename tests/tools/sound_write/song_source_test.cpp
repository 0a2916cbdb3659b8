/*
 * Checks the song text format and the module writer: note words become semitone numbers, voice
 * lines fill pattern rows a step apart, samples are synthesised from a waveform name, and bad
 * lines raise std::invalid_argument naming their line. It also checks that write_impulse_module
 * lays out the header, orders, samples and packed patterns in the Impulse Tracker layout.
 */
#include "sound_write/song_source.hpp"

#include <gtest/gtest.h>

#include "sound_write/impulse_module.hpp"

namespace {

using namespace ostrel::tools;

TEST(song_source, note_words_count_semitones_from_c_0)
{
    struct note {
        const char* word;
        int number;
    };
    // The number is octave × 12 plus the semitone within the octave: Bb3 is 3 × 12 + 10 = 46, and
    // A-4 is 48 + 9 = 57.
    for (const note& n : {note{"C-0", 0}, note{"C-5", 60}, note{"C#5", 61}, note{"Bb3", 46}, note{"B-9", 119},
                          note{"A-4", 57}})
        EXPECT_EQ(note_number(n.word), n.number) << n.word;
    // These are rejected: H as a letter, a missing or doubled sign, a non-digit octave, a note
    // below C-0 and a small letter.
    for (const char* bad : {"H-5", "C5", "C-x", "Cb0", "C--5", "c-5"})
        EXPECT_THROW(note_number(bad), std::invalid_argument) << bad;
}

TEST(song_source, voices_fill_rows_by_steps_and_samples_are_synthesised)
{
    // With step 2 each word of a voice takes two rows, and a later voice line for the same channel
    // carries on from where the last one stopped.
    const impulse_module module = module_of_song("# a song\n"
                                                 "name Test Song\n"
                                                 "speed 4\n"
                                                 "tempo 140\n"
                                                 "channels 2\n"
                                                 "step 2\n"
                                                 "sample lead square 40\n"
                                                 "sample drum noise\n"
                                                 "pattern a\n"
                                                 "voice 1 lead C-5 . off\n"
                                                 "voice 2 drum . A-4:20\n"
                                                 "voice 1 lead D-5\n"
                                                 "pattern b\n"
                                                 "order a b a\n");
    EXPECT_EQ(module.name, "Test Song");
    EXPECT_EQ(module.speed, 4);
    EXPECT_EQ(module.tempo, 140);
    EXPECT_EQ(module.orders, (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(module.samples.size(), 2u);
    EXPECT_TRUE(module.samples[0].looped);
    EXPECT_EQ(module.samples[0].data.size(), 64u);
    // The square wave is 100 in its first sample and -100 in its last.
    EXPECT_EQ(module.samples[0].data[0], 100);
    EXPECT_EQ(module.samples[0].data[63], -100);
    EXPECT_EQ(module.samples[0].volume, 40);
    EXPECT_FALSE(module.samples[1].looped);
    EXPECT_EQ(module.samples[1].volume, 64);

    ASSERT_EQ(module.patterns.size(), 2u);
    const auto& rows = module.patterns[0].rows;
    // Patterns have 32 rows even when their voices use fewer, as here, or none, as with pattern b.
    ASSERT_EQ(rows.size(), 32u);
    for (const auto& row : rows)
        ASSERT_EQ(row.size(), 2u);
    // Row 0 plays C-5, note 60, with sample 1; samples count from 1 in the order they are
    // declared.
    EXPECT_EQ(rows[0][0].note, 60);
    EXPECT_EQ(rows[0][0].sample, 1);
    // -1 marks a row without a note, as for the "." at row 2.
    EXPECT_EQ(rows[1][0].note, -1);
    EXPECT_EQ(rows[2][0].note, -1);
    // "off" at row 4 becomes note 254 with no sample.
    EXPECT_EQ(rows[4][0].note, 254);
    EXPECT_EQ(rows[4][0].sample, 0);
    EXPECT_EQ(rows[6][0].note, 62);
    EXPECT_EQ(rows[2][1].note, 57);
    EXPECT_EQ(rows[2][1].sample, 2);
    EXPECT_EQ(rows[2][1].volume, 20);
    EXPECT_EQ(module.patterns[1].rows.size(), 32u);
}

TEST(song_source, faults_name_their_line)
{
    struct fault {
        const char* text;
        const char* message;
    };
    // Channel numbers run from 1 to 64 and note volumes from 0 to 64; at step 64 the fifth word
    // would land on row 256, past the 200-row limit.
    for (const fault& f :
         {fault{"voice 1 x C-5\n", "line 1: a voice before the first pattern"},
          fault{"pattern a\nvoice 1 x C-5\n", "line 2: no sample 'x'"},
          fault{"sample s sine\npattern a\nvoice 65 s C-5\n", "line 3: '65' is not a number from 1 to 64"},
          fault{"sample s sine\npattern a\nvoice 1 s C-5:65\n", "line 3: '65' is not a number from 0 to 64"},
          fault{"sample s hum\n", "line 1: unknown waveform 'hum'"},
          fault{"sample s sine\nsample s saw\n", "line 2: sample 's' given twice"},
          fault{"pattern a\norder b\n", "line 2: no pattern 'b'"},
          fault{"tempo 300\n", "line 1: '300' is not a number from 32 to 255"},
          fault{"speed 6 7\n", "line 1: '7' is one word too many"},
          fault{"sample s sine\npattern a\nstep 64\nvoice 1 s . . . . C-5\n", "line 4: a pattern holds at most 200 rows"},
          fault{"sample s sine\npattern a\n", "a song needs an order line"},
          fault{"drums on\n", "line 1: unknown command 'drums'"}}) {
        try {
            module_of_song(f.text);
            ADD_FAILURE() << f.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), f.message) << f.text;
        }
    }
}

// Reads a little-endian 16-bit value at the given offset, as the module file stores them.
unsigned int u16(const std::string& s, std::size_t at)
{
    return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

unsigned int u32(const std::string& s, std::size_t at)
{
    return u16(s, at) | u16(s, at + 2) << 16;
}

TEST(impulse_module, the_file_holds_header_orders_samples_and_packed_patterns_at_their_offsets)
{
    impulse_module module;
    module.name = "Tune";
    module.speed = 5;
    module.tempo = 99;
    module.channels = 2;
    module_sample sample;
    sample.name = "beep";
    sample.data = {10, -10, 20};
    sample.looped = true;
    sample.c5_speed = 16744;
    sample.volume = 50;
    module.samples = {sample};
    module_pattern pattern;
    pattern.rows.assign(32, std::vector<module_cell>(2));
    pattern.rows[0][1] = {60, 1, 32};
    // A volume of -1 leaves the volume out, so row 1 packs only the note.
    pattern.rows[1][0] = {254, 0, -1};
    module.patterns = {pattern};
    module.orders = {0, 0};

    const std::string it = write_impulse_module(module);
    EXPECT_EQ(it.substr(0, 4), "IMPM");
    EXPECT_EQ(it.substr(4, 4), "Tune");
    EXPECT_EQ(u16(it, 32), 3u);  // two orders and the end mark
    EXPECT_EQ(u16(it, 34), 0u);  // no instruments
    EXPECT_EQ(u16(it, 36), 1u);
    EXPECT_EQ(u16(it, 38), 1u);
    EXPECT_EQ(it[50], 5);
    EXPECT_EQ(it[51], 99);
    EXPECT_EQ(it[64], 32);            // channel 1 on
    EXPECT_EQ(it[66], char(32 | 128));  // channel 3 off
    // The order list starts at 192: pattern 0 twice, then the end mark 0xFF.
    EXPECT_EQ(it.substr(192, 3), std::string("\0\0\xff", 3));

    // After the orders come 32-bit offsets: the one sample header's at 195 and the one pattern's
    // at 199.
    const std::size_t sample_header = u32(it, 195), pattern_at = u32(it, 199);
    EXPECT_EQ(it.substr(sample_header, 4), "IMPS");
    EXPECT_EQ(it[sample_header + 18], 0x11);  // present and looped
    EXPECT_EQ(it[sample_header + 19], 50);
    EXPECT_EQ(u32(it, sample_header + 48), 3u);
    // At 48 the header holds the length in samples and at 56 the loop's end, both 3.
    EXPECT_EQ(u32(it, sample_header + 56), 3u);
    EXPECT_EQ(u32(it, sample_header + 60), 16744u);
    const std::size_t data = u32(it, sample_header + 72);
    // Sample data is signed 8-bit, so -10 is stored as 0xF6.
    EXPECT_EQ(it.substr(data), std::string("\x0a\xf6\x14", 3));

    // Row 0: channel 2 with note, sample and volume; row 1: channel 1 with
    // a cut; 30 empty rows.
    const std::string packed = std::string("\x82\x07\x3c\x01\x20\0\x81\x01\xfe\0", 10) + std::string(30, '\0');
    // The pattern header gives the packed size and then the row count; the packed data begins 8
    // bytes in.
    EXPECT_EQ(u16(it, pattern_at), packed.size());
    EXPECT_EQ(u16(it, pattern_at + 2), 32u);
    EXPECT_EQ(it.substr(pattern_at + 8, packed.size()), packed);
}

TEST(impulse_module, refuses_what_the_format_cannot_hold)
{
    // This is the smallest valid song: one sample, one empty pattern and one order.
    impulse_module module = module_of_song("sample s sine\npattern a\norder a\n");
    EXPECT_NO_THROW(write_impulse_module(module));
    // Each copy below breaks one limit: an order for a missing pattern, 201 rows, a sample number
    // beyond the one sample, and empty sample data.
    impulse_module bad = module;
    bad.orders = {1};
    EXPECT_THROW(write_impulse_module(bad), std::invalid_argument);
    bad = module;
    bad.patterns[0].rows.resize(201, bad.patterns[0].rows[0]);
    EXPECT_THROW(write_impulse_module(bad), std::invalid_argument);
    bad = module;
    bad.patterns[0].rows[3][0].sample = 2;
    EXPECT_THROW(write_impulse_module(bad), std::invalid_argument);
    bad = module;
    bad.samples[0].data.clear();
    EXPECT_THROW(write_impulse_module(bad), std::invalid_argument);
}

}
