#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_FIXTURE_ROOM_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_FIXTURE_ROOM_HPP

// One room to look at and to time: two back layers (a parallax sky and a
// drifting range of hills), the primary map of a keep two screens wide, and
// a front layer of mist, all of 32-pixel tiles drawn here.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "level_fixtures.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

namespace fixture_room_detail {

// A 32 by 32 image: `fill` inside a one-pixel `edge`, and stripes of the
// edge colour every `stripe` rows when stripe is not 0 (mortar of bricks).
inline std::vector<unsigned int> tile_image(unsigned int fill, unsigned int edge, int stripe)
{
    std::vector<unsigned int> image(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool border = x == 0 || y == 0 || x == 31 || y == 31;
            image[x + 32 * y] = border || (stripe && y % stripe == 0) ? edge : fill;
        }
    return image;
}

// Sky rows from deep to pale blue, hills, stone, wood, mist (half
// transparent) and a window of light.
inline void add_fixture_tiles()
{
    ostrel::tools::tile_set_description set;
    set.tile_width = 32;
    set.tile_height = 32;
    for (int row = 0; row < 8; ++row) {
        const unsigned int blue = 0x102060 + 0x080810 * row;
        set.images.push_back(std::vector<unsigned int>(32 * 32, blue));
    }
    set.images.push_back(tile_image(0x306030, 0x204020, 0));      // 9 hills
    set.images.push_back(tile_image(0x808088, 0x505058, 8));      // 10 stone
    set.images.push_back(tile_image(0x805030, 0x503010, 16));     // 11 wood
    set.images.push_back(tile_image(0x80606060, 0x80505050, 0));  // 12 mist
    set.images.push_back(tile_image(0xF0E090, 0x505058, 0));      // 13 window
    for (unsigned short i = 0; i < set.images.size(); ++i) {
        ostrel::tools::tile_set_tile tile;
        tile.slot = i;
        tile.frames = {static_cast<unsigned short>(i + 1)};
        set.tiles.push_back(tile);
    }
    add_data_files({{"tilesets/fixture_tiles.tessary_tileset", ostrel::tools::write_tile_set(set)}});
}

inline std::string cells(int w, int h, int (*code)(int x, int y))
{
    std::string text;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            text += " " + std::to_string(code(x, y));
    return text + "\n";
}

}

// The level "fixture/room"; its data is added at the first call.
inline boost::shared_ptr<ostrel::tessary::Level> fixture_room()
{
    using namespace fixture_room_detail;
    lantrix_test::add_once("fixture_room", [&] {
        add_fixture_tiles();
        // Sky: one tile row per band, 30 cells wide for parallax.
        add_map("fixture_sky", "tileset fixture_tiles\nsize 30 15\nlayer 0"
                                   + cells(30, 15, [](int, int y) { return 1 + y / 2; }));
        // Hills: a ridge along the bottom third.
        add_map("fixture_hills", "tileset fixture_tiles\nsize 20 15\nlayer 0" + cells(20, 15, [](int x, int y) {
                                     return y >= 10 + (x * 7 % 5) / 2 ? 9 : 0;
                                 }));
        // The keep: walls, floors and windows, 40 by 15 cells.
        add_map("fixture_keep", "tileset fixture_tiles\nsize 40 15\nlayer 0" + cells(40, 15, [](int x, int y) {
                                    if (y >= 13 || (y == 8 && x > 4 && x < 30))
                                        return 10;
                                    if (x % 10 == 0 && y > 2)
                                        return 10;
                                    if (y > 9 && y < 13 && x % 10 == 5)
                                        return 11;
                                    return 0;
                                }) + "layer 1" + cells(40, 15, [](int x, int y) {
                                    return x % 10 == 0 && (y == 5 || y == 6) ? 13 : 0;
                                }) + "split" + cells(40, 15, [](int, int) { return 1; }));
        // Mist over the floor.
        add_map("fixture_mist", "tileset fixture_tiles\nsize 20 15\nlayer 0"
                                    + cells(20, 15, [](int, int y) { return y == 12 ? 12 : 0; }));
        add_area("fixture", "name \"Fixture Keep\"\n"
                            "room room:\n"
                            "    layer fixture_sky normal\n"
                            "    layer fixture_hills scroll 1 0\n"
                            "    layer fixture_keep primary\n"
                            "    layer fixture_mist static_scroll 2 0\n");
    });
    return ostrel::tessary::get_level("fixture/room");
}

}

#endif
