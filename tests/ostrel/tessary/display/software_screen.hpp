#ifndef LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_SCREEN_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_SCREEN_TEST_SUPPORT_HPP

// A 640 by 480 screen opened with the "software" driver on SDL's dummy video
// driver, whose pixels the tests read back.

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "pixory/bitmap.hpp"
#include "pixory/display.hpp"

namespace lantrix_test {

inline pixory::display_settings software_settings(int scale = 1)
{
    pixory::display_settings s(640, 480);
    s.driver_name = "software";
    s.scale = scale;
    return s;
}

// The colour (0xRRGGBB) of a pixel of a surface of 3 or 4 bytes a pixel,
// such as a loaded BMP file.
inline unsigned int surface_pixel(const SDL_Surface* s, int x, int y)
{
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 word = 0;
    SDL_memcpy(&word, p, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(word, s->format, &r, &g, &b);
    return (unsigned(r) << 16) | (unsigned(g) << 8) | b;
}

// The colour (0xRRGGBB) of a pixel of the logical screen.
inline unsigned int screen_pixel(int x, int y)
{
    return surface_pixel(SDL_GetVideoSurface(), x, y);
}

// The colours of an area of the screen, row by row.
inline std::vector<std::vector<unsigned int>> screen_area(int x0, int y0, int w, int h)
{
    std::vector<std::vector<unsigned int>> rows;
    for (int y = y0; y < y0 + h; ++y) {
        rows.emplace_back();
        for (int x = x0; x < x0 + w; ++x)
            rows.back().push_back(screen_pixel(x, y));
    }
    return rows;
}

// The colour a software_screen starts with.
constexpr unsigned int screen_background = 0x203040;

class software_screen : public testing::Test {
protected:
    static constexpr unsigned int background = screen_background;

    void SetUp() override
    {
        the_display.open(software_settings());
        ASSERT_EQ(the_display.get_settings().driver_name, "software");
        ostrel::tessary::display::draw_bar(0, 0, 640, 480, background);
    }

    ostrel::tessary::sdl_system sdl;
    pixory::display the_display;
};

// An image of w by h opaque pixels, each of its own colour.
inline pixory::bitmap distinct_image(unsigned int w, unsigned int h)
{
    pixory::bitmap b(w, h);
    for (unsigned int y = 0; y < h; ++y)
        for (unsigned int x = 0; x < w; ++x)
            b[y][x] = 0x00100000 * (x + 1) + 0x00000800 * (y + 1) + 0x11;
    return b;
}

}

#endif
