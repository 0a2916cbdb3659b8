// Creatures and particles as a busy room steps them: 50 glowing creatures
// on a floor, whose aura looks for colliders every 8th step, among 500 or
// 2,000 particles that fall and bounce; and one burst of a 256 by 256
// sprite into gibs. Each iteration of the step benchmarks is one logic step,
// against the 20 ms of a step.

#include <benchmark/benchmark.h>

#include "entity_bench_session.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/game_state.hpp"

namespace {

using namespace ostrel::tessary;

// A creature of 32 or 256 pixels drawn and burst from one opaque tile of
// its size.
class bench_creature : public creature {
public:
    bench_creature(int x, int y, int size) : creature(x, y, -1), size(size)
    {
        bitmap_desc d;
        d.sequence = TileSequenceId("creature_bench_" + std::to_string(size), 0, 0);
        d.tinted = true;
        layers.push_back(d);
    }

    std::vector<bitmap_desc> get_bitmap_descs() const override { return layers; }
    int get_width() const override { return size; }
    int get_height() const override { return size; }
    int get_alignment() const override { return 2; }

private:
    int size;
    std::vector<bitmap_desc> layers;
};

// A room of 40 by 15 cells with a floor along row 12 and walls at its ends.
class room : public lantrix_bench::entity_bench_session {
public:
    room()
    {
        const std::map<int, int> bounds = lantrix_bench::floor_and_end_walls(40);
        lantrix_test::add_tile_set("creature_bench_tiles", 32, 32, {0xFFFFFF});
        lantrix_test::add_tile_set("creature_bench_32", 32, 32, {0xFFFFFF});
        lantrix_test::add_tile_set("creature_bench_256", 256, 256, {0xFFFFFF});
        lantrix_test::add_map("creature_bench", "tileset creature_bench_tiles\nsize 40 15\nbounds"
                                                    + lantrix_test::grid(40, 15, bounds));
        lantrix_test::add_area("creature_bench", "room r:\n    layer creature_bench primary\n");
        lantrix_test::add_data_files({{"particles.txt", "particle spark:\n  frames 1000000\n  gravity 1\n"
                                                        "  bounce 6\n  friction 1\n"
                                                        "particle gib:\n  frames 20\n  gravity 1\n"}});
        game::world().level = get_level("creature_bench/r");
        game::world().level_map = game::world().level->primary_map;
    }

    // 50 creatures standing on the floor with their aura on, and the
    // particles thrown over the room.
    void populate(int particles)
    {
        game::objects().clear();
        for (int i = 0; i < 50; ++i) {
            const ptr<bench_creature> c(new bench_creature(48 + 24 * i, 12 * 32 - 16, 32));
            c->radiance = 1 << 30;
            game::add_object(c);
        }
        for (int i = 0; i < particles; ++i)
            game::add_object(create_particle("spark", 40 + i % 1200, 40 + i % 300, i % 61 - 30, i % 23 - 11, nullptr));
    }
};

room& the_room()
{
    static room r;
    return r;
}

void creature_and_particle_step(benchmark::State& state)
{
    room& r = the_room();
    r.populate(static_cast<int>(state.range(0)));
    lantrix_bench::step_every_object(state);
}
BENCHMARK(creature_and_particle_step)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void burst_of_256_pixels(benchmark::State& state)
{
    the_room();
    for (auto _ : state) {
        state.PauseTiming();
        game::objects().clear();
        const ptr<bench_creature> c(new bench_creature(320, 200, 256));
        state.ResumeTiming();
        c->take_lethal_hit(3);
    }
    game::objects().clear();
    state.counters["budget_ms"] = 20.0;
}
BENCHMARK(burst_of_256_pixels)->Unit(benchmark::kMillisecond);

}
