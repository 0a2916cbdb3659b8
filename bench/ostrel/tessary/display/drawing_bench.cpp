/*
 * Times the engine's drawing on the shared 640 by 480 software screen against plain SDL and memset
 * doing the same work. software_screen opens SDL and the display on its first call only, so every
 * benchmark calls it before timing and all of them draw on one video surface. The fill benchmarks
 * report 4 bytes per screen pixel, and the image benchmarks report one item per 32 by 32 image
 * drawn.
 */
#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "ostrel/tessary/display/bitmap.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"

namespace {

using namespace ostrel::tessary;

// A full-screen bar through the render context and the display, beside the
// same fill by SDL and a memset of the same bytes.
void full_screen_bar(benchmark::State& state)
{
    lantrix_bench::software_screen();
    for (auto _ : state)
        display::draw_bar(0, 0, 640, 480, 0x102030);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(full_screen_bar);

void full_screen_sdl_fill_rect(benchmark::State& state)
{
    lantrix_bench::software_screen();
    SDL_Surface* s = SDL_GetVideoSurface();
    SDL_Rect r{0, 0, 640, 480};
    for (auto _ : state)
        SDL_FillRect(s, &r, SDL_MapRGB(s->format, 0x10, 0x20, 0x30));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(full_screen_sdl_fill_rect);

void full_screen_memset(benchmark::State& state)
{
    lantrix_bench::software_screen();
    SDL_Surface* s = SDL_GetVideoSurface();
    for (auto _ : state) {
        // This writes pitch times 480 bytes, all rows of the surface including any row padding.
        // ClobberMemory stops the compiler from dropping the stores, which are never read.
        std::memset(s->pixels, 0x20, std::size_t(s->pitch) * 480);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 640 * 480 * 4);
}
BENCHMARK(full_screen_memset);

// 32 by 32 pixels with alpha falling off from the centre, premultiplied.
pixory::bitmap alpha_image()
{
    pixory::bitmap b(32, 32);
    for (unsigned int y = 0; y < 32; ++y)
        for (unsigned int x = 0; x < 32; ++x) {
            const int dx = int(x) - 16, dy = int(y) - 16;
            // Alpha falls by one per unit of squared distance from (16, 16) and is clamped at 0
            // from 255 on. The centre has a = 255, the point (26, 21) has 125 and so a = 130, and
            // every corner, at 450 or more, is clear.
            const unsigned int a = unsigned(255 - std::min(255, (dx * dx + dy * dy) * 1));
            // The top byte holds 255 - a, so 0 there means opaque. Each colour byte is scaled by a
            // / 255; for example, a = 130 gives red 130 * 192 / 255 = 97.
            b[y][x] = ((255 - a) << 24) | ((a * 0xC0 / 255) << 16) | ((a * 0x80 / 255) << 8) | (a / 4);
        }
    return b;
}

// The image drawn at 100 places of the screen per iteration.
void alpha_image_32(benchmark::State& state)
{
    lantrix_bench::software_screen();
    const bitmap image(alpha_image());
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            image.draw(i * 6, i * 4);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 100);
}
BENCHMARK(alpha_image_32);

void alpha_image_32_colour_transform(benchmark::State& state)
{
    lantrix_bench::software_screen();
    const bitmap image(alpha_image());
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            image.draw(i * 6, i * 4, 0, 200, 0xC08040, 0x202020, 0x100000);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 100);
}
BENCHMARK(alpha_image_32_colour_transform);

// SDL's blit of the same pixels with per-pixel alpha (not premultiplied, as
// SDL wants them).
void alpha_image_32_sdl_blit(benchmark::State& state)
{
    lantrix_bench::software_screen();
    const pixory::bitmap b = alpha_image();
    SDL_Surface* src = SDL_CreateRGBSurface(SDL_SRCALPHA, 32, 32, 32, 0x00FF0000, 0x0000FF00,
                                            0x000000FF, 0xFF000000);
    for (unsigned int y = 0; y < 32; ++y)
        for (unsigned int x = 0; x < 32; ++x) {
            // This turns the stored 255 - a back into a and puts it in the top byte, matching the
            // surface's alpha mask, with the colour left unscaled.
            const unsigned int a = 255 - (b[y][x] >> 24);
            static_cast<Uint32*>(src->pixels)[y * src->pitch / 4 + x] = (a << 24) | 0xC08040;
        }
    SDL_Surface* screen = SDL_GetVideoSurface();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) {
            SDL_Rect to{Sint16(i * 6), Sint16(i * 4), 32, 32};
            SDL_BlitSurface(src, nullptr, screen, &to);
        }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 100);
    SDL_FreeSurface(src);
}
BENCHMARK(alpha_image_32_sdl_blit);

}
