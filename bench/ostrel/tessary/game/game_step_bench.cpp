// One logic step of the running game (game::update) and one frame of it
// (game::draw at a step fraction) in a busy room: 50 walkers standing in for
// monsters, 500 particles and 20 fliers standing in for missiles, the
// walkers and fliers asking for their colliders every step. Each reports
// the mean and the 99th percentile of its times against its budget: the
// 20 ms of a step, the 16.7 ms of a frame at 60 Hz.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// A creature that walks the floor back and forth, falling where it ends,
// and looks at what it touches: what a monster's step asks of the game.
class walker : public creature {
public:
    walker(int x, int y) : creature(x, y, -1) {}

    void update() override
    {
        if (subpixel_walk_without_falling(dir, 12) == 0) {
            if (check_can_fall(true))
                subpixel_move_dir(4, 16);
            else
                dir ^= 4;
        }
        benchmark::DoNotOptimize(get_colliders());
    }
    std::vector<bitmap_desc> get_bitmap_descs() const override
    {
        return {{TileSequenceId("step_bench_sprites", 0, 0), 0, 0, 0, true}};
    }
    int get_alignment() const override { return 2; }

private:
    int dir = 2;
};

// An entity that flies straight and turns at walls, looking at what it
// touches: what a missile's step asks of the game.
class flier : public entity {
public:
    flier(int x, int y, int dir) : entity(x, y, -1), dir(dir) {}

    void update() override
    {
        if (subpixel_move_dir(dir, 40) < 40)
            dir ^= 4;
        benchmark::DoNotOptimize(get_colliders());
    }
    void draw_subpixel(const game::view& v, int x, int y) const override
    {
        game::draw_subpixel_bitmap(v, TileSequenceId("step_bench_sprites", 1, 0), x, y, game::get_frame(), 0, 255);
    }
    int get_width() const override { return 8; }
    int get_height() const override { return 8; }
    bool is_collidable() const override { return false; }

private:
    int dir;
};

// The heroine's stand-in: the camera follows her.
ptr<entity> make_player(int x, int y, int)
{
    return ptr<entity>(new walker(x, y));
}

void entered(const ptr<entity>&) {}

bool is_walker(const entity& e)
{
    return dynamic_cast<const walker*>(&e);
}

// Made once for the program: the tiles stay loaded only as long as the SDL
// owner they were loaded under.
class busy_room {
public:
    busy_room()
    {
        // 40 by 15 cells closed all round by walls, a ceiling and a floor
        // along row 12, so that nothing leaves; the entry 0 above the floor
        // at cell 3.
        std::map<int, int> bounds;
        for (int x = 0; x < 40; ++x)
            bounds[x] = bounds[x + 40 * 12] = lantrix_test::block;
        for (int y = 0; y < 15; ++y)
            bounds[40 * y] = bounds[39 + 40 * y] = lantrix_test::block;
        lantrix_test::add_tile_set("step_bench_tiles", 32, 32, {0x406080, 0x204060});
        lantrix_test::add_tile_set("step_bench_sprites", 32, 32, {0xC04040, 0x40C040, 0xE0E0E0});
        lantrix_test::add_tile_set("status_bars", 16, 16, std::vector<unsigned int>(12, 0x00C000));
        std::map<int, int> floor;
        for (const auto& cell : bounds)
            floor[cell.first] = 1;
        lantrix_test::add_map("step_bench", "tileset step_bench_tiles\nsize 40 15\nbounds"
                                                + lantrix_test::grid(40, 15, bounds) + "layer 0"
                                                + lantrix_test::grid(40, 15, floor) + "code"
                                                + lantrix_test::grid(40, 15, {{3 + 40 * 11, 0x10}}));
        lantrix_test::add_area("step_bench", "room r:\n    layer step_bench primary\n");
        lantrix_test::add_data_files({{"particles.txt", "particle spark:\n  frames 1000000\n  gravity 1\n"
                                                        "  friction 4\n  bounce 4\n"
                                                        "  appearance step_bench_sprites 2\n"}});
        game::set_player_class({make_player, entered, is_walker});
        game::hp = game::mhp = 100;
        game::enter_level("step_bench/r", 0);
        for (int i = 0; i < 50; ++i)
            game::add_object(ptr<entity>(new walker(48 + 24 * i, 12 * 32 - 16)));
        for (int i = 0; i < 20; ++i)
            game::add_object(ptr<entity>(new flier(64 + 56 * i, 64 + 12 * i, i % 8)));
        for (int i = 0; i < 500; ++i)
            game::add_object(create_particle("spark", 40 + (i * 37) % 1180, 40 + (i * 53) % 320, (i % 9 - 4) * 64,
                                             (i % 7 - 3) * 64, ptr<entity>()));
    }

    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    sdl_system sdl;

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        set_user_dir(folder.path().string());
        lantrix_bench::software_screen();
        return true;
    }
};

busy_room& room()
{
    static busy_room r;
    return r;
}

// Runs `timed` once per iteration and reports the mean and the 99th
// percentile of its times in milliseconds beside the budget.
template <class Timed>
void measure(benchmark::State& state, double budget_ms, Timed timed)
{
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        timed();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (const double t : times)
        sum += t;
    state.counters["mean_ms"] = sum / static_cast<double>(times.size());
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["budget_ms"] = budget_ms;
    state.counters["objects"] = static_cast<double>(game::detail::objects.size());
}

void game_update(benchmark::State& state)
{
    room();
    measure(state, 20.0, [] { game::update(); });
}
BENCHMARK(game_update)->Unit(benchmark::kMillisecond);

void game_draw(benchmark::State& state)
{
    room();
    int n = 0;
    measure(state, 1000.0 / 60, [&n] {
        game::draw(game::get_view(n));
        n = (n + 64) % 256;
    });
}
BENCHMARK(game_draw)->Unit(benchmark::kMillisecond);

}
