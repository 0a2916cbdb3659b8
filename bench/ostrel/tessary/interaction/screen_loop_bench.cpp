#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/interaction/engine_screen_display.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"
#include "res_pack/res_packer.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// Frames per second of the screen loop with nothing to do, against the
// ceiling of SDL presenting a surface of the same size. On the dummy video
// driver SDL_Flip shows nothing and costs nothing, so a second peer does the
// work of a real frame itself: it clears the surface, as the idle screen
// does, and copies the frame out, as a window system does to show it. Run by
// hand, also with SDL_VIDEODRIVER=x11 under a display for a real window.

const int steps_per_iteration = 10;

// Cleared at every frame; the loop draws the frame-rate text over it.
class idle_screen : public Interaction {
public:
    explicit idle_screen(std::int64_t& frames) : frames(frames) {}
    int update() override { return ++steps == steps_per_iteration; }
    void draw() const override
    {
        display::draw_bar(0, 0, 640, 480, 0);
        ++frames;
    }

private:
    std::int64_t& frames;
    int steps = 0;
};

// SDL's owner, for the font cache; the log and the configuration in a folder
// of their own, the frame-rate text switched on, and an 8x8 font whose every
// character is a block.
void prepare_run()
{
    static const bool prepared = [] {
        lantrix_bench::software_screen();
        static sdl_system sdl;
        static const lantrix_test::temp_folder folder;
        set_user_dir(folder.path().string());
        get_config_section("display").set("show_fps", "on");
        static const std::string archive = ostrel::tools::pack_memory_res_archive(
            {{"fonts/default.fnt", std::string(2048, '\x3c')}});
        return data_files.add_memory_archive(archive.data(), int(archive.size()));
    }();
    benchmark::DoNotOptimize(prepared);
}

pixory::display_settings software_settings(int zoom)
{
    pixory::display_settings s(640, 480);
    s.driver_name = "software";
    s.scale = zoom;
    return s;
}

void idle_screen_loop(benchmark::State& state)
{
    prepare_run();
    lantrix_bench::software_screen().open(software_settings(int(state.range(0))));
    engine_screen_display_scope drawing;
    std::int64_t frames = 0;
    for (auto _ : state) {
        idle_screen screen(frames);
        screen();
    }
    state.counters["frames_per_second"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(idle_screen_loop)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

void bare_sdl_flip(benchmark::State& state)
{
    lantrix_bench::software_screen();
    const int zoom = int(state.range(0));
    SDL_Surface* screen = SDL_SetVideoMode(640 * zoom, 480 * zoom, 32, SDL_SWSURFACE);
    for (auto _ : state)
        SDL_Flip(screen);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(bare_sdl_flip)->Arg(1)->Arg(4)->UseRealTime();

void sdl_clear_copy_out_and_flip(benchmark::State& state)
{
    lantrix_bench::software_screen();
    const int zoom = int(state.range(0));
    SDL_Surface* screen = SDL_SetVideoMode(640 * zoom, 480 * zoom, 32, SDL_SWSURFACE);
    std::vector<char> shown(std::size_t(screen->pitch) * std::size_t(screen->h));
    for (auto _ : state) {
        SDL_FillRect(screen, nullptr, 0);
        std::memcpy(shown.data(), screen->pixels, shown.size());
        benchmark::ClobberMemory();
        SDL_Flip(screen);
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(sdl_clear_copy_out_and_flip)->Arg(1)->Arg(4)->UseRealTime();

}
