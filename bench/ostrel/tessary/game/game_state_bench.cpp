// The running game's costs per step and per frame, each against its budget
// (a 20 ms step, a 16.7 ms frame): the collision queries of K creatures
// among particles that collide with nothing, a frame of N sprites under the
// software driver at zoom 1 and 2, and the activation of map codes while
// the view scrolls over a map with a code in every tile.

#include <cstdlib>
#include <random>

#include <benchmark/benchmark.h>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_level_fixtures.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "pixory/display.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// Made once for the program: levels keep their maps only as long as the
// SDL owner they were loaded under.
class world {
public:
    world()
    {
        lantrix_test::add_game_level_data();
        lantrix_test::add_tile_set("sprites", 32, 32, {0x00FF00, 0xFF0000});
        lantrix_test::add_tile_set("status_bars", 16, 16, std::vector<unsigned int>(12, 0xFF8000));
        std::map<int, int> floor, codes;
        for (int x = 0; x < 20; ++x)
            floor[x + 20 * 14] = 2;
        lantrix_test::add_map("bench_room", "tileset game_tiles\nsize 20 15\nlayer 0" +
                                                lantrix_test::grid(20, 15, floor));
        for (int i = 0; i < 256 * 64; ++i)
            codes[i] = 0x20;
        lantrix_test::add_map("bench_codes", "tileset game_tiles\nsize 256 64\ncode" +
                                                 lantrix_test::grid(256, 64, codes));
        lantrix_test::add_area("bench", "on map_code 0x20: $activated = $activated + 1\n"
                                        "room frame:\n    layer bench_room primary\n"
                                        "room codes:\n    layer bench_codes primary\n");
    }

    void open(int zoom)
    {
        if (display.is_open() && display.get_settings().scale == zoom)
            return;
        pixory::display_settings settings(640, 480);
        settings.driver_name = "software";
        settings.scale = zoom;
        display.open(settings);
    }

    void enter(const std::string& room)
    {
        lantrix_test::reset_game();
        game::set_level(get_level("bench/" + room));
        game::world().level_name = "bench/" + room;
    }

    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    sdl_system sdl;
    pixory::display display;

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        set_user_dir(folder.path().string());
        return true;
    }
};

world& the_world()
{
    static world w;
    return w;
}

// Objects of 16 by 16 pixels spread over a room of 2560 by 1920 pixels.
ptr<lantrix_test::test_entity> scattered_entity(std::mt19937& random, bool collidable)
{
    const ptr<lantrix_test::test_entity> e =
        lantrix_test::make_entity(int(random() % 2560), int(random() % 1920), 16, 16, 16);
    e->collidable = collidable;
    return e;
}

void colliders_of_every_creature(benchmark::State& state)
{
    the_world().enter("frame");
    std::mt19937 random(1);
    for (int i = 0; i < 2000; ++i)
        game::add_object(scattered_entity(random, false));
    std::vector<ptr<lantrix_test::test_entity>> creatures;
    for (int i = 0; i < state.range(0); ++i) {
        creatures.push_back(scattered_entity(random, true));
        game::add_object(creatures.back());
    }
    std::size_t found = 0;
    for (auto _ : state)
        for (const auto& c : creatures)
            found += c->get_colliders().size();
    benchmark::DoNotOptimize(found);
    state.counters["budget_ms"] = 20;
    lantrix_test::reset_game();
}
BENCHMARK(colliders_of_every_creature)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void game_frame_with_sprites(benchmark::State& state)
{
    world& w = the_world();
    w.open(int(state.range(1)));
    w.enter("frame");
    std::mt19937 random(2);
    for (int i = 0; i < state.range(0); ++i)
        game::add_object(ptr<entity>(new lantrix_test::sprite_entity(int(random() % 640), int(random() % 480),
                                                                     int(random() % 2))));
    game::world().hp = game::world().mhp = game::world().mp = game::world().mmp = 64;
    int frame = 0;
    for (auto _ : state) {
        game::draw(game::view{0, 0, frame++, 0});
        w.display.update();
    }
    state.counters["budget_ms"] = 16.7;
    lantrix_test::reset_game();
}
BENCHMARK(game_frame_with_sprites)
    ->ArgsProduct({{50, 500, 2000}, {1, 2}})
    ->ArgNames({"sprites", "zoom"})
    ->Unit(benchmark::kMillisecond);

void zone_change_while_scrolling(benchmark::State& state)
{
    world& w = the_world();
    w.enter("codes");
    // Eight pixels a step, across the map and back to the start: every
    // fourth step a new column of tiles enters the zone.
    int x = 0;
    for (auto _ : state) {
        x = (x + 8) % (256 * 32 - 640);
        game::world().view_x = x;
        game::detail::set_active_zone();
    }
    benchmark::DoNotOptimize(game::var("activated"));
    state.counters["budget_ms"] = 20;
    lantrix_test::reset_game();
}
BENCHMARK(zone_change_while_scrolling)->Unit(benchmark::kMicrosecond);

}
