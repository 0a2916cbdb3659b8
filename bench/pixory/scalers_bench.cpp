// The pixel-art enlargements of a 320 by 240 image by 2, 3 and 4, in output
// pixels per second, beside a plain memcpy of the same output size.
#include <cstring>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "pixory/bitmap.hpp"

namespace {

const unsigned int width = 320, height = 240;

// Runs of a few colours, so that the rules find edges to round.
pixory::bitmap pixel_art()
{
    std::mt19937 random(5489);
    const unsigned int palette[4] = {0x00000000, 0x00FFFFFF, 0x00FF8000, 0xFF000000};
    pixory::bitmap b(width, height);
    for (unsigned int y = 0; y < height; ++y) {
        unsigned int* row = b[y];
        unsigned int colour = palette[0];
        for (unsigned int x = 0; x < width; ++x) {
            if (random() % 4 == 0)
                colour = palette[random() % 4];
            row[x] = colour;
        }
    }
    return b;
}

void set_counters(benchmark::State& state, int scale)
{
    state.counters["Mpixels/s"] = benchmark::Counter(
        double(state.iterations()) * width * height * scale * scale / 1e6,
        benchmark::Counter::kIsRate);
}

void scale_up(benchmark::State& state)
{
    const int scale = int(state.range(0));
    const pixory::bitmap source = pixel_art();
    for (auto _ : state) {
        pixory::bitmap b = source;
        b.scale_up(scale);
        benchmark::DoNotOptimize(b[0][0]);
    }
    set_counters(state, scale);
}

void memcpy_of_output_size(benchmark::State& state)
{
    const int scale = int(state.range(0));
    const std::size_t n = std::size_t(width) * height * scale * scale;
    std::vector<unsigned int> from(n, 1), to(n);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), n * sizeof(unsigned int));
        benchmark::ClobberMemory();
    }
    set_counters(state, scale);
}

BENCHMARK(scale_up)->ArgName("scale")->Arg(2)->Arg(3)->Arg(4);
BENCHMARK(memcpy_of_output_size)->ArgName("scale")->Arg(2)->Arg(3)->Arg(4);

}
