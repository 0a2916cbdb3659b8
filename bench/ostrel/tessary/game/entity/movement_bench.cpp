// The obstacle search as the objects of a busy room use it in one logic
// step: walkers following a floor with slopes and ledges, falling checks,
// and free moves in all eight directions, among wall objects. The time per
// iteration is the time of one step's movement queries for 32 movers,
// against a budget of a tenth of a 20 ms step.

#include <benchmark/benchmark.h>

#include "entity_bench_session.hpp"
#include "ostrel/tessary/game/entity/collidable_objects.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::box_entity;

// Made once for the program: the map stays loaded only as long as the SDL
// owner it was loaded under.
class room : public lantrix_bench::entity_bench_session {
public:
    room()
    {
        // 40 by 15 cells: a floor along row 12 with a rising and a falling
        // slope every 8 cells and a gap every 16, a ceiling along row 2.
        std::map<int, int> bounds;
        for (int x = 0; x < 40; ++x) {
            bounds[x + 40 * 2] = lantrix_test::block;
            if (x % 16 == 15)
                continue;
            bounds[x + 40 * 12] = x % 8 == 3   ? lantrix_test::lower_right
                                  : x % 8 == 5 ? lantrix_test::lower_left
                                               : lantrix_test::block;
        }
        lantrix_test::add_tile_set("movement_bench_tiles", 32, 32, {0xFFFFFF});
        lantrix_test::add_map("movement_bench", "tileset movement_bench_tiles\nsize 40 15\nbounds"
                                                    + lantrix_test::grid(40, 15, bounds));
        lantrix_test::add_area("movement_bench", "room r:\n    layer movement_bench primary\n");
        game::world().level = get_level("movement_bench/r");
        game::world().level_map = game::world().level->primary_map;
        for (int i = 0; i < 8; ++i) {
            ptr<box_entity> wall(new box_entity(160 * i + 80, 300));
            wall->wall = true;
            lantrix_test::add_collidable(wall);
        }
        for (int i = 0; i < 32; ++i) {
            ptr<box_entity> mover(new box_entity(40 * i + 16, 12 * 32 - 16));
            mover->cutoff = 8;
            mover->leaves = false;
            movers.push_back(mover);
            lantrix_test::add_collidable(mover);
        }
    }

    std::vector<ptr<box_entity>> movers;
};

void movement_step(benchmark::State& state)
{
    static room r;
    int step = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < r.movers.size(); ++i) {
            box_entity& m = *r.movers[i];
            // Walk back and forth along the floor, fall where it ends.
            const int dir = (step / 64 + static_cast<int>(i)) % 2 ? 2 : 6;
            if (m.subpixel_walk_without_falling(dir, 12) == 0 && m.check_can_fall(true))
                m.subpixel_move_dir(4, 16);
            benchmark::DoNotOptimize(m.subpixel_check_move_dir(step % 8, 64));
        }
        ++step;
    }
    state.counters["budget_ms"] = 20.0 / 10;
}
BENCHMARK(movement_step)->Unit(benchmark::kMillisecond);

}
