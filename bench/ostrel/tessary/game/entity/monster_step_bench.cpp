// Monsters as a room full of them steps them: 50 or 200 monsters walking
// back and forth along a floor, each running its "update" handler every
// step (a few lines of script over game variables), hurting the heroine by
// touch every 8th step. Then as many monsters whose handlers act through
// their own methods and functions (falling, walking, turning at ledges,
// facing and striking the heroine, changing state), among 10 walls of fire
// that are launched again whenever the last flame has gone; and 30 monsters
// whose handlers list all of 500 objects every step. Each iteration is one
// logic step, against the 20 ms of a step.

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "entity_bench_session.hpp"
#include "ostrel/tessary/game/entity/collidable_objects.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"
#include "ostrel/tessary/game/entity/target_entity.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"

namespace {

using namespace ostrel::tessary;

const char* const walker_type = "touch_damage 2\n"
                                "appearance monster_bench_tiles 0\n"
                                "on update:\n"
                                "  $steps = $steps + 1\n"
                                "  t = rand(100)\n"
                                "  if t < 50:\n"
                                "    $low = $low + 1\n"
                                "  else:\n"
                                "    $high = $high + t % 7\n";

// Immune to the fire around it, so that it lives on.
const char* const scripted_type = "touch_damage 2\n"
                                  "immune fire\n"
                                  "appearance monster_bench_tiles 0\n"
                                  "on init: speed = 2\n"
                                  "on update:\n"
                                  "  apply_gravity()\n"
                                  "  if at_ledge():\n"
                                  "    reverse_direction()\n"
                                  "  if walk_without_falling() == 0:\n"
                                  "    reverse_direction()\n"
                                  "  d = horiz_player_dist()\n"
                                  "  if d * d < 4096:\n"
                                  "    face_player()\n"
                                  "    if facing_player():\n"
                                  "      melee_strike(8, -16, 24, 32, 1)\n"
                                  "  if frame > 50:\n"
                                  "    state = 1\n"
                                  "state 1:\n"
                                  "  on enter_state: aux0 = aux0 + 1\n"
                                  "  on update:\n"
                                  "    move_horiz()\n"
                                  "    if frame > 10:\n"
                                  "      state = 0\n";

const char* const watcher_type = "appearance monster_bench_tiles 0\n"
                                 "on update:\n"
                                 "  seen = get_objects()\n"
                                 "  $watching = $watching + 1\n";

// A room of 64 by 15 cells with a floor along row 12 and walls at its ends.
class room : public lantrix_bench::entity_bench_session {
public:
    room()
    {
        const std::map<int, int> bounds = lantrix_bench::floor_and_end_walls(64);
        lantrix_test::add_tile_set("monster_bench_tiles", 32, 32, {0xFFFFFF});
        lantrix_test::add_map("monster_bench", "tileset monster_bench_tiles\nsize 64 15\nbounds"
                                                   + lantrix_test::grid(64, 15, bounds));
        lantrix_test::add_area("monster_bench", "room r:\n    layer monster_bench primary\n");
        lantrix_test::add_data_files({{"monsters/walker.txt", walker_type},
                                      {"monsters/scripted.txt", scripted_type},
                                      {"monsters/watcher.txt", watcher_type}});
        game::world().level = get_level("monster_bench/r");
        game::world().level_map = game::world().level->primary_map;
        game::objects().player = ptr<entity>(new lantrix_test::target_entity(1000, 12 * 32 - 16, 1));
    }

    void populate(int count, const std::string& type = "walker")
    {
        game::objects().clear();
        lantrix_test::add_collidable(game::objects().player);
        for (int i = 0; i < count; ++i) {
            const ptr<entity> m = create_monster(48 + 9 * i, 12 * 32 - 16, type, value(0));
            game::add_object(m);
        }
    }
};

room& the_room()
{
    static room r;
    return r;
}

void monster_step(benchmark::State& state)
{
    room& r = the_room();
    r.populate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ++game::world().frame;
        int i = 0;
        for (const ptr<entity>& e : game::objects().objects) {
            e->update();
            // Walking, as the walking methods of their scripts do it.
            const int dir = (game::world().frame / 128 + i++) % 2 ? 2 : 6;
            e->subpixel_walk_without_falling(dir, 4);
        }
    }
    game::objects().clear();
    state.counters["budget_ms"] = 20.0;
}
BENCHMARK(monster_step)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void monsters_listing_all_objects(benchmark::State& state)
{
    room& r = the_room();
    r.populate(30, "watcher");
    for (int i = 30; i < 500; ++i)
        game::add_object(ptr<entity>(new lantrix_test::target_entity(40 + 4 * i, 100, 1)));
    lantrix_bench::step_every_object(state);
}
BENCHMARK(monsters_listing_all_objects)->Unit(benchmark::kMillisecond);

}

namespace {

// Ten walls of fire along the floor, running both ways from where they
// start.
void launch_fire_walls()
{
    for (int i = 0; i < 10; ++i)
        launch_fire_attack(96 + 192 * i, 12 * 32 - 1, i % 2 ? 6 : 2);
}

void scripted_monster_step(benchmark::State& state)
{
    room& r = the_room();
    r.populate(static_cast<int>(state.range(0)), "scripted");
    auto& heroine = static_cast<lantrix_test::target_entity&>(*game::objects().player);
    for (auto _ : state) {
        ++game::world().frame;
        if (!is_fire_attack_burning())
            launch_fire_walls();
        for (const ptr<entity>& e : game::get_objects())
            e->update();
        game::remove_dead_objects();
        // What the heroine keeps would grow without end.
        heroine.damage.clear();
    }
    game::objects().clear();
    state.counters["budget_ms"] = 20.0;
}
BENCHMARK(scripted_monster_step)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}
