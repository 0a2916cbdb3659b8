#ifndef LANTRIX_BENCH_OSTREL_TESSARY_DISPLAY_SCREEN_BENCH_SUPPORT_HPP
#define LANTRIX_BENCH_OSTREL_TESSARY_DISPLAY_SCREEN_BENCH_SUPPORT_HPP

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>

#include "pixory/display.hpp"
#include "pixory/display_settings.hpp"

namespace lantrix_bench {

// SDL video and the one display, opened 640 by 480 with the "software"
// driver (on SDL's dummy video driver unless another is asked for), for the
// whole run of the benchmark program.
inline pixory::display& software_screen()
{
    static pixory::display& screen = [] () -> pixory::display& {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        static pixory::display d;
        pixory::display_settings s(640, 480);
        s.driver_name = "software";
        d.open(s);
        return d;
    }();
    return screen;
}

// Debian's DejaVu Sans Bold, the TrueType face the benchmarks draw with.
inline const std::string& truetype_file()
{
    static const std::string contents = [] {
        std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return contents;
}

}

#endif
