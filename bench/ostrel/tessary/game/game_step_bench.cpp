// One logic step of the running game (game::update) and one frame of it
// (game::draw at a step fraction) in a busy room: 50 walkers standing in for
// monsters, 500 particles and 20 fliers standing in for missiles, the
// walkers and fliers asking for their colliders every step. Each reports
// the mean and the 99th percentile of its times against its budget: the
// 20 ms of a step, the 16.7 ms of a frame at 60 Hz.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "game_bench_room.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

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
        return {{TileSequenceId("bench_sprites", 0, 0), 0, 0, 0, true}};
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
        game::draw_subpixel_bitmap(v, TileSequenceId("bench_sprites", 1, 0), x, y, game::get_frame(), 0, 255);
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

// 50 walkers, 20 fliers and 500 particles in the benchmarks' room, with
// a walker as the heroine. Filled anew at the start of every run: the
// benchmarks of saved games, which may run in between, leave a game of
// their own, with mini maps that this room lacks.
void fill_room()
{
    lantrix_bench::open_game_bench_room();
    game::end();
    game::detail::session().game_over = false;
    game::detail::session().mini_maps = mini_map_data();
    game::set_player_class({make_player, entered, is_walker});
    game::world().hp = game::world().mhp = 100;
    game::enter_level("bench/r", 0);
    for (int i = 0; i < 50; ++i)
        game::add_object(ptr<entity>(new walker(48 + 24 * i, 12 * 32 - 16)));
    for (int i = 0; i < 20; ++i)
        game::add_object(ptr<entity>(new flier(64 + 56 * i, 64 + 12 * i, i % 8)));
    for (int i = 0; i < 500; ++i)
        game::add_object(create_particle("spark", 40 + (i * 37) % 1180, 40 + (i * 53) % 320, (i % 9 - 4) * 64,
                                         (i % 7 - 3) * 64, ptr<entity>()));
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
    state.counters["objects"] = static_cast<double>(game::objects().objects.size());
}

void game_update(benchmark::State& state)
{
    fill_room();
    measure(state, 20.0, [] { game::update(); });
}
BENCHMARK(game_update)->Unit(benchmark::kMillisecond);

void game_draw(benchmark::State& state)
{
    fill_room();
    int n = 0;
    measure(state, 1000.0 / 60, [&n] {
        game::draw(game::get_view(n));
        n = (n + 64) % 256;
    });
}
BENCHMARK(game_draw)->Unit(benchmark::kMillisecond);

}
