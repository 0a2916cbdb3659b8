/*
 * Tests TileMap drawing on the software screen. add_test_data, run from SetUpTestSuite, registers
 * one tile set of 32-pixel tiles and several small maps whose cell numbers are one above the tile
 * they show. Each test clears the screen, draws a map at a position in pixels or 1/256 pixel with
 * a frame and a mode, and compares screen areas through differences. The expected side comes
 * either from a pixel formula (four_colour_screen, stripe_colour) or from the same tiles drawn
 * directly by drawn_by_tiles. The mode chooses which layers draw relative to each cell's split,
 * and its higher bits add mono and dark styles.
 */
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map_test_support.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "support/add_once.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;
using lantrix_test::screen_area;
using area = std::vector<std::vector<unsigned int>>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int tile_size = 32;
constexpr unsigned int transparent = 0xFF000000;

// Pixel (i, j) of image k of the four-colour map: every pixel of every tile
// has a colour of its own.
unsigned int four_colour_pixel(int k, int i, int j)
{
    // k goes into the top byte, 8 × j into the middle byte and 8 × i into the low byte; with i and
    // j below 32 each value fits its byte, so every pixel of every tile differs. For k = 1, i = 2,
    // j = 3 the pixel is 0x601810.
    return (0x30u * (k + 1) << 16) | (8u * j << 8) | (8u * i);
}

// Tile numbers of the test set.
enum {
    first_colour_tile = 0,  // 0 to 3: the four colours
    first_stripe_tile = 4,  // 4 to 7: layer L opaque in columns 8L to 8L + 7
    // Tiles 8 and 9 fill the whole cell with 0x0000FF and 0x00FF00.
    blue_tile = 8,
    green_tile = 9,
    // 10 and 11 are empty slots; the table has 13.
    last_tile = 12,
};

unsigned int stripe_colour(int layer)
{
    // Each layer's stripe gets its own colour; layer 3 gives 0x00204080 + 3 × 0x300000 =
    // 0x00B04080.
    return 0x00204080u + 0x00300000u * layer;
}

void add_test_data()
{
    // Registers the set and maps through add_once under this key; it is called from
    // SetUpTestSuite.
    lantrix_test::add_once("tile_map_draw_test", [&] {
        ostrel::tools::tile_set_description set{1, tile_size, tile_size, {}, {}};
        auto add_image = [&](auto pixel) {
            std::vector<unsigned int> image;
            for (int j = 0; j < tile_size; ++j)
                for (int i = 0; i < tile_size; ++i)
                    image.push_back(pixel(i, j));
            set.images.push_back(image);
            // The image's 1-based number: the first image gives tile 0 showing image 1, so each
            // tile n up to 9 shows image n + 1.
            const unsigned short number = static_cast<unsigned short>(set.images.size());
            set.tiles.push_back({static_cast<unsigned short>(number - 1), {number}});
        };
        for (int k = 0; k < 4; ++k)
            add_image([k](int i, int j) { return four_colour_pixel(k, i, j); });
        for (int layer = 0; layer < 4; ++layer)
            add_image([layer](int i, int) { return i / 8 == layer ? stripe_colour(layer) : transparent; });
        add_image([](int, int) { return 0x000000FFu; });
        add_image([](int, int) { return 0x0000FF00u; });
        set.tiles.push_back({last_tile, {1}});
        lantrix_test::add_tile_set("map_draw_tiles", set);

        // Map cell numbers are one above tile numbers: four_colours' 1 to 4 show tiles 0 to 3,
        // stripes' 5 to 8 show stripe tiles 4 to 7, and stacked puts blue tile 8 under green tile
        // 9.
        lantrix_test::add_tile_maps({
            {"four_colours", "tileset map_draw_tiles  size 2 2  layer 0  1 2 3 4"},
            // The stripes of all four layers in each cell, split 0, 2, 4 and 9.
            {"stripes", R"(tileset map_draw_tiles  size 4 1
                           layer 0  5 5 5 5   layer 1  6 6 6 6   layer 2  7 7 7 7   layer 3  8 8 8 8
                           split 0 2 4 9)"},
            {"stacked", "tileset map_draw_tiles  size 1 1  layer 0 9  layer 3 10"},
            {"rain_layer", "tileset map_draw_tiles  size 1 1  layer 0 1"},
            {"not_rain", "tileset map_draw_tiles  size 1 1  layer 0 1"},
            // Layer 1 names an empty slot, layer 2 a tile beyond the table.
            {"missing_tiles", "tileset map_draw_tiles  size 1 1  layer 0 1  layer 1 11  layer 2 200  layer 3 10"},
            {"draw_no_tile_set", "tileset map_draw_missing  size 2 2  layer 0 1 1 1 1"},
            {"draw_no_cells", "tileset map_draw_tiles  size 0 0"},
        });
    });
}

// "" when the screen area is as expected, else the count of differing pixels
// and the first of them.
std::string differences(const area& actual, const area& expected)
{
    // Scans by the expected area's size, so actual must be at least that large. The first mismatch
    // is recorded and the rest are only counted.
    int count = 0;
    std::string first;
    for (std::size_t y = 0; y < expected.size(); ++y)
        for (std::size_t x = 0; x < expected[y].size(); ++x)
            if (actual[y][x] != expected[y][x] && count++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        std::to_string(actual[y][x]) + ", not " + std::to_string(expected[y][x]);
    return count ? std::to_string(count) + " pixels differ, first " + first : "";
}

class tile_map_draw_test : public lantrix_test::software_screen {
protected:
    static void SetUpTestSuite() { add_test_data(); }

    void clear() { display::draw_bar(0, 0, 640, 480, background); }
};

// The screen expected when the four-colour map is drawn at pixel (x, y).
area four_colour_screen(int x, int y)
{
    // One period of the 2 × 2 map is 64 pixels. wrap brings any coordinate into 0 to 63, negative
    // ones too: -1 gives ((-1 % 64) + 64) % 64 = 63.
    const int period = 2 * tile_size;
    auto wrap = [period](int p) { return ((p % period) + period) % period; };
    area rows(480, std::vector<unsigned int>(640));
    for (int sy = 0; sy < 480; ++sy)
        for (int sx = 0; sx < 640; ++sx) {
            // Screen pixel (sx, sy) shows map pixel (sx + x, sy + y), so drawing at x = -1 puts
            // map column 63 at screen column 0.
            const int mx = wrap(sx + x);
            const int my = wrap(sy + y);
            // Cells count left to right, then top to bottom, giving the four-colour image k.
            const int k = mx / tile_size + 2 * (my / tile_size);
            rows[sy][sx] = four_colour_pixel(k, mx % tile_size, my % tile_size);
        }
    return rows;
}

TEST_F(tile_map_draw_test, two_by_two_map_repeats_over_the_screen_and_wraps_at_both_edges)
{
    const auto map = get_tile_map("four_colours");
    ASSERT_EQ(map->get_width(), 64);
    // One period in 1/256 pixel, 64 × 256 = 16384. Every position below is a whole pixel, so p.x /
    // 256 divides exactly.
    const int w = 64 * 256;
    const int h = 64 * 256;
    const struct {
        int x, y;  // in 1/256 pixel
    } positions[] = {
        {0, 0},
        {-256, 0},  // the last column shows at the left edge, 31 pixels off the screen
        {0, -256},
        {w, 0},  // as at 0
        {0, h},
        {-3 * w - 5 * 256, 2 * h + 7 * 256},
        {33 * 256, 17 * 256},
        {-33 * 256, -47 * 256},
    };
    for (const auto& p : positions) {
        clear();
        map->draw_subpixel(p.x, p.y, 0, 0);
        EXPECT_EQ(differences(screen_area(0, 0, 640, 480), four_colour_screen(p.x / 256, p.y / 256)), "")
            << p.x << ", " << p.y;
    }
}

TEST_F(tile_map_draw_test, pixel_position_draws_as_the_same_position_in_1_256_pixel)
{
    const auto map = get_tile_map("four_colours");
    map->draw(-5, 70, 0, 0);
    EXPECT_EQ(differences(screen_area(0, 0, 640, 480), four_colour_screen(-5, 70)), "");
}

// Which layers' stripes show in the first 32 by 32 pixels of a stripes cell.
std::vector<int> layers_shown(int cell)
{
    std::vector<int> shown;
    for (int layer = 0; layer < 4; ++layer) {
        // Column 8L + 3, row 5 lies inside layer L's stripe; any colour there other than the
        // stripe's must be untouched background.
        const unsigned int c = lantrix_test::screen_pixel(cell * tile_size + 8 * layer + 3, 5);
        if (c == stripe_colour(layer))
            shown.push_back(layer);
        else
            EXPECT_EQ(c, lantrix_test::screen_background) << "cell " << cell << " layer " << layer;
    }
    return shown;
}

TEST_F(tile_map_draw_test, mode_draws_the_layers_behind_or_in_front_of_each_cells_split)
{
    const auto map = get_tile_map("stripes");
    const struct {
        int mode;
        std::vector<std::vector<int>> shown;  // by cell: split 0, 2, 4, 9
    } cases[] = {
        {0, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
        {3, {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
        {1, {{}, {0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
        {2, {{0, 1, 2, 3}, {2, 3}, {}, {}}},
    };
    // Low mode bits: 0 and 3 draw every layer, 1 only the layers below the cell's split, and 2
    // only those from the split up. A split of 9 lies past the four layers, so all of them count
    // as below it.
    for (const auto& c : cases) {
        clear();
        map->draw(0, 0, 0, c.mode);
        for (int cell = 0; cell < 4; ++cell)
            EXPECT_EQ(layers_shown(cell), c.shown[cell]) << "mode " << c.mode << " cell " << cell;
    }
}

TEST_F(tile_map_draw_test, later_layers_are_drawn_on_top)
{
    get_tile_map("stacked")->draw(0, 0, 0, 0);
    EXPECT_EQ(lantrix_test::screen_pixel(10, 10), 0x00FF00u);
}

// The first cell as the tiles of its layers draw it directly.
area drawn_by_tiles(const std::vector<int>& tiles, int style, unsigned char alpha)
{
    const auto set = get_tile_set("map_draw_tiles");
    for (int n : tiles)
        set->get_tile(n)->draw_subpixel_section(0, 0, 0, style, 0, 0, tile_size * 256, tile_size * 256, alpha);
    return screen_area(0, 0, tile_size, tile_size);
}

TEST_F(tile_map_draw_test, mode_bits_4_and_8_draw_the_tiles_mono_and_dark)
{
    const auto map = get_tile_map("stripes");
    const struct {
        int mode;
        std::vector<int> tiles;  // of cell 1, split 2
        int style;
    } cases[] = {
        {5, {4, 5}, 0x10},
        {6, {6, 7}, 0x10},
        {12, {4, 5, 6, 7}, 0x30},
        {9, {4, 5}, 0x20},
    };
    // Each case lists the tiles that cell 1 (split 2) draws for the mode's low bits, drawn with
    // style 0x10 for mode bit 4, 0x20 for bit 8 and 0x30 for both; mode 6 = 2 + 4, for example,
    // draws tiles 6 and 7 mono.
    for (const auto& c : cases) {
        clear();
        const area plain = drawn_by_tiles(c.tiles, 0, 255);
        clear();
        const area expected = drawn_by_tiles(c.tiles, c.style, 255);
        // Guards against an empty pass: the style must change how these tiles look.
        ASSERT_NE(differences(expected, plain), "") << "mode " << c.mode << " changes nothing";
        clear();
        // Drawing the map at x = 32 puts cell 1 in the screen's first 32 columns.
        map->draw(tile_size, 0, 0, c.mode);
        EXPECT_EQ(differences(screen_area(0, 0, tile_size, tile_size), expected), "") << "mode " << c.mode;
    }
}

TEST_F(tile_map_draw_test, rain_layer_draws_at_a_quarter_alpha)
{
    // Alpha 64 is about a quarter of 255. rain_layer and not_rain share one description and differ
    // only in name, yet only rain_layer is expected to draw at this alpha.
    const area expected = drawn_by_tiles({0}, 0, 64);
    clear();
    get_tile_map("rain_layer")->draw(0, 0, 0, 0);
    EXPECT_EQ(differences(screen_area(0, 0, tile_size, tile_size), expected), "");
    clear();
    get_tile_map("not_rain")->draw(0, 0, 0, 0);
    EXPECT_NE(differences(screen_area(0, 0, tile_size, tile_size), expected), "");
}

TEST_F(tile_map_draw_test, missing_tiles_draw_nothing_and_are_logged_once)
{
    const auto map = get_tile_map("missing_tiles");
    // Layer 1 points at an empty slot and layer 2 at a tile past the table, so only layers 0 and
    // 3, tiles 0 and 9, may appear.
    const area expected = drawn_by_tiles({0, green_tile}, 0, 255);
    // Three frames are drawn, yet each missing tile must be logged once in all, in layer order.
    const std::vector<std::string> lines = logged_lines([&] {
        for (int frame = 0; frame < 3; ++frame) {
            clear();
            map->draw(0, 0, frame, 0);
            EXPECT_EQ(differences(screen_area(0, 0, tile_size, tile_size), expected), "");
        }
    });
    EXPECT_THAT(lines, ElementsAre("Attempted to access missing tile: map_draw_tiles:10",
                                   "Attempted to access out-of-bounds tile: map_draw_tiles:199"));
}

TEST_F(tile_map_draw_test, maps_without_cells_or_tile_size_draw_nothing)
{
    // The screen as the fixture left it is the reference. map_draw_none is not among the maps
    // added above, draw_no_tile_set names a set never added, and draw_no_cells is 0 by 0.
    const area untouched = screen_area(0, 0, 640, 480);
    for (const char* name : {"draw_no_tile_set", "draw_no_cells", "map_draw_none"}) {
        const auto map = get_tile_map(name);
        for (int mode : {0, 1, 2})
            map->draw_subpixel(-100000, 3333, 7, mode);
        EXPECT_EQ(differences(screen_area(0, 0, 640, 480), untouched), "") << name;
    }
}

}
