#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/interaction/draw_frame.hpp"
#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "res_pack/res_packer.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace {

using namespace ostrel::tessary;

// A tile set of w x h images, each filled with one colour, and tile n
// showing images tiles[n].
std::string plain_tile_set(int w, int h, int images, const std::vector<std::vector<unsigned short>>& tiles)
{
    ostrel::tools::tile_set_description set;
    set.tile_width = w;
    set.tile_height = h;
    for (int i = 0; i < images; ++i)
        set.images.emplace_back(std::size_t(w) * h, 0x00806040u + unsigned(i) * 0x101010u);
    for (std::size_t n = 0; n < tiles.size(); ++n)
        set.tiles.push_back({static_cast<unsigned short>(n), tiles[n], 0});
    return ostrel::tools::write_tile_set(set);
}

// SDL, the software screen, the window font and the tile sets of windows
// for the whole run.
void window_screen()
{
    static sdl_system sdl;
    lantrix_bench::software_screen();
    static const std::string archive = ostrel::tools::pack_memory_res_archive(
        {{"fonts/VeraSeBd.ttf", lantrix_bench::truetype_file()},
         {"tilesets/border.tessary_tileset", plain_tile_set(8, 8, 6, {{1, 2, 3, 4, 5, 6}})},
         {"tilesets/misc16x16.tessary_tileset", plain_tile_set(16, 16, 2, {{1}, {1, 2}})}});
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

const std::vector<std::string> five_rows = {"New game", "Load game", "Settings", "Help", "Quit"};

// A menu window opened at every frame: five rows laid out, then the frame,
// the cursor and the rows drawn.
void menu_frame_5_rows_laid_out_each_frame(benchmark::State& state)
{
    window_screen();
    for (auto _ : state) {
        const menu m(five_rows, 2);
        draw_frame(200, 150, m.get_width(), m.get_height(), false);
        m.draw(200, 150);
    }
}
BENCHMARK(menu_frame_5_rows_laid_out_each_frame)->Unit(benchmark::kMicrosecond);

// The same window kept open: drawing only.
void menu_frame_5_rows_laid_out_once(benchmark::State& state)
{
    window_screen();
    const menu m(five_rows, 2);
    for (auto _ : state) {
        draw_frame(200, 150, m.get_width(), m.get_height(), false);
        m.draw(200, 150);
    }
}
BENCHMARK(menu_frame_5_rows_laid_out_once)->Unit(benchmark::kMicrosecond);

}
