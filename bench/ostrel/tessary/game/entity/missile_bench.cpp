// Missiles and the heroine's fire beam as a room steps them: 300 missiles
// flying among 100 monsters of their own side, each asking for its
// colliders every step, a new one launched for every missile that a wall
// ended; and one fire beam held in an open room that wraps, so that its
// measure runs to its cap every step. Each iteration is one logic step,
// against the 20 ms of a step.

#include <map>

#include <benchmark/benchmark.h>

#include "entity_bench_session.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/item_fixtures.hpp"

namespace {

using namespace ostrel::tessary;

constexpr int monster_side = 2;

// Rooms of 64 by 15 cells: one with a floor along row 12 and walls at its
// ends, one open with only the floor, wrapping left to right.
class rooms : public lantrix_bench::entity_bench_session {
public:
    rooms()
    {
        lantrix_test::add_tile_set("missile_bench_tiles", 32, 32, {0xFFFFFF});
        // What the heroine's step asks of her items.
        lantrix_test::add_item_data();
        std::map<int, int> floor;
        for (int x = 0; x < 64; ++x)
            floor[x + 64 * 12] = lantrix_test::block;
        add_room("missile_bench_walled", lantrix_bench::floor_and_end_walls(64), "");
        add_room("missile_bench_open", floor, "    wrap_h\n");
        lantrix_test::add_data_files({{"missiles.txt", "missile bench_bolt:\n  width 8\n  height 4\n  damage 1\n"},
                                      {"monsters/bench_target.txt", "appearance missile_bench_tiles 0\n"}});
    }

    void enter(const std::string& name)
    {
        game::world().level = get_level(name + "/r");
        game::world().level_map = game::world().level->primary_map;
        game::objects().clear();
    }

private:
    static void add_room(const std::string& name, const std::map<int, int>& bounds, const std::string& flags)
    {
        lantrix_test::add_map(name, "tileset missile_bench_tiles\nsize 64 15\nbounds"
                                        + lantrix_test::grid(64, 15, bounds));
        lantrix_test::add_area(name, "room r:\n    layer " + name + " primary\n" + flags);
    }
};

rooms& the_rooms()
{
    static rooms r;
    return r;
}

// Launched across the room from one of 9 rows and 16 columns, left or right.
void launch(int n)
{
    const int speed = n % 2 ? 3 : -3;
    fire_missile("bench_bolt", 64 + 112 * (n % 16), 96 + 32 * (n % 9), speed, 0, 0, 0, monster_side);
}

void missiles_among_monsters(benchmark::State& state)
{
    rooms& r = the_rooms();
    r.enter("missile_bench_walled");
    for (int i = 0; i < 100; ++i) {
        const ptr<entity> m = create_monster(40 + 19 * i, 12 * 32 - 16 - 32 * (i % 3), "bench_target", value(0));
        game::add_object(m);
    }
    for (int n = 0; n < 300; ++n)
        launch(n);
    int launched = 300;
    for (auto _ : state) {
        ++game::world().frame;
        int ended = 0;
        for (const ptr<entity>& e : game::objects().objects) {
            if (!dynamic_cast<Missile*>(e.get()))
                continue;
            e->preupdate();
            e->update();
            if (!e->alive)
                ++ended;
        }
        game::remove_dead_objects();
        for (int i = 0; i < ended; ++i)
            launch(launched++);
    }
    game::objects().clear();
}
BENCHMARK(missiles_among_monsters)->Unit(benchmark::kMicrosecond);

void fire_beam_in_an_open_room(benchmark::State& state)
{
    rooms& r = the_rooms();
    r.enter("missile_bench_open");
    game::world().hp = game::world().mhp = 20;
    const ptr<Player> her(new Player(1000, 12 * 32 - 48, 2));
    game::add_object(her);
    for (int i = 0; i < 20; ++i) {
        const ptr<entity> m = create_monster(1100 + 40 * i, 12 * 32 - 16, "bench_target", value(0));
        game::add_object(m);
    }
    her->spell = 5;
    for (auto _ : state) {
        ++game::world().frame;
        // Held in the middle of the cast, where it burns every 8th step.
        her->cast_state = Player::casting;
        her->magic_timer = 16;
        her->update();
    }
    benchmark::DoNotOptimize(her->beam_length);
    game::objects().clear();
}
BENCHMARK(fire_beam_in_an_open_room)->Unit(benchmark::kMicrosecond);

}
