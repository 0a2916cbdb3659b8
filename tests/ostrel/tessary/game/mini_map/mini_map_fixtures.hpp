#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_FIXTURES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_FIXTURES_HPP

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"

namespace lantrix_test {

// A 24-bit BMP file of the picture, rows of 0xRRGGBB words from the top.
inline std::string bmp_file(const std::vector<std::vector<unsigned int>>& rows)
{
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    SDL_Surface* s = SDL_CreateRGBSurface(0, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = rows[y][x];
    std::vector<char> buffer(64 + 4 * (w + 1) * h);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(SDL_SaveBMP_RW(s, out, 0), 0);
    const int size = SDL_RWtell(out);
    SDL_FreeRW(out);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), size);
}

// A picture of w by h pixels of one colour.
inline std::vector<std::vector<unsigned int>> plain_picture(int w, int h, unsigned int colour)
{
    return std::vector<std::vector<unsigned int>>(h, std::vector<unsigned int>(w, colour));
}

// Adds the mini map's picture and room list to the data files.
inline void add_mini_map(const std::string& name, const std::vector<std::vector<unsigned int>>& picture,
                         const std::string& rooms)
{
    add_data_files({{"minimaps/" + name + ".bmp", bmp_file(picture)}, {"minimaps/" + name + ".txt", rooms}});
}

}

#endif
