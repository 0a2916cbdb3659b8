// 500 sprites of 32 by 32 pixels drawn into a 1280 by 960 video surface: by
// the software driver (through a render context on the display), and by
// SDL's own SDL_BlitSurface with per-pixel alpha on the same images.
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "pixory/bitmap.hpp"
#include "pixory/display.hpp"
#include "pixory/render_context.hpp"
#include "pixory/sprite_scene.hpp"

namespace {

using namespace pixory_bench;

// Twice the 640 by 480 screen in each direction.
const int screen_w = 1280, screen_h = 960;

void set_counters(benchmark::State& state)
{
    // Each iteration draws 500 sprites of 1,024 pixels, 0.512 Mpixels in all.
    state.counters["Mpixels/s"] = benchmark::Counter(
        double(state.iterations()) * sprite_count * sprite_size * sprite_size / 1e6,
        benchmark::Counter::kIsRate);
}

void software_driver(benchmark::State& state)
{
    // SDL's dummy video driver, so both cases draw into memory only.
    video v("dummy");
    const std::vector<position> positions = sprite_positions(screen_w, screen_h);
    // range(0) becomes the bool of sprite_pixels: 0 for opaque, 1 for alpha 128.
    const pixory::bitmap sprite = as_bitmap(sprite_pixels(state.range(0)));
    pixory::display_settings settings(screen_w, screen_h);
    settings.driver_name = "software";
    pixory::display screen(settings);
    // The display is never updated, so only drawing is timed, not presenting.
    for (auto _ : state) {
        for (const position& p : positions) {
            pixory::render_context c(screen);
            c.translate(p.x, p.y);
            c.render_bitmap(sprite, pixory::mode_normal);
        }
        benchmark::ClobberMemory();
    }
    set_counters(state);
}

void sdl_blit_surface(benchmark::State& state)
{
    video v("dummy");
    const std::vector<position> positions = sprite_positions(screen_w, screen_h);
    // The video surface is not freed here: SDL 1.2 owns it and releases it with the video
    // subsystem.
    SDL_Surface* screen = SDL_SetVideoMode(screen_w, screen_h, 32, 0);
    std::vector<Uint32> pixels = sprite_pixels(state.range(0));
    // The surface uses the memory of pixels without copying it, so pixels must outlive it. The
    // masks match the 0xAARRGGBB layout of sprite_pixels, with a row of 32 times 4 bytes.
    SDL_Surface* sprite = SDL_CreateRGBSurfaceFrom(pixels.data(), sprite_size, sprite_size, 32,
                                                   sprite_size * 4, 0x00FF0000, 0x0000FF00,
                                                   0x000000FF, 0xFF000000);
    // SDL_SRCALPHA turns on blending with the per-pixel alpha of the surface.
    SDL_SetAlpha(sprite, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    for (auto _ : state) {
        for (const position& p : positions) {
            // The width and height of a destination rectangle are not used by the blit, which may
            // rewrite the rectangle, so a new one is built for each sprite.
            SDL_Rect r = {Sint16(p.x), Sint16(p.y), 0, 0};
            SDL_BlitSurface(sprite, nullptr, screen, &r);
        }
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(sprite);
    set_counters(state);
}

BENCHMARK(software_driver)->ArgName("translucent")->Arg(0)->Arg(1);
BENCHMARK(sdl_blit_surface)->ArgName("translucent")->Arg(0)->Arg(1);

}
