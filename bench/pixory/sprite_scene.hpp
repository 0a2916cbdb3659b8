#ifndef BENCH_PIXORY_SPRITE_SCENE_HPP
#define BENCH_PIXORY_SPRITE_SCENE_HPP

// The scene of the sprite benchmarks: 500 sprites of 32 by 32 pixels at
// fixed random positions on a screen.
#include <cstdlib>
#include <random>
#include <vector>

#include <SDL.h>

#include "pixory/bitmap.hpp"

namespace pixory_bench {

const int sprite_size = 32;
const int sprite_count = 500;

struct position {
    int x, y;
};

// Every sprite wholly inside a screen of w by h pixels.
inline std::vector<position> sprite_positions(int w, int h)
{
    std::mt19937 random(5489);
    std::uniform_int_distribution<int> x(0, w - sprite_size), y(0, h - sprite_size);
    std::vector<position> out;
    for (int i = 0; i < sprite_count; ++i)
        out.push_back({x(random), y(random)});
    return out;
}

// Straight colour and alpha 0xAARRGGBB of one sprite pixel: opaque, or
// every pixel at alpha 128.
inline std::vector<Uint32> sprite_pixels(bool translucent)
{
    std::mt19937 random(1);
    std::vector<Uint32> out;
    for (int i = 0; i < sprite_size * sprite_size; ++i)
        out.push_back((translucent ? 0x80000000u : 0xFF000000u) | (random() & 0x00FFFFFF));
    return out;
}

inline pixory::bitmap as_bitmap(const std::vector<Uint32>& pixels)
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

// SDL's video with the video driver named (SDL 1.2 picks a text-mode driver
// by itself when no X server is there), for as long as it lives.
class video {
public:
    explicit video(const char* driver)
    {
        setenv("SDL_VIDEODRIVER", driver, 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    video(const video&) = delete;
    video& operator=(const video&) = delete;
    ~video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}

#endif
