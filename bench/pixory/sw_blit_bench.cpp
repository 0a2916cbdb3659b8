// 500 sprites of 32 by 32 pixels drawn into a 1280 by 960 video surface: by
// the software driver (through a render context on the display), and by
// SDL's own SDL_BlitSurface with per-pixel alpha on the same images.
#include <cstdlib>
#include <random>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "pixory/bitmap.hpp"
#include "pixory/display.hpp"
#include "pixory/render_context.hpp"

namespace {

const int screen_w = 1280, screen_h = 960;
const int sprite_size = 32;
const int sprite_count = 500;

struct position {
    int x, y;
};

std::vector<position> sprite_positions()
{
    std::mt19937 random(5489);
    std::uniform_int_distribution<int> x(0, screen_w - sprite_size), y(0, screen_h - sprite_size);
    std::vector<position> out;
    for (int i = 0; i < sprite_count; ++i)
        out.push_back({x(random), y(random)});
    return out;
}

// Straight colour and alpha 0xAARRGGBB of one sprite pixel: opaque, or
// every pixel at alpha 128.
std::vector<Uint32> sprite_pixels(bool translucent)
{
    std::mt19937 random(1);
    std::vector<Uint32> out;
    for (int i = 0; i < sprite_size * sprite_size; ++i)
        out.push_back((translucent ? 0x80000000u : 0xFF000000u) | (random() & 0x00FFFFFF));
    return out;
}

pixory::bitmap as_bitmap(const std::vector<Uint32>& pixels)
{
    pixory::bitmap b(sprite_size, sprite_size);
    for (unsigned int y = 0; y < unsigned(sprite_size); ++y) {
        unsigned int* row = b[y];
        for (unsigned int x = 0; x < unsigned(sprite_size); ++x) {
            const Uint32 p = pixels[y * sprite_size + x];
            const unsigned int a = p >> 24;
            unsigned int word = (255 - a) << 24;
            for (int shift = 0; shift < 24; shift += 8)
                word |= (((p >> shift) & 0xFF) * a / 255) << shift;
            row[x] = word;
        }
    }
    return b;
}

void set_counters(benchmark::State& state)
{
    state.counters["Mpixels/s"] = benchmark::Counter(
        double(state.iterations()) * sprite_count * sprite_size * sprite_size / 1e6,
        benchmark::Counter::kIsRate);
}

class video {
public:
    video()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void software_driver(benchmark::State& state)
{
    video v;
    const std::vector<position> positions = sprite_positions();
    const pixory::bitmap sprite = as_bitmap(sprite_pixels(state.range(0)));
    pixory::display_settings settings(screen_w, screen_h);
    settings.driver_name = "software";
    pixory::display screen(settings);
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
    video v;
    const std::vector<position> positions = sprite_positions();
    SDL_Surface* screen = SDL_SetVideoMode(screen_w, screen_h, 32, 0);
    std::vector<Uint32> pixels = sprite_pixels(state.range(0));
    SDL_Surface* sprite = SDL_CreateRGBSurfaceFrom(pixels.data(), sprite_size, sprite_size, 32,
                                                   sprite_size * 4, 0x00FF0000, 0x0000FF00,
                                                   0x000000FF, 0xFF000000);
    SDL_SetAlpha(sprite, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    for (auto _ : state) {
        for (const position& p : positions) {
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
