/*
 * Tests place_layer, which gives the position (in 1/256 pixel) and a mode for drawing a level's
 * secondary layer at a view, according to the layer's type and speeds. Empty maps of 32-pixel
 * tiles, named after their size in cells, set the layer's size, and each room's primary map sets
 * the level's size. Each case builds a SecondaryLayer from a map, a type and two speeds. Beyond
 * the table, positions that would overflow 32 bits are checked to fall within the layer.
 */
#include "ostrel/tessary/game/level/layer_placement.hpp"

#include <gtest/gtest.h>

#include "level_fixtures.hpp"
#include "ostrel/tessary/game/level/level_table.hpp"
#include "support/add_once.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_area;
using lantrix_test::add_map;

// Maps of 32-pixel tiles named after their size in cells.
class placing_layers : public lantrix_test::level_test {
protected:
    void SetUp() override
    {
        level_test::SetUp();
        lantrix_test::add_once("layer_placement_test", [&] {
            for (const char* size : {"20 15", "40 15", "30 15", "20 30", "15 20", "4096 1"}) {
                std::string name = std::string("cells_") + size;
                // 'cells_20 15' becomes 'cells_20_15'; only the first space is replaced, which is
                // the one each size holds.
                name[name.find(' ')] = '_';
                add_map(name, std::string("tileset level_tiles\nsize ") + size + "\n");
            }
        });
        area = lantrix_test::test_area("placing");
        add_area(area, "room small: layer cells_20_15 primary\n"
                       "room wide: layer cells_40_15 primary\n"
                       "room wide_wrapping:\n    layer cells_40_15 primary\n    wrap_h\n"
                       "room high: layer cells_20_30 primary\n"
                       "room huge: layer cells_4096_1 primary\n");
    }

    layer_placement place(const std::string& room, const std::string& map, int type, int sx, int sy,
                          game::view v)
    {
        Level::SecondaryLayer layer;
        layer.map = get_tile_map(map).get();
        layer.type = type;
        layer.speed_x = sx;
        layer.speed_y = sy;
        return place_layer(*get_level(area + "/" + room), layer, v);
    }

    std::string area;
};

struct placement_case {
    const char* name;
    std::string room;
    std::string map;
    int type, speed_x, speed_y;
    game::view view;
    int x, y, mode;
};

void PrintTo(const placement_case& c, std::ostream* out)
{
    *out << c.name;
}

class layer_positions : public placing_layers, public testing::WithParamInterface<placement_case> {
};

TEST_P(layer_positions, follow_the_layer_type)
{
    const placement_case& c = GetParam();
    const layer_placement p = place(c.room, c.map, c.type, c.speed_x, c.speed_y, c.view);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.mode, c.mode);
}

// The view's last two values form a time t = 256 * frame + fourth. Type 0 scales the view by
// (layer − screen) / (level − screen): on 'wide' that is 81920 / 163840 = 1/2, so 163840 gives
// 81920 and −1001 gives −500, and on 'high' it is 40960 / 122880 = 1/3. With wrap_h the ratio is
// layer / level, 245760 / 327680. Type 1 gives view − t * speed, so 1000 − 2688 = −1688. Types 2
// and 3 give −t * speed. Type 3 has mode 8 at frames 0x1F7 and 0x200, and 0 at 0x1F8 and 0x1FF.
const placement_case placement_cases[] = {
    {"normal_on_a_screen_sized_level_is_the_view", "small", "cells_30_15", 0, 7, 7, {12345, -678, 3, 100}, 12345,
     -678, 0},
    {"normal_at_the_right_end_of_a_wide_level", "wide", "cells_30_15", 0, 0, 0, {163840, 0, 0, 0}, 81920, 0, 0},
    {"normal_at_the_left_end_of_a_wide_level", "wide", "cells_30_15", 0, 0, 0, {0, 0, 0, 0}, 0, 0, 0},
    {"normal_truncates_toward_zero", "wide", "cells_30_15", 0, 0, 0, {-1001, 0, 0, 0}, -500, 0, 0},
    {"normal_on_a_wrapping_level_moves_at_the_size_ratio", "wide_wrapping", "cells_30_15", 0, 0, 0,
     {163840, 0, 0, 0}, 122880, 0, 0},
    {"normal_on_a_high_level", "high", "cells_15_20", 0, 0, 0, {5, 122880, 0, 0}, 5, 40960, 0},
    {"scroll_drifts_with_the_view", "small", "cells_30_15", 1, 1, 0, {1000, 2000, 10, 128}, 1000 - 2688, 2000, 0},
    {"scroll_both_ways", "small", "cells_30_15", 1, -2, 3, {0, 0, 1, 0}, 512, -768, 0},
    {"static_scroll_ignores_the_view", "wide", "cells_30_15", 2, 2, -3, {99999, 99999, 1, 0}, -512, 768, 0},
    {"storm_dark", "small", "cells_30_15", 3, 1, 1, {5, 5, 0x1F7, 0}, -0x1F700, -0x1F700, 8},
    {"storm_flash_starts", "small", "cells_30_15", 3, 1, 1, {5, 5, 0x1F8, 0}, -0x1F800, -0x1F800, 0},
    {"storm_flash_ends", "small", "cells_30_15", 3, 0, 0, {5, 5, 0x1FF, 256}, 0, 0, 0},
    {"storm_dark_again", "small", "cells_30_15", 3, 0, 0, {5, 5, 0x200, 0}, 0, 0, 8},
    // The products of these overflow 32 bits; the positions do not.
    {"normal_on_the_widest_level", "huge", "cells_4096_1", 0, 0, 0, {33554000, 0, 0, 0}, 33554000, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(level, layer_positions, testing::ValuesIn(placement_cases),
                         [](const testing::TestParamInfo<placement_case>& info) { return info.param.name; });

// Positions that do not fit 32 bits are reduced modulo the layer's size,
// where the repeating map looks the same.
TEST_F(placing_layers, long_play_wraps_the_drift_within_the_layer)
{
    // These are the width and height of the 30 by 15 cell layer in 1/256 pixel; t * 5 at frame
    // 0x7FFFFFFF is far beyond 32 bits.
    const long long width = 30 * 32 * 256;
    const long long height = 15 * 32 * 256;
    for (int frame : {2000000, 0x7FFFFFFF}) {
        const game::view v{-7, 11, frame, 200};
        const layer_placement p = place("small", "cells_30_15", 1, 5, -7, v);
        const long long t = 256LL * frame + 200;
        EXPECT_GE(p.x, 0);
        EXPECT_LT(p.x, width);
        // The result may differ from the unreduced view.x − t * speed_x only by a whole number of
        // widths, so the layer still shows the same place.
        EXPECT_EQ(((p.x - (-7 - t * 5)) % width), 0) << frame;
        EXPECT_GE(p.y, 0);
        EXPECT_LT(p.y, height);
        EXPECT_EQ(((p.y - (11 + t * 7)) % height), 0) << frame;
    }
}

TEST_F(placing_layers, huge_speeds_from_a_damaged_file_stay_within_the_layer)
{
    // Type 2 is placed at the largest time with speeds of INT_MAX and INT_MIN; only the range of
    // the result is checked.
    const layer_placement p = place("small", "cells_30_15", 2, 0x7FFFFFFF, -0x7FFFFFFF - 1, {0, 0, 0x7FFFFFFF, 256});
    EXPECT_GE(p.x, 0);
    EXPECT_LT(p.x, 30 * 32 * 256);
    EXPECT_GE(p.y, 0);
    EXPECT_LT(p.y, 15 * 32 * 256);
}

}
