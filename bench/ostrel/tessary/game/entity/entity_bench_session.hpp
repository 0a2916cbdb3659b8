#ifndef LANTRIX_BENCH_OSTREL_TESSARY_GAME_ENTITY_ENTITY_BENCH_SESSION_HPP
#define LANTRIX_BENCH_OSTREL_TESSARY_GAME_ENTITY_ENTITY_BENCH_SESSION_HPP

#include <cstdlib>
#include <map>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "support/temp_folder.hpp"

namespace lantrix_bench {

// The blocked cells of a room `width` cells wide and 15 high: a floor along
// row 12 and walls at both ends.
inline std::map<int, int> floor_and_end_walls(int width)
{
    std::map<int, int> bounds;
    for (int x = 0; x < width; ++x)
        bounds[x + width * 12] = lantrix_test::block;
    for (int y = 0; y < 15; ++y)
        bounds[width * y] = bounds[width - 1 + width * y] = lantrix_test::block;
    return bounds;
}

// Steps every object of the game once per iteration, as the game's step
// does, against the step's 20 ms; the objects go at the end.
inline void step_every_object(benchmark::State& state)
{
    for (auto _ : state) {
        ++ostrel::tessary::game::world().frame;
        for (const ostrel::tessary::ptr<ostrel::tessary::entity>& e : ostrel::tessary::game::objects().objects)
            e->update();
    }
    ostrel::tessary::game::objects().clear();
    state.counters["budget_ms"] = 20.0;
}

// What an entity benchmark needs before it builds its room: a user folder
// of its own, the SDL owner under which tile sets and maps stay loaded (on
// the dummy video driver). Made once per program.
class entity_bench_session {
public:
    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    ostrel::tessary::sdl_system sdl;

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ostrel::tessary::set_user_dir(folder.path().string());
        return true;
    }
};

}

#endif
