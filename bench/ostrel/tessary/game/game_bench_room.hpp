#ifndef LANTRIX_BENCH_OSTREL_TESSARY_GAME_GAME_BENCH_ROOM_HPP
#define LANTRIX_BENCH_OSTREL_TESSARY_GAME_GAME_BENCH_ROOM_HPP

#include <cstdlib>
#include <map>
#include <vector>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/screen_bench_support.hpp"
#include "ostrel/tessary/game/entity/movement_fixtures.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_fixtures.hpp"
#include "support/temp_folder.hpp"

namespace lantrix_bench {

// The room "bench/r" of the game benchmarks, 40 by 15 cells closed all round
// by walls, a ceiling and a floor along row 12, so that nothing leaves it,
// with the entry 0 above the floor at cell 3; the sprites "bench_sprites"
// (three 32-pixel tiles), the status bars, the particle type "spark",
// which bounces and lives for ever, the item "GOLD_COIN" and the mini maps
// "north", "south" and "west" of four rooms each. Made once for the program, with the
// software display: tiles stay loaded only as long as the SDL owner they
// were loaded under.
class game_bench_room {
public:
    game_bench_room()
    {
        std::map<int, int> bounds;
        for (int x = 0; x < 40; ++x)
            bounds[x] = bounds[x + 40 * 12] = lantrix_test::block;
        for (int y = 0; y < 15; ++y)
            bounds[40 * y] = bounds[39 + 40 * y] = lantrix_test::block;
        std::map<int, int> walls;
        for (const auto& cell : bounds)
            walls[cell.first] = 1;
        lantrix_test::add_tile_set("bench_tiles", 32, 32, {0x406080, 0x204060});
        lantrix_test::add_tile_set("bench_sprites", 32, 32, {0xC04040, 0x40C040, 0xE0E0E0});
        lantrix_test::add_tile_set("status_bars", 16, 16, std::vector<unsigned int>(12, 0x00C000));
        lantrix_test::add_map("bench", "tileset bench_tiles\nsize 40 15\nbounds" + lantrix_test::grid(40, 15, bounds)
                                           + "layer 0" + lantrix_test::grid(40, 15, walls) + "code"
                                           + lantrix_test::grid(40, 15, {{3 + 40 * 11, 0x10}}));
        lantrix_test::add_area("bench", "room r:\n    layer bench primary\n");
        lantrix_test::add_data_files({{"particles.txt", "particle spark:\n  frames 1000000\n  gravity 1\n"
                                                        "  friction 4\n  bounce 4\n  appearance bench_sprites 2\n"},
                                      {"items.txt", "item GOLD_COIN:\n  value 1\n"}});
        for (const char* map : {"north", "south", "west"})
            lantrix_test::add_mini_map(map, lantrix_test::plain_picture(64, 64, 0x00FF00),
                                       "0 0 31 31\n32 0 63 31\n0 32 31 63\n32 32 63 63\n");
    }

private:
    static bool prepare(const lantrix_test::temp_folder& folder)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ostrel::tessary::set_user_dir(folder.path().string());
        software_screen();
        return true;
    }

    lantrix_test::temp_folder user_dir;
    const bool prepared = prepare(user_dir);
    ostrel::tessary::sdl_system sdl;
};

inline void open_game_bench_room()
{
    static game_bench_room room;
}

}

#endif
