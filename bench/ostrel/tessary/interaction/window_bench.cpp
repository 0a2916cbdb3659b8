#include <string>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "res_pack/res_packer.hpp"

namespace {

using namespace ostrel::tessary;

// SDL, the software screen and the window font for the whole run.
void window_screen()
{
    static sdl_system sdl;
    lantrix_bench::software_screen();
    static const std::string archive = ostrel::tools::pack_memory_res_archive(
        {{"fonts/VeraSeBd.ttf", lantrix_bench::truetype_file()}});
    static const bool added = data_files.add_memory_archive(archive.data(), int(archive.size()));
    benchmark::DoNotOptimize(added);
}

// 2048 bytes of dialogue: words, quoted speech in colour and line breaks.
const std::string& dialogue()
{
    static const std::string text = [] {
        const std::string sentence =
            "The old keeper looked up and said {ff8000:\"The bridge fell in the storm, and the "
            "ferry waits on the far bank.\"} Then he went back to his nets.\n";
        std::string t;
        while (t.size() < 2048)
            t += sentence;
        t.resize(2048);
        return t;
    }();
    return text;
}

// What a window does when it opens: the text laid out at the window width.
void layout_2kb_at_wrap_512(benchmark::State& state)
{
    window_screen();
    const auto f = get_window_font();
    for (auto _ : state) {
        formatted_text t(dialogue(), window_wrap_width, f);
        benchmark::DoNotOptimize(t.get_width());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dialogue().size()));
}
BENCHMARK(layout_2kb_at_wrap_512)->Unit(benchmark::kMicrosecond);

// What it does at every frame: the same characters from the text laid out
// once.
void draw_2kb_laid_out_once(benchmark::State& state)
{
    window_screen();
    const formatted_text t(dialogue(), window_wrap_width, get_window_font());
    for (auto _ : state)
        t.draw(64, 0, 0xFFC000FF, -1);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * t.get_char_count());
}
BENCHMARK(draw_2kb_laid_out_once)->Unit(benchmark::kMicrosecond);

}
