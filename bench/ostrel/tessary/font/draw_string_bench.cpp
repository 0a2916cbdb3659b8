/*
 * Compares the engine's font drawing a line of text on the screen with FreeType alone rendering
 * each of that line's characters. Both take their face bytes from truetype_file.
 */
#include <string>

#include <benchmark/benchmark.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/font/freetype_font.hpp"
#include "res_pack/res_packer.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_bench::truetype_file;

// 100 characters of ordinary text.
const std::string text = "The heroine walks, ducks and jumps through the rooms of tiled levels; "
                         "life and mana show as red bars.";

// A font that is used once and then only drawn: its glyphs are made at the
// first iteration.
void draw_string_100_cached(benchmark::State& state)
{
    lantrix_bench::software_screen();
    // Through the statics, the font is packed into a memory archive and added to data_files only
    // once, however often the benchmark runs. The static string keeps the bytes given to
    // add_memory_archive alive for the rest of the program.
    static const std::string archive =
        ostrel::tools::pack_memory_res_archive({{"fonts/bench.ttf", truetype_file()}});
    static const bool added = data_files.add_memory_archive(archive.data(), int(archive.size()));
    benchmark::DoNotOptimize(added);
    const auto f = load_freetype_font("bench.ttf", 16);
    for (auto _ : state)
        f->draw_string(10, 10, text, 0xFFFFFFFF);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(draw_string_100_cached);

// The same characters rendered by FreeType each time, without drawing them.
void freetype_render_100(benchmark::State& state)
{
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    // The face reads from the static string that truetype_file returns, which outlives the face.
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(truetype_file().data()),
                       FT_Long(truetype_file().size()), 0, &face);
    FT_Set_Pixel_Sizes(face, 16, 16);
    for (auto _ : state)
        for (const char c : text) {
            // FT_LOAD_RENDER makes FreeType rasterise each glyph anew into face->glyph, replacing
            // the previous glyph.
            FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER);
            benchmark::DoNotOptimize(face->glyph->bitmap.buffer);
        }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(freetype_render_100);

}
