// The drawing of the fixture room (two back layers, a primary map two
// screens wide, a front layer) under the software driver at zoom 2, as the
// game draws it once per frame: the time per iteration is the time per
// frame, against a budget of a third of a 16.7 ms frame. With argument 1 the
// frame is also presented (the zoom is applied there).

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/level/fixture_room.hpp"
#include "pixory/display.hpp"
#include "support/temp_folder.hpp"

namespace {

// Made once for the program: a level's maps stay loaded only as long as the
// SDL owner they were loaded under.
class screen {
public:
    screen()
    {
        pixory::display_settings settings(640, 480);
        settings.driver_name = "software";
        settings.scale = 2;
        display.open(settings);
        room = lantrix_test::fixture_room();
    }

    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    ostrel::tessary::sdl_system sdl;
    pixory::display display;
    boost::shared_ptr<ostrel::tessary::Level> room;

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ostrel::tessary::set_user_dir(folder.path().string());
        return true;
    }
};

void level_draw_at_zoom_2(benchmark::State& state)
{
    static screen s;
    if (s.display.get_settings().scale != 2) {
        state.SkipWithError("zoom 2 is not available");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // The view pans across the room and back, one pixel a frame.
        const int x = frame % 1280 < 640 ? frame % 640 : 640 - frame % 640;
        ostrel::tessary::game::draw_level(*s.room, {x * 256, 0, frame, 0});
        if (state.range(0))
            s.display.update();
        ++frame;
    }
    state.counters["budget_ms"] = 16.7 / 3;
}
BENCHMARK(level_draw_at_zoom_2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
