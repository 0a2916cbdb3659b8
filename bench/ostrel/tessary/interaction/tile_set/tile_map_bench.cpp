// A full-screen map of four layers drawn by the software driver at zoom 1, 2
// and 4, with the blend's widest instructions and with the baseline ones,
// beside as many 32 by 32 SDL blits into the video surface and beside a copy
// of the frame's bytes.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "pixory/sw_render_bitmap.hpp"
#include "res_pack/res_packer.hpp"
#include "support/add_once.hpp"
#include "tile_map_write/tile_map_writer.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace {

using namespace ostrel::tessary;

constexpr int tile_size = 32;
constexpr int map_width = 24;
constexpr int map_height = 18;
// Cells touching the screen when the map is drawn off the tile grid, times
// the four layers.
constexpr int tile_draws = 21 * 16 * 4;

// 32 by 32 pixels: opaque ground for layer 0; a shape with soft edges and
// transparent corners for the layers above.
unsigned int tile_pixel(int image, int x, int y)
{
    const unsigned int colour = 0x00102030u * unsigned(image + 1) + unsigned(x * 4) + (unsigned(y * 4) << 8);
    if (image == 0)
        return colour & 0x00FFFFFF;
    const int dx = x - 16, dy = y - 16;
    const int t = std::min(255, (dx * dx + dy * dy) * 2);
    return (unsigned(t) << 24) | ((colour & 0x00FEFEFE) >> 1);
}

// The map "bench_map" and its tile set in data_files, the SDL owner for the
// tile-set cache, and the log in a temporary folder: once per run.
void add_bench_map()
{
    lantrix_test::add_once("tile_map_bench", [&] {
        char folder[] = "/tmp/tile_map_bench_XXXXXX";
        if (mkdtemp(folder))
            set_user_dir(folder);
        // The SDL owner starts SDL, so the video driver is chosen before it.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        static sdl_system sdl;
        lantrix_bench::software_screen();

        ostrel::tools::tile_set_description set{1, tile_size, tile_size, {}, {}};
        for (int image = 0; image < 4; ++image) {
            std::vector<unsigned int> pixels;
            for (int y = 0; y < tile_size; ++y)
                for (int x = 0; x < tile_size; ++x)
                    pixels.push_back(tile_pixel(image, x, y));
            set.images.push_back(pixels);
            set.tiles.push_back({static_cast<unsigned short>(image), {static_cast<unsigned short>(image + 1)}});
        }
        ostrel::tools::tile_map_source map;
        map.tile_set = "bench_tiles";
        map.width = map_width;
        map.height = map_height;
        map.cells.resize(map_width * map_height);
        for (ostrel::tools::tile_map_cell& cell : map.cells) {
            cell.layers = {1, 2, 3, 4};
            cell.split = 2;
        }
        static const std::string block = ostrel::tools::pack_memory_res_archive({
            {"tilesets/bench_tiles.tessary_tileset", ostrel::tools::write_tile_set(set)},
            {"maps/bench_map.tessary_map", ostrel::tools::write_tile_map(map)},
        });
        data_files.add_memory_archive(block.data(), static_cast<int>(block.size()));
    });
}

void open_at_zoom(int zoom)
{
    add_bench_map();
    pixory::display_settings s(640, 480);
    s.driver_name = "software";
    s.scale = zoom;
    lantrix_bench::software_screen().open(s);
}

void four_layer_map(benchmark::State& state)
{
    open_at_zoom(static_cast<int>(state.range(0)));
    pixory::use_blend_instructions(state.range(1) ? pixory::blend_instructions::baseline
                                                   : pixory::blend_instructions::widest);
    const auto map = get_tile_map("bench_map");
    int frame = 0;
    for (auto _ : state) {
        // Off the tile grid, so that every edge cuts tiles.
        map->draw(17 + frame % 5, 9, frame, 0);
        ++frame;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * tile_draws);
    pixory::use_blend_instructions(pixory::blend_instructions::widest);
}
BENCHMARK(four_layer_map)
    ->ArgNames({"zoom", "baseline"})
    ->ArgsProduct({{1, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// As many 32 by 32 blits with per-pixel alpha as the map draws tiles.
void sdl_blits_32(benchmark::State& state)
{
    open_at_zoom(1);
    SDL_Surface* src = SDL_CreateRGBSurface(SDL_SRCALPHA, tile_size, tile_size, 32, 0x00FF0000,
                                            0x0000FF00, 0x000000FF, 0xFF000000);
    for (int y = 0; y < tile_size; ++y)
        for (int x = 0; x < tile_size; ++x) {
            const unsigned int p = tile_pixel(1, x, y);
            static_cast<Uint32*>(src->pixels)[y * src->pitch / 4 + x] =
                ((255 - (p >> 24)) << 24) | (p & 0x00FFFFFF);
        }
    SDL_Surface* screen = SDL_GetVideoSurface();
    for (auto _ : state)
        for (int i = 0; i < tile_draws; ++i) {
            SDL_Rect to{Sint16((i % 21) * tile_size - 17), Sint16((i / 21 % 16) * tile_size - 9), 0, 0};
            SDL_BlitSurface(src, nullptr, screen, &to);
        }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * tile_draws);
    SDL_FreeSurface(src);
}
BENCHMARK(sdl_blits_32)->Unit(benchmark::kMillisecond);

// A copy of the whole video surface at the zoom.
void frame_memcpy(benchmark::State& state)
{
    open_at_zoom(static_cast<int>(state.range(0)));
    SDL_Surface* screen = SDL_GetVideoSurface();
    const std::size_t bytes = std::size_t(screen->pitch) * std::size_t(screen->h);
    std::vector<char> copy(bytes);
    for (auto _ : state) {
        std::memcpy(copy.data(), screen->pixels, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(frame_memcpy)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}
