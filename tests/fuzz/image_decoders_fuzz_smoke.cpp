// Runs the image decoders' fuzz target without libFuzzer: over files named on
// the command line (to replay a finding), over a bounded number of
// deterministic mutations of seed images made here (as a test of every
// build), or with --write-seeds DIR, writing those seeds as a corpus.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_smoke_run.hpp"
#include "ostrel/util/image/bitmap_codec.hpp"
#include "ostrel/util/image/bmp_codec.hpp"
#include "support/bmp_builder.hpp"


namespace {

// Each seed below is fed once as it is and then this many times mutated, so with the five seeds of
// make_seeds a run feeds 5 × 3001 = 15005 inputs.
const int mutations_per_seed = 3000;

// The seeds cover several header and pixel layouts: the two encoders' own output and three
// hand-built BMP files, paletted with a top-down height, with a 12-byte header and one bit per
// pixel, and 16-bit with masks.
std::vector<std::string> make_seeds()
{
    ostrel::multi_array<unsigned int, 2> image(ostrel::box_from_dimensions(ostrel::vec(3, 2)));
    for (std::size_t i = 0; i < image.data.size(); ++i)
        image.data[i] = 0x01020304u * unsigned(i + 1);
    std::vector<std::string> seeds = {ostrel::encode_bitmap(image), ostrel::encode_bmp(image)};

    lantrix_test::bmp_builder paletted;
    paletted.width = 3;
    // A negative height makes the rows run top-down in the BMP format.
    paletted.height = -2;
    paletted.bit_count = 8;
    paletted.colour_count = 4;
    paletted.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    paletted.rows = {std::string("\x00\x01\x02", 3), std::string("\x03\x02\x01", 3)};
    seeds.push_back(paletted.bytes());

    // It starts from a copy of the paletted builder, so any field not set again here keeps the
    // paletted seed's value.
    lantrix_test::bmp_builder core = paletted;
    core.header_size = 12;
    core.height = 2;
    core.colour_count = 0;
    core.bit_count = 1;
    core.palette = {0x000000, 0xFFFFFF};
    core.rows = {std::string("\xA0", 1), std::string("\x40", 1)};
    seeds.push_back(core.bytes());

    lantrix_test::bmp_builder masked;
    masked.width = 2;
    masked.height = 2;
    masked.bit_count = 16;
    masked.compression = 3;
    masked.masks = {0xF800, 0x07E0, 0x001F};
    masked.rows = {std::string("\x00\xF8\xE0\x07", 4), std::string("\x1F\x00\xFF\xFF", 4)};
    seeds.push_back(masked.bytes());
    return seeds;
}

std::string mutate(std::string data, std::mt19937& random)
{
    static const std::uint32_t interesting[] = {0, 1, 0x7F, 0x80, 0xFF, 0x100, 0x101, 0xFFFF, 0x10000,
                                                0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    const int steps = 1 + int(random() % 3);
    for (int step = 0; step < steps; ++step) {
        const std::size_t at = data.empty() ? 0 : random() % data.size();
        switch (random() % 6) {
        case 0: // flip a bit
            if (!data.empty())
                data[at] = char(data[at] ^ (1 << (random() % 8)));
            break;
        case 1: // a random byte
            if (!data.empty())
                data[at] = char(random());
            break;
        case 2: { // an interesting little-endian word, over a header field most often
            const std::uint32_t word = interesting[random() % (sizeof interesting / sizeof *interesting)];
            // Half the time the word goes at an even offset from 0 to 58, such as 14 × 4 + 2 = 58;
            // otherwise it goes at the random position.
            const std::size_t field = random() % 2 ? (random() % 15) * 4 + (random() % 2) * 2 : at;
            // The bound stops a word near the end from growing the data, so only the bytes that
            // fit are written.
            for (int i = 0; i < 4 && field + i < data.size(); ++i)
                data[field + i] = char(word >> (8 * i));
            break;
        }
        case 3: // cut short
            // Since at is below the size, this always shortens non-empty data; empty data stays
            // empty.
            data.resize(at);
            break;
        case 4: // grow
            data.append(random() % 16 + 1, char(random()));
            break;
        default: // repeat a stretch
            data.insert(at, data.substr(at, random() % 32));
            break;
        }
    }
    return data;
}

}

int main(int argc, char** argv)
{
    // Exactly two arguments are needed here, and the files are named seed0 onwards in the folder
    // given.
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        const std::vector<std::string> seeds = make_seeds();
        for (std::size_t i = 0; i < seeds.size(); ++i)
            std::ofstream(std::string(argv[2]) + "/seed" + std::to_string(i), std::ios::binary) << seeds[i];
        return 0;
    }
    if (lantrix_test::replay_fuzz_inputs(argc, argv))
        return 0;
    // The fixed seed makes every run feed the same inputs, and one generator serves all the seeds
    // in turn.
    std::mt19937 random(20240611);
    std::size_t count = 0;
    for (const std::string& seed : make_seeds()) {
        lantrix_test::run_fuzz_input(seed);
        ++count;
        for (int i = 0; i < mutations_per_seed; ++i, ++count)
            lantrix_test::run_fuzz_input(mutate(seed, random));
    }
    std::cout << count << " inputs decoded or rejected\n";
    return 0;
}
