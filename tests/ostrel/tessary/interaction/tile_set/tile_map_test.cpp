/*
 * Tests TileMap as loaded through get_tile_map: its size in pixels, the per-cell queries and their
 * bounds checks, the cache that reads each map once, and the logged empty results for missing or
 * damaged files. It also covers how map000102 takes cells from map000101. add_test_data builds all
 * map files once per suite from text descriptions and adds them in memory, and every map draws
 * from one 32 by 16 tile set. Each test starts with nothing loaded, which the checks on exact log
 * lines depend on.
 */
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map_test_support.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "support/add_once.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_tile_maps;
using lantrix_test::logged_lines;
using testing::ElementsAre;

// Every map here uses one 32 by 16 set with one tile.
void add_test_data()
{
    lantrix_test::add_once("tile_map_test", [&] {
        // Version 1, tiles of 32 by 16, one image, and tile 0 whose only frame is image 1.
        lantrix_test::add_tile_set("map_test_tiles",
                                   {1, 32, 16, {lantrix_test::plain_image(32, 16, 0x00FF0000)}, {{0, {1}}}});
        // In "queries", row 0 holds codes 0 to 9 and row 1 starts with 0x10 and ends with 0xFF.
        // The corner cells (0, 0) and (9, 1) carry the bounds and flags that the query test
        // expects.
        add_tile_maps({
            {"queries", R"(tileset map_test_tiles  size 10 2
                           code   0 1 2 3 4 5 6 7 8 9    0x10 0 0 0 0 0 0 0 0 0xFF
                           bounds 0x0F 0 0 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0 0 0x30
                           flags  0x11 0 0 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0 0 0x08)"},
            {"cached", "tileset map_test_tiles  size 1 1"},
            {"no_cells", "tileset map_test_tiles  size 0 7"},
            {"no_tile_set", "tileset map_test_missing  size 2 2  code 1 2 3 4"},
            // map000101 has two cells fewer than map000102 and its own bytes in every
            // field; in map000102 cells 1 and 3 have an empty layer 0, and so has
            // cell 5, which map000101 lacks.
            {"map000101", R"(tileset map_test_tiles  size 2 2
                             layer 0  11 12 13 14   layer 1  21 22 23 24
                             layer 2  31 32 33 34   layer 3  41 42 43 44
                             code 1 2 3 4   bounds 5 6 7 8   flags 9 10 11 12   split 0 1 2 3)"},
            {"map000102", R"(tileset map_test_tiles  size 3 2
                             layer 0  1 0 2 0 3 0   layer 1  5 6 7 8 9 10
                             code 0x20 0x21 0x22 0x23 0x24 0x25   split 4 4 4 4 4 4)"},
        });
        // Cut inside its second cell.
        std::string damaged = ostrel::tools::write_tile_map(
            ostrel::tools::parse_tile_map_text("tileset map_test_tiles size 2 1"));
        // A 2 by 1 map holds 24 bytes of cells, so cutting 5 bytes leaves 19, the numbers that the
        // damaged-map log line reports.
        damaged.resize(damaged.size() - 5);
        lantrix_test::add_data_files({{lantrix_test::tile_map_path("damaged"), damaged}});
    });
}

class tile_map_test : public testing::Test {
protected:
    // gtest runs this before the suite's tests, so the files are in place before any test's
    // sdl_system exists.
    static void SetUpTestSuite() { add_test_data(); }

    // Owns the clean-up hook: the caches are emptied after every test.
    sdl_system sdl;
};

TEST_F(tile_map_test, size_in_pixels_is_cells_times_the_tile_size)
{
    const auto map = get_tile_map("queries");
    EXPECT_EQ(map->width, 10);
    EXPECT_EQ(map->height, 2);
    // 320 is 10 cells times 32 pixels, and 32 is 2 rows times 16 pixels.
    EXPECT_EQ(map->get_width(), 320);
    EXPECT_EQ(map->get_height(), 32);
    // tile_set is a plain pointer into the cache, so it equals the pointer held by the set that
    // the cache gives by name.
    EXPECT_EQ(map->tile_set, get_tile_set("map_test_tiles").get());
}

TEST_F(tile_map_test, cell_queries_give_the_stored_bytes_inside_and_zero_outside)
{
    const auto map = get_tile_map("queries");
    const struct {
        int x, y, code, bounds, flags;
    } cases[] = {
        {0, 0, 0, TileMap::BOUND_TOP | TileMap::BOUND_LEFT | TileMap::BOUND_BOTTOM | TileMap::BOUND_RIGHT,
         TileMap::FLAG_WATER | TileMap::FLAG_LAVA},
        {7, 0, 7, 0, 0},
        {0, 1, 0x10, 0, 0},
        {9, 1, 0xFF, TileMap::BOUND_LOWER_RIGHT | TileMap::BOUND_LOWER_LEFT, TileMap::FLAG_CEILING},
        {-1, 0, 0, 0, 0},
        {10, 0, 0, 0, 0},
        {0, 2, 0, 0, 0},
        {0, -1, 0, 0, 0},
        {10, 1, 0, 0, 0},  // would be cell (0, 2) of a row-major index
        {-1, 1, 0, 0, 0},  // would be cell (9, 0)
    };
    // A flattened index would map (-1, 1) to cell 9, whose code is 9, so the zero expected there
    // shows that x and y are each checked against their own side.
    for (const auto& c : cases) {
        EXPECT_EQ(map->get_code(c.x, c.y), c.code) << c.x << "," << c.y;
        EXPECT_EQ(map->get_bounds(c.x, c.y), c.bounds) << c.x << "," << c.y;
        EXPECT_EQ(map->get_flags(c.x, c.y), c.flags) << c.x << "," << c.y;
    }
}

TEST_F(tile_map_test, a_map_is_read_once_and_shared)
{
    const std::vector<std::string> lines = logged_lines([] {
        const auto a = get_tile_map("cached");
        const auto b = get_tile_map("cached");
        EXPECT_EQ(a, b);
    });
    // The second call gets the same shared object without a new log line. The tile set is loaded
    // after the map's own line, as part of loading the map.
    EXPECT_THAT(lines, ElementsAre("Loading tile map cached...", "Loading tileset map_test_tiles..."));
}

TEST_F(tile_map_test, a_missing_map_is_logged_once_and_empty)
{
    const std::vector<std::string> lines = logged_lines([] {
        for (int i = 0; i < 2; ++i) {
            // No file has this name. Both calls still get a usable empty map rather than a null
            // pointer, and only the first call logs.
            const auto map = get_tile_map("map_test_none");
            EXPECT_EQ(map->width, 0);
            EXPECT_EQ(map->height, 0);
            EXPECT_TRUE(map->cells.empty());
            // A missing map has no tile set at all, unlike "no_tile_set" below, which keeps an
            // empty one.
            EXPECT_EQ(map->tile_set, nullptr);
            EXPECT_EQ(map->get_width(), 0);
            EXPECT_EQ(map->get_height(), 0);
            EXPECT_EQ(map->get_code(0, 0), 0);
            EXPECT_EQ(map->get_flags(0, 0), 0);
            EXPECT_EQ(map->get_bounds(0, 0), 0);
        }
    });
    EXPECT_THAT(lines, ElementsAre("Loading tile map map_test_none...",
                                   "Unable to find file 'maps/map_test_none.tessary_map'."));
}

TEST_F(tile_map_test, a_damaged_map_is_logged_and_empty)
{
    std::vector<std::string> lines = logged_lines([] {
        const auto map = get_tile_map("damaged");
        EXPECT_EQ(map->width, 0);
        EXPECT_TRUE(map->cells.empty());
        // A damaged file leaves the whole map empty, its tile set included, rather than a partly
        // read map.
        EXPECT_EQ(map->tile_set, nullptr);
        EXPECT_EQ(map->get_code(0, 0), 0);
    });
    EXPECT_THAT(lines, ElementsAre("Loading tile map damaged...",
                                   "Damaged tile map 'maps/damaged.tessary_map': the file ends inside "
                                   "the cells (24 bytes needed, 19 left)."));
}

TEST_F(tile_map_test, a_map_without_cells_keeps_its_tile_set)
{
    const auto map = get_tile_map("no_cells");
    EXPECT_EQ(map->width, 0);
    EXPECT_EQ(map->height, 0);
    EXPECT_EQ(map->get_width(), 0);
    EXPECT_EQ(map->get_height(), 0);
    // A map with no cells still loads and keeps its set, unlike the missing and damaged maps.
    EXPECT_NE(map->tile_set, nullptr);
}

TEST_F(tile_map_test, a_map_whose_tile_set_is_missing_answers_its_queries_with_no_pixel_size)
{
    const auto map = get_tile_map("no_tile_set");
    // (1, 1) is the fourth cell of the 2 by 2 map, and its code is 4. Cell queries work even
    // though the set file does not exist.
    EXPECT_EQ(map->get_code(1, 1), 4);
    // The set that is not found still gives a set object, an empty one with a tile size of zero,
    // so the pixel sizes below come out as 0.
    ASSERT_NE(map->tile_set, nullptr);
    EXPECT_EQ(map->get_width(), 0);
    EXPECT_EQ(map->get_height(), 0);
}

TEST_F(tile_map_test, map000102_takes_the_cells_of_map000101_where_its_layer_0_is_empty)
{
    std::vector<std::string> lines = logged_lines([] {
        const auto map = get_tile_map("map000102");
        ASSERT_EQ(map->cells.size(), 6u);
        const auto neighbour = get_tile_map("map000101");
        ASSERT_EQ(neighbour->cells.size(), 4u);
        // Cells are matched by their index in the cell list, not by (x, y). map000101 is 2 wide
        // and map000102 is 3 wide, so index 3 is (1, 1) in one map and (0, 1) in the other.
        for (int i : {1, 3}) {
            const TileMap::MapCell& cell = map->cells[i];
            const TileMap::MapCell& from = neighbour->cells[i];
            EXPECT_EQ(std::vector<int>(cell.layers, cell.layers + 4),
                      std::vector<int>(from.layers, from.layers + 4))
                << i;
            EXPECT_EQ(cell.code, from.code) << i;
            EXPECT_EQ(cell.bounds, from.bounds) << i;
            EXPECT_EQ(cell.flags, from.flags) << i;
            EXPECT_EQ(cell.split, from.split) << i;
        }
        // Cells with a tile in layer 0 keep their own bytes, and so does the
        // cell that map000101 lacks.
        EXPECT_EQ(map->cells[0].layers[1], 5);
        EXPECT_EQ(map->get_code(0, 0), 0x20);
        EXPECT_EQ(map->cells[2].split, 4);
        EXPECT_EQ(map->cells[5].layers[1], 10);
        EXPECT_EQ(map->get_code(2, 1), 0x25);
        // get_code(1, 0) is cell 1, taken from map000101, whose code there is 2. get_bounds(0, 1)
        // is cell 3, whose bounds in map000101 are 8, and get_flags(1, 0) gives cell 1's flags,
        // 10.
        EXPECT_EQ(map->get_code(1, 0), 2);
        EXPECT_EQ(map->get_bounds(0, 1), 8);
        EXPECT_EQ(map->get_flags(1, 0), 10);
    });
    // map000101 is loaded once, while map000102 loads and after its tile set. Its own use of the
    // already cached set logs nothing, and the later get_tile_map in the test finds the map
    // cached.
    EXPECT_THAT(lines, ElementsAre("Loading tile map map000102...", "Loading tileset map_test_tiles...",
                                   "Loading tile map map000101..."));
}

TEST_F(tile_map_test, maps_are_forgotten_with_the_tile_sets)
{
    boost::weak_ptr<TileMap> map = get_tile_map("cached");
    ASSERT_FALSE(map.expired());
    // Unloading the tile sets also drops the cached maps, so the map has no owner left and the
    // weak pointer expires.
    unload_tile_sets();
    EXPECT_TRUE(map.expired());
}

}
