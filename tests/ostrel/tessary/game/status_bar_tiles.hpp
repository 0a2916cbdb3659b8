#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_STATUS_BAR_TILES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_STATUS_BAR_TILES_HPP

// The one "status_bars" tile set of the game's tests: the game asks for it by
// that name, and the first archive added for a name wins, so every test that
// draws the game shares it whatever order the tests run in.

#include <algorithm>
#include <vector>

#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

namespace status_bar_colours {

constexpr unsigned int transparent = 0xFF000000;

// Colours of the tiles as the screen shows them.
constexpr unsigned int first_frame = 0xAA0000;
constexpr unsigned int frame = 0xBB0000;
constexpr unsigned int right_cap = 0x0000CC;
constexpr unsigned int left_caps[3] = {0x00DD00, 0x00DD11, 0x00DD22};
constexpr unsigned int fills[3] = {0xFF8000, 0xFF8011, 0xFF8022};
constexpr unsigned int end_fills[3] = {0x00FFFF, 0x11FFFF, 0x22FFFF};

}

// A 16 by 16 tile image: `top` on row 0 and `rest` below, `last_column`
// over column 15 when not transparent.
inline std::vector<unsigned int> bar_tile(unsigned int top, unsigned int rest,
                                          unsigned int last_column = status_bar_colours::transparent)
{
    std::vector<unsigned int> image(16 * 16, rest);
    std::fill(image.begin(), image.begin() + 16, top);
    if (last_column != status_bar_colours::transparent)
        for (int y = 0; y < 16; ++y)
            image[15 + 16 * y] = last_column;
    return image;
}

// The bar tiles: frames that show only their top row, a right cap that shows
// only its last column, and whole caps and fills per type.
inline void add_status_bar_tiles()
{
    add_once("status_bar_tiles", [] {
        using namespace status_bar_colours;
        ostrel::tools::tile_set_description set;
        set.tile_width = 16;
        set.tile_height = 16;
        set.images = {bar_tile(first_frame, transparent), bar_tile(frame, transparent),
                      bar_tile(transparent, transparent, right_cap)};
        for (int t = 0; t < 3; ++t)
            for (unsigned int colour : {left_caps[t], fills[t], end_fills[t]})
                set.images.push_back(bar_tile(colour, colour));
        for (unsigned short i = 0; i < set.images.size(); ++i) {
            ostrel::tools::tile_set_tile tile;
            tile.slot = i;
            tile.frames = {static_cast<unsigned short>(i + 1)};
            set.tiles.push_back(tile);
        }
        add_tile_set("status_bars", set);
    });
}

}

#endif
