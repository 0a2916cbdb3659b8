#ifndef LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_GL_SCREEN_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_DISPLAY_GL_SCREEN_HPP

// Reading back what the "opengl" driver drew, under an X server (xvfb-run).

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include "pixory/driver.hpp"

namespace lantrix_test {

// Why a test of the "opengl" driver cannot run here, or "" when it can.
inline std::string opengl_unavailable()
{
    if (!std::getenv("DISPLAY"))
        return "needs an X server (run under xvfb-run)";
    if (!pixory::driver::find("opengl"))
        return "the \"opengl\" driver is not part of the graphics library yet";
    return "";
}

// The colours (0xRRGGBB) of the w by h pixels at the window's top-left
// corner, from the frame being drawn, rows from the top.
inline std::vector<std::vector<unsigned int>> gl_frame(int w, int h)
{
    typedef void(APIENTRY * read_pixels_function)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid*);
    const auto read_pixels =
        reinterpret_cast<read_pixels_function>(SDL_GL_GetProcAddress("glReadPixels"));
    std::vector<unsigned char> bytes(std::size_t(w) * h * 4);
    const int window_height = SDL_GetVideoSurface()->h;
    read_pixels(0, window_height - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<std::vector<unsigned int>> rows(h);
    for (int y = 0; y < h; ++y) {
        // OpenGL's rows run from the bottom.
        const unsigned char* p = bytes.data() + std::size_t(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x, p += 4)
            rows[y].push_back((unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2]);
    }
    return rows;
}

// Saves rows of 0xRRGGBB colours as a BMP file.
inline bool save_bmp(const std::vector<std::vector<unsigned int>>& rows, const std::string& path)
{
    const int h = int(rows.size());
    const int w = h ? int(rows[0].size()) : 0;
    SDL_Surface* s = SDL_CreateRGBSurface(0, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (!s)
        return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = rows[y][x];
    const bool saved = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}

}

#endif
