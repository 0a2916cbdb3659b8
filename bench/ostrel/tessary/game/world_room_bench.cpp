// The game on the world that the build packs ("res00"), in its first room:
// one whole logic step (game::update) with the real heroine, 150 slimes,
// 50 cave bats and 1,000 particles of the world's own types; and 2,000
// slimes spread over the room each asking once for their colliders, the
// collision queries of a crowded step. Both report their budget, the 20 ms
// of a step.

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
namespace state = game::detail;

// The room is 40 by 15 cells of 32 pixels: a floor along row 12 and a hill
// in the middle.
const int room_width = 40 * 32;
const int floor_y = 12 * 32;

// The world's archive, a user folder and the software display, for the
// whole run: tiles stay loaded only as long as the SDL owner they were
// loaded under.
class world_session {
public:
    world_session()
    {
        if (!data_files.add_res_archive(WORLD_ARCHIVE))
            std::abort();
    }

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        set_user_dir(folder.path().string());
        lantrix_bench::software_screen();
        return true;
    }

    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    sdl_system sdl;
};

// Enters the first room with the real heroine: every benchmark starts from
// it, whatever ran before. The room's entry saves the game, under a name of
// its own in the session's user folder.
void enter_first_room()
{
    static world_session session;
    game::end();
    state::session().game_over = false;
    state::session().game_name = "World Bench";
    game::set_player_class(game::default_player_class());
    game::world().hp = game::world().mhp = 1000000;
    game::enter_level("cavern/entrance", 0);
}

bool is_particle(const ptr<entity>& e)
{
    return dynamic_cast<const particle*>(e.get()) != nullptr;
}

bool is_monster(const ptr<entity>& e)
{
    return dynamic_cast<const Monster*>(e.get()) != nullptr;
}

int count_live(bool (*kind)(const ptr<entity>&))
{
    int n = 0;
    for (const ptr<entity>& e : game::objects().objects)
        n += e->alive && kind(e);
    return n;
}

int count_live_monsters(const std::string& name)
{
    int n = 0;
    for (const ptr<entity>& e : game::objects().objects) {
        const auto* m = dynamic_cast<const Monster*>(e.get());
        n += e->alive && m && m->get_type_desc().name == name;
    }
    return n;
}

// Particles of the world's types thrown about the room until there are n.
void top_up_particles(std::mt19937& random, int n)
{
    static const char* const kinds[] = {"blood", "gib", "acid_gib", "slime_drop", "dust"};
    for (int missing = n - count_live(is_particle); missing > 0; --missing)
        game::add_object(create_particle(kinds[random() % 5], 32 + int(random() % (room_width - 64)),
                                         64 + int(random() % (floor_y - 96)), int(random() % 513) - 256,
                                         int(random() % 513) - 256, ptr<entity>()));
}

// Monsters of the type placed at random across the room, from the height
// top down to top + height, until n of them live.
void top_up_monsters(std::mt19937& random, const char* name, int n, int top, int height)
{
    for (int missing = n - count_live_monsters(name); missing > 0; --missing)
        game::add_object(
            create_monster(48 + int(random() % (room_width - 96)), top + int(random() % height), name, value(0)));
}

// Slimes drop onto the floor and the hill; bats flutter above them.
void fill_room(std::mt19937& random)
{
    top_up_monsters(random, "slime", 150, 200, 100);
    top_up_monsters(random, "cave_bat", 50, 80, 100);
    top_up_particles(random, 1000);
}

void world_room_step(benchmark::State& bench)
{
    enter_first_room();
    std::mt19937 random(7);
    for (auto _ : bench) {
        // Particles fade, monsters leave and the heroine is bitten: the room
        // is kept as full and she alive, outside the time measured.
        bench.PauseTiming();
        fill_room(random);
        game::world().hp = game::world().mhp;
        bench.ResumeTiming();
        game::update();
    }
    bench.counters["monsters"] = count_live(is_monster);
    bench.counters["particles"] = count_live(is_particle);
    bench.counters["budget_ms"] = 20;
    game::end();
}
BENCHMARK(world_room_step)->Unit(benchmark::kMillisecond);

void world_room_colliders_of_every_creature(benchmark::State& bench)
{
    enter_first_room();
    std::mt19937 random(11);
    std::vector<ptr<entity>> slimes;
    for (int i = 0; i < 2000; ++i) {
        slimes.push_back(create_monster(16 + int(random() % (room_width - 32)), 32 + int(random() % (floor_y - 32)),
                                        "slime", value(0)));
        game::add_object(slimes.back());
    }
    std::size_t found = 0;
    for (auto _ : bench)
        for (const ptr<entity>& s : slimes)
            found += s->get_colliders().size();
    benchmark::DoNotOptimize(found);
    bench.counters["budget_ms"] = 20;
    game::end();
}
BENCHMARK(world_room_colliders_of_every_creature)->Unit(benchmark::kMillisecond);

}
