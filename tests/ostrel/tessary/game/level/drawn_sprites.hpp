#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_DRAWN_SPRITES_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_DRAWN_SPRITES_HPP

// Sprites that levels and objects draw at the view, seen on the software
// screen: what a drawing leaves on the screen is compared with what the
// world draws for the sprites a test expects. A display must be open.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "support/add_once.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace lantrix_test {

// Sets of 16-pixel tiles, 8 a set, tile n showing images 2n + 1 and 2n + 2
// in turn. Every image has a colour of its own and runs from dark to light
// across and down, so that the tile, its frame, a mirror and a turn show.
inline void add_sprite_sets(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        add_once("sprite set " + name, [&] {
            ostrel::tools::tile_set_description set;
            set.tile_width = set.tile_height = 16;
            for (unsigned short tile = 0; tile < 8; ++tile) {
                for (unsigned int image = 2 * tile; image < 2 * tile + 2u; ++image) {
                    set.images.emplace_back();
                    for (unsigned int y = 0; y < 16; ++y)
                        for (unsigned int x = 0; x < 16; ++x)
                            set.images.back().push_back(((image * 29 + 7) & 0xFF) << 16 | (16 * x + 8) << 8
                                                        | (16 * y + 8));
                }
                set.tiles.push_back({tile, {static_cast<unsigned short>(2 * tile + 1),
                                            static_cast<unsigned short>(2 * tile + 2)}});
            }
            add_data_files({{"tilesets/" + name + ".tessary_tileset", ostrel::tools::write_tile_set(set)}});
        });
}

// The software screen, open while the object lives, for tests whose
// fixture has none.
class sprite_screen {
public:
    sprite_screen() { the_display.open(software_settings()); }

    pixory::display the_display;
};

using screen_rows = std::vector<std::vector<unsigned int>>;

// The whole screen after `draw` ran on a screen cleared to the background.
template <typename Draw>
screen_rows drawn_by(Draw draw)
{
    ostrel::tessary::display::draw_bar(0, 0, 640, 480, screen_background);
    draw();
    return screen_area(0, 0, 640, 480);
}

// Puts the pixels back on the screen.
inline void show(const screen_rows& rows)
{
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            ostrel::tessary::display::draw_bar(static_cast<int>(x), static_cast<int>(y), 1, 1, rows[y][x]);
}

// Draws the sprites of lines "draw_subpixel_bitmap SET:TILE VIEW_FRAME X Y
// FRAME STYLE ALPHA" (positions in 1/256 pixel) as the world draws them at
// a view on the level's origin.
inline void draw_sprites(const std::vector<std::string>& sprites)
{
    for (const std::string& sprite : sprites) {
        std::istringstream in(sprite);
        std::string call, set;
        int view_frame = 0, x = 0, y = 0, frame = 0, style = 0, alpha = 0;
        in >> call >> set >> view_frame >> x >> y >> frame >> style >> alpha;
        EXPECT_EQ(call, "draw_subpixel_bitmap") << sprite;
        const std::size_t colon = set.find(':');
        const ostrel::tessary::TileSequenceId seq(set.substr(0, colon), std::stoi(set.substr(colon + 1)), 0);
        ostrel::tessary::game::draw_subpixel_bitmap({0, 0, view_frame, 0}, seq, x, y, frame, style,
                                                    static_cast<unsigned char>(alpha));
    }
}

// Whether `draw` leaves the screen as `expected` does.
template <typename Draw, typename Expected>
testing::AssertionResult draws_the_same(Draw draw, Expected expected)
{
    const screen_rows drawn = drawn_by(draw);
    const screen_rows wanted = drawn_by(expected);
    for (std::size_t y = 0; y < drawn.size(); ++y)
        for (std::size_t x = 0; x < drawn[y].size(); ++x)
            if (drawn[y][x] != wanted[y][x])
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                   << drawn[y][x] << ", expected " << wanted[y][x];
    return testing::AssertionSuccess();
}

// Whether `draw` leaves the screen as drawing the sprites does (see
// draw_sprites). Sprites that show nothing fail; no sprites means nothing
// drawn.
template <typename Draw>
testing::AssertionResult draws_as(Draw draw, const std::vector<std::string>& sprites)
{
    if (!sprites.empty() && drawn_by([&] { draw_sprites(sprites); }) == drawn_by([] {}))
        return testing::AssertionFailure() << "the expected sprites show nothing: " << sprites.front();
    return draws_the_same(draw, [&] { draw_sprites(sprites); });
}

}

#endif
