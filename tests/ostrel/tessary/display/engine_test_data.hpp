#ifndef LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_ENGINE_TEST_DATA_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_ENGINE_TEST_DATA_HPP

// Data files for the tests of the drawing layer and the fonts: each call adds
// one archive in memory to the program's data_files. An archive added earlier
// wins for a name, so every test uses names of its own.

#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "res_pack/res_packer.hpp"

namespace lantrix_test {

inline void add_data_files(const std::vector<ostrel::tools::res_file>& files)
{
    // The archive reads from the block for the rest of the run.
    static std::deque<std::string> blocks;
    blocks.push_back(ostrel::tools::pack_memory_res_archive(files));
    ASSERT_TRUE(ostrel::tessary::data_files.add_memory_archive(
        blocks.back().data(), static_cast<int>(blocks.back().size())));
}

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

// A 2 by 2 BMP file with one magenta pixel.
inline std::string icon_bmp()
{
    return bmp_file({{0xFF00FF, 0}, {0, 0}});
}

// A TrueType file of Debian's fonts-dejavu-core.
inline std::string dejavu_file(const std::string& name)
{
    std::ifstream in("/usr/share/fonts/truetype/dejavu/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string dejavu_sans_bold()
{
    return dejavu_file("DejaVuSans-Bold.ttf");
}

}

#endif
