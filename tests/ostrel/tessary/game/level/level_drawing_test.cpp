#include "ostrel/tessary/game/level/level.hpp"

#include <gtest/gtest.h>

#include "drawn_sprites.hpp"
#include "level_fixtures.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_area;
using lantrix_test::add_map;
using lantrix_test::screen_pixel;
using lines = std::vector<std::string>;

const unsigned int red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, yellow = 0xFFFF00;

// A red back layer everywhere; on the primary map, cell (0, 0) is green
// behind the objects and blue in front of them; the front layer is yellow
// on cell (2, 0). Doors 1 to 4 stand on cells (3, 1) to (6, 1).
class drawing_levels : public lantrix_test::software_screen {
protected:
    void SetUp() override
    {
        software_screen::SetUp();
        lantrix_test::add_once("level_drawing_test", [&] {
            lantrix_test::add_tile_set("order_tiles", 32, 32, {red, green, blue, yellow});
            add_map("order_back", "tileset order_tiles\nsize 1 1\nlayer 0 1\n");
            using lantrix_test::grid;
            add_map("order_primary", "tileset order_tiles\nsize 20 15\nlayer 0" + grid(20, 15, {{0, 2}})
                                         + "layer 1" + grid(20, 15, {{0, 3}}) + "split" + grid(20, 15, {{0, 1}})
                                         + "code" + grid(20, 15, {{23, 0x11}, {24, 0x12}, {25, 0x13}, {26, 0x14}}));
            add_map("order_front", "tileset order_tiles\nsize 20 15\nlayer 0" + grid(20, 15, {{2, 4}}));
        });
        lantrix_test::add_sprite_sets({"doors"});
        area = lantrix_test::test_area("drawing");
        add_area(area,
                 "room r:\n    layer order_back normal\n    layer order_primary primary\n"
                 "    layer order_front normal\n"
                 "    door 1 x 0 pic 4\n    door 2 x 0 pic 0 no_open\n    door 3 x 0 pic 1\n    door 4 x 0\n"
                 "room land:\n    layer order_back normal\n    layer order_primary primary\n    overland\n");
    }

    boost::shared_ptr<Level> level(const std::string& room) { return get_level(area + "/" + room); }

    lantrix_test::kept_world kept;
    std::string area;
};

TEST_F(drawing_levels, draws_back_layers_primary_and_doors_behind_the_objects_and_the_rest_in_front)
{
    const boost::shared_ptr<Level> l = level("r");
    game::open_door(2);
    game::open_door(3);
    l->draw_behind_objects({0, 0, 7, 128});
    // What the objects are drawn over: the back layer and the primary map
    // behind them, and the doors.
    EXPECT_EQ((std::vector<unsigned int>{screen_pixel(5, 5), screen_pixel(37, 5), screen_pixel(69, 5)}),
              (std::vector<unsigned int>{green, red, red}));
    const lantrix_test::screen_rows doors_row = lantrix_test::screen_area(96, 32, 128, 32);
    l->draw_in_front_of_objects({0, 0, 7, 128});
    // After them, the layers in front.
    EXPECT_EQ(screen_pixel(5, 5), blue);
    EXPECT_EQ(screen_pixel(37, 5), red);
    EXPECT_EQ(screen_pixel(69, 5), yellow);
    // The doors in their cells by the objects: door 1 shut, door 2 open but
    // drawn as no key opens it; door 3 open, door 4 without a picture.
    const lantrix_test::screen_rows sprites = lantrix_test::drawn_by([] {
        lantrix_test::draw_sprites({"draw_subpixel_bitmap doors:4 7 24576 8192 7 0 255",
                                    "draw_subpixel_bitmap doors:0 7 32768 8192 7 0 255"});
    });
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool on_sprite = x < 64 && x % 32 < 16 && y < 16;
            ASSERT_EQ(doors_row[y][x], on_sprite ? sprites[32 + y][96 + x] : red) << x << " " << y;
        }
}

TEST_F(drawing_levels, overland_draws_its_primary_map_whole_behind_the_objects_and_nothing_in_front)
{
    const boost::shared_ptr<Level> l = level("land");
    l->draw_behind_objects({0, 0, 0, 0});
    EXPECT_EQ(screen_pixel(5, 5), blue);
    // Whatever objects draw stays uncovered.
    display::draw_bar(0, 0, 640, 480, 0x808080);
    l->draw_in_front_of_objects({0, 0, 0, 0});
    EXPECT_EQ(screen_pixel(5, 5), 0x808080u);
}

TEST_F(drawing_levels, level_is_drawn_at_the_view)
{
    const boost::shared_ptr<Level> l = level("r");
    // One cell to the right and one pixel down: cell (1, 0) is at the left edge.
    lantrix_test::draw_layers(*l, {32 * 256, 256, 0, 0});
    EXPECT_EQ(screen_pixel(5, 5), red);
    EXPECT_EQ(screen_pixel(37, 5), yellow);
    EXPECT_EQ(screen_pixel(620, 5), blue);
    EXPECT_EQ(screen_pixel(620, 478), red);
}

}
