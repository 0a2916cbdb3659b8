// Whole frames of 500 sprites on the game's 640 by 480 screen, drawn and
// presented by the "opengl" driver and by the "software" driver: frames per
// second, and the OpenGL calls one frame costs. Sprites are drawn as they
// are, or through a colour matrix with off-diagonal weights and an added
// colour (four passes per sprite on OpenGL).
//
// Run under an X server: xvfb-run -a -s "-screen 0 1024x768x24 -noreset".
// Without one the opengl cases are skipped and the software driver draws
// into memory only.
#include <cstdlib>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "pixory/bitmap.hpp"
#include "pixory/color_transform.hpp"
#include "pixory/display.hpp"
#include "pixory/opengl/opengl_rasterizer.hpp"
#include "pixory/render_context.hpp"
#include "pixory/sprite_scene.hpp"

namespace {

using namespace pixory_bench;

const int screen_w = 640, screen_h = 480;

const pixory::color_transform transforms[] = {
    pixory::color_transform(),
    pixory::color_transform(0x808080, 0x404040, 0x102030),
};

void draw_frames(benchmark::State& state, const char* driver)
{
    const bool opengl = std::strcmp(driver, "opengl") == 0;
    const bool x_server = std::getenv("DISPLAY") != nullptr;
    if (opengl && !x_server) {
        state.SkipWithError("skipped: no X server (DISPLAY is unset)");
        return;
    }
    // Mesa then swaps without waiting for a vertical blank, so frames are
    // counted as fast as they are drawn.
    setenv("vblank_mode", "0", 1);
    video v(x_server ? "x11" : "dummy");
    pixory::display_settings settings(screen_w, screen_h);
    settings.driver_name = driver;
    settings.fullscreen = 0;
    pixory::display screen(settings);
    if (screen.get_settings().driver_name != driver) {
        state.SkipWithError("the driver did not open");
        return;
    }

    const std::vector<position> positions = sprite_positions(screen_w, screen_h);
    const pixory::bitmap sprite = as_bitmap(sprite_pixels(true));
    const pixory::color_transform& transform = transforms[state.range(0)];
    const auto frame = [&] {
        screen.fill_rect(0x00204060, nullptr);
        for (const position& p : positions) {
            pixory::render_context c(screen);
            c.translate(p.x, p.y);
            c.transform_colors(transform);
            c.render_bitmap(sprite, pixory::mode_normal);
        }
        screen.update();
    };
    // The first frame makes the sprite's textures.
    frame();
    const auto gl_calls = [opengl] {
        return opengl ? pixory::detail::opengl_rasterizer::gl_calls_made() : 0ul;
    };
    const unsigned long calls_before = gl_calls();
    for (auto _ : state)
        frame();
    const double frames = double(state.iterations());
    // A rate of the wall-clock time (UseRealTime): OpenGL may draw on
    // threads of its own.
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["GL calls/frame"] = double(gl_calls() - calls_before) / frames;
}

BENCHMARK_CAPTURE(draw_frames, opengl, "opengl")
    ->ArgName("transform")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(draw_frames, software, "software")
    ->ArgName("transform")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}
