// The heroine's logic step as she runs over a floor of slopes, up and down
// every other cell, turning at the walls and jumping now and then. One
// iteration is one step of hers, against the 20 ms of a logic step.

#include <benchmark/benchmark.h>

#include "entity_bench_session.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/item_fixtures.hpp"
#include "support/held_keys.hpp"

namespace {

using namespace ostrel::tessary;

constexpr int width = 40;

// 40 by 15 cells: walls at both ends, a base along row 13 and on row 12,
// every four cells, a slope up, a plateau, a slope down and a valley.
class room : public lantrix_bench::entity_bench_session {
public:
    room()
    {
        std::map<int, int> bounds;
        for (int y = 0; y < 15; ++y)
            bounds[width * y] = bounds[width - 1 + width * y] = lantrix_test::block;
        for (int x = 1; x < width - 1; ++x) {
            bounds[x + width * 13] = lantrix_test::block;
            const int shape[4] = {lantrix_test::lower_right, lantrix_test::block, lantrix_test::lower_left, 0};
            if (shape[x % 4])
                bounds[x + width * 12] = shape[x % 4];
        }
        lantrix_test::add_tile_set("player_bench_tiles", 32, 32, {0xFFFFFF});
        lantrix_test::add_map("player_bench", "tileset player_bench_tiles\nsize 40 15\nbounds"
                                                  + lantrix_test::grid(width, 15, bounds));
        lantrix_test::add_area("player_bench", "room r:\n    layer player_bench primary\n");
        // She looks for the items that speed her up and let her breathe.
        lantrix_test::add_item_data();
        game::world().level = get_level("player_bench/r");
        game::world().level_map = game::world().level->primary_map;
    }
};

void heroine_step_over_slopes(benchmark::State& state)
{
    static room r;
    lantrix_test::held_keys held;
    const ptr<Player> heroine(new Player(64, 300, 2));
    int n = 0;
    for (auto _ : state) {
        // A run of 300 steps each way covers the room's width.
        std::set<SDLKey> keys = {n / 300 % 2 ? SDLK_LEFT : SDLK_RIGHT};
        if (n % 50 < 10)
            keys.insert(SDLK_LCTRL);
        ++n;
        held.step(keys);
        ++game::world().frame;
        heroine->preupdate();
        heroine->update();
    }
    benchmark::DoNotOptimize(heroine->x);
    state.counters["budget_ms"] = 20.0;
}
BENCHMARK(heroine_step_over_slopes)->Unit(benchmark::kMicrosecond);

}
