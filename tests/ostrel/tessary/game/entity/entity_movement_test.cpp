/*
 * Tests the entity's collision-aware movement on maps of 8 by 6 cells. It covers how far
 * subpixel_check_move_dir lets a box go before cells, walls, map borders, water limits or ceilings
 * stop it, and how subpixel_move_dir applies that distance. It also covers what
 * check_surface_touch and check_can_fall report about floors and slopes, and how
 * subpixel_walk_without_falling follows floors and stops at ledges. Directions run clockwise from
 * 0 up, through 2 right, 4 down and 6 left, with the odd numbers diagonal; a negative distance
 * means the opposite direction. mover's left and top place the box's corner, while x and y hold
 * its anchor, 128 subpixels further in for a 32-pixel box.
 */
#include "ostrel/tessary/game/entity/entity.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "movement_fixtures.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

// Cell index of column x, row y on the 8 by 6 maps.
constexpr int at(int x, int y)
{
    return x + 8 * y;
}

// Floor cells: the top side of every cell of a row, columns from..to.
std::map<int, int> floor_row(int y, int from = 0, int to = 7, int bounds = top)
{
    std::map<int, int> cells;
    for (int x = from; x <= to; ++x)
        cells[at(x, y)] = bounds;
    return cells;
}

class moving : public movement_test {};

// left and top are in subpixels, while width and cutoff are in pixels of 8 subpixels each, so a
// 32-pixel box spans one 256-subpixel cell. distance is what subpixel_check_move_dir(dir, n) must
// return.
struct move_case {
    const char* name;
    std::map<int, int> bounds;
    int left, top, width, cutoff;
    int dir, n, distance;
};

class moving_in_rooms : public movement_test, public testing::WithParamInterface<move_case> {};

// Example: side_72_ahead spans 696 to 952, and solid cell (4, 1) begins at 4 * 256 = 1024, so a
// right move stops after 72. Placed at 768 the box already touches the cell and gets 0, and a left
// move of -1000 goes right and also gets 72.
TEST_P(moving_in_rooms, stops_at_the_first_edge_facing_the_move)
{
    const move_case& c = GetParam();
    enter(c.bounds);
    box_entity e = mover(c.left, c.top, c.width, 32, c.cutoff);
    // Slope example: at left 576 the box's 64-subpixel lower-right cut joins (768, 768) and (832,
    // 704), both on x + y = 1536, so it rests on the slope. At 496 the cut runs on x + y = 1456,
    // 80 short of the slope, and each down-right step closes 2 of that, so the move ends after 40.
    // Both contact cases get 7 with or without a cut, because the box's bottom at 1273 is 7 above
    // the cell's top at 1280.
    EXPECT_EQ(e.subpixel_check_move_dir(c.dir, c.n), c.distance);
}

// Cells are 256 subpixels; the maps 8 by 6 cells. The lower-right slope of
// cell (3, 2) runs on x + y = 1536, the lower-left one on x - y = 256.
const move_case move_cases[] = {
    {"nothing_in_reach", {}, 100, 100, 32, 0, 2, 1000, 1000},
    {"side_72_ahead", {{at(4, 1), block}}, 696, 256, 32, 0, 2, 1000, 72},
    {"side_touching", {{at(4, 1), block}}, 768, 256, 32, 0, 2, 1000, 0},
    {"negative_distance_goes_the_other_way", {{at(4, 1), block}}, 696, 256, 32, 0, 6, -1000, 72},
    {"standing_on_solid_floor_moves_right", floor_row(3, 0, 7, block), 300, 512, 32, 0, 2, 500, 500},
    {"standing_on_solid_floor_moves_left", floor_row(3, 0, 7, block), 300, 512, 32, 0, 6, 200, 200},
    {"standing_on_solid_floor_cannot_sink", floor_row(3, 0, 7, block), 300, 512, 32, 0, 4, 10, 0},
    {"cut_on_a_rising_slope_stops_a_right_move", {{at(3, 2), lower_right}}, 576, 512, 32, 8, 2, 50, 0},
    {"cut_on_a_rising_slope_stops_a_down_right_move", {{at(3, 2), lower_right}}, 576, 512, 32, 8, 3, 50, 0},
    {"cut_on_a_rising_slope_moves_up_right_along_it", {{at(3, 2), lower_right}}, 576, 512, 32, 8, 1, 50, 50},
    {"slope_ahead_of_the_cut_is_met_after_half_the_diagonal_gap", {{at(3, 2), lower_right}}, 496, 512, 32, 8, 3,
     100, 40},
    {"slope_overlapping_the_cut_by_one_stops_a_diagonal_move", {{at(3, 2), lower_right}}, 577, 512, 32, 8, 3, 100,
     0},
    {"slope_parallel_to_the_move_never_stops_it", {{at(3, 2), lower_left}}, 496, 512, 32, 8, 3, 100, 100},
    {"inside_a_solid_cell_moves_out_freely", {{at(2, 1), block}}, 532, 276, 32, 0, 6, 100, 100},
    // Contact along y alone, though the lower-left cut would clear the
    // cell's corner.
    {"contact_on_the_listed_measures_only", {{at(3, 5), block}}, 990, 1017, 32, 4, 3, 100, 7},
    {"contact_on_the_listed_measures_without_cut", {{at(3, 5), block}}, 990, 1017, 32, 0, 3, 100, 7},
    {"blocked_cell_outside_a_shorter_moves_area", {{at(3, 5), block}}, 997, 1024, 32, 4, 3, 1, 1},
};

// Each instance is named by its case's name field.
INSTANTIATE_TEST_SUITE_P(entity, moving_in_rooms, testing::ValuesIn(move_cases),
                         [](const testing::TestParamInfo<move_case>& info) { return std::string(info.param.name); });

TEST_F(moving, a_distance_of_zero_is_zero_in_every_direction_and_logs_nothing)
{
    enter({});
    box_entity e = mover(100, 100);
    testing::internal::CaptureStderr();
    // Directions -1, 8 and 9 are invalid, yet with a distance of zero they return 0 without
    // logging anything.
    for (int dir = -1; dir <= 9; ++dir)
        EXPECT_EQ(e.subpixel_check_move_dir(dir, 0), 0) << dir;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(moving, an_invalid_direction_is_logged_and_gives_zero)
{
    enter({});
    box_entity e = mover(100, 100);
    testing::internal::CaptureStderr();
    EXPECT_EQ(e.subpixel_check_move_dir(9, 5), 0);
    // A negative distance turns the direction round, so 13 with -5 becomes 9 and is logged as 9.
    // Invalid moves return 0 and leave x and y where they were.
    EXPECT_EQ(e.subpixel_check_move_dir(13, -5), 0);
    EXPECT_EQ(e.subpixel_move_dir(-3, 5), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid dir: 9\nInvalid dir: 9\nInvalid dir: -3\n");
    EXPECT_EQ(e.x, 100 + 128);
    EXPECT_EQ(e.y, 100 + 128);
}

TEST_F(moving, a_negative_distance_checks_the_opposite_direction)
{
    // A ceiling above the right part of the box: up-right is blocked sooner
    // than down-left.
    enter({{at(1, 0), bottom}});
    box_entity e = mover(200, 300);
    // The box spans x 200 to 456 and reaches under cell (1, 0), whose bottom side is at y 256, 44
    // above the box's top at 300. An up-right check stops there, and down-left with -100 is the
    // same move.
    ASSERT_EQ(e.subpixel_check_move_dir(1, 100), 44);
    EXPECT_EQ(e.subpixel_check_move_dir(5, -100), 44);
    EXPECT_EQ(e.subpixel_check_move_dir(5, 100), 100);
}

TEST_F(moving, moving_goes_the_distance_found_and_leaves_the_previous_position)
{
    enter({{at(4, 1), block}});
    box_entity e = mover(696, 256);
    EXPECT_EQ(e.subpixel_move_dir(2, 1000), 72);
    EXPECT_EQ(e.x, 696 + 72 + 128);
    // prev_x keeps the anchor from before the move.
    EXPECT_EQ(e.prev_x, 696 + 128);
    EXPECT_EQ(e.subpixel_move_dir(2, 10), 0);
    // Down-right with -10 is up-left, away from the wall, so the box moves the full 10. x ends 72
    // - 10 = 62 past the start, and y ends 10 above it.
    EXPECT_EQ(e.subpixel_move_dir(3, -10), 10);
    EXPECT_EQ(e.x, 696 + 62 + 128);
    EXPECT_EQ(e.y, 256 - 10 + 128);
}

TEST_F(moving, the_most_negative_distance_moves_the_other_way_without_overflow)
{
    enter({{at(4, 1), block}});
    box_entity e = mover(696, 256);
    // Turning INT_MIN into a positive distance would overflow, yet the check still goes right and
    // stops at the wall after 72.
    EXPECT_EQ(e.subpixel_check_move_dir(6, INT_MIN), 72);
}

TEST_F(moving, walls_block_every_mover_and_ordinary_objects_only_walls)
{
    enter({});
    ptr<box_entity> other(new box_entity(0, 0));
    other->x = 1024 + 128;
    other->y = 256 + 128;
    lantrix_test::set_collidables({other});
    box_entity e = mover(696, 256);
    // other's box begins at x 1024, 72 past the mover's right edge at 952. When neither is a wall
    // the mover passes through it, while either one being a wall stops it there.
    EXPECT_EQ(e.subpixel_check_move_dir(2, 1000), 1000);
    e.wall = true;
    EXPECT_EQ(e.subpixel_check_move_dir(2, 1000), 72);
    e.wall = false;
    other->wall = true;
    EXPECT_EQ(e.subpixel_check_move_dir(2, 1000), 72);
    // Its bottom side, from below.
    box_entity below = mover(1024, 600);
    // other's box ends at y 512, so a mover whose top is at 600 stops after 88.
    EXPECT_EQ(below.subpixel_check_move_dir(0, 1000), 600 - 512);
}

TEST_F(moving, a_mover_never_blocks_itself)
{
    enter({});
    ptr<box_entity> e(new box_entity(0, 0));
    e->wall = true;
    e->x = 500;
    e->y = 500;
    lantrix_test::set_collidables({e});
    // The mover is itself a wall among the collidables, yet it does not stop its own move.
    EXPECT_EQ(e->subpixel_check_move_dir(2, 100), 100);
}

struct border_case {
    const char* name;
    int left, top, dir;
    bool wrap_h, wrap_v;
    int distance;
};

class meeting_borders : public movement_test, public testing::WithParamInterface<border_case> {};

// With leaves false each border stops the box on the 2048 by 1536 map. The case at left 80 stops
// after 80, and the one at 1752, right edge 2008, stops after 40. Wrapping on the axis of the move
// removes the stop, while wrapping on the other axis does not; with leaves true no border stops
// the box.
TEST_P(meeting_borders, stop_movers_that_may_not_leave_unless_the_level_wraps)
{
    const border_case& c = GetParam();
    enter({}, {}, 8, 6, c.wrap_h, c.wrap_v);
    box_entity e = mover(c.left, c.top);
    e.leaves = false;
    EXPECT_EQ(e.subpixel_check_move_dir(c.dir, 1000), c.distance);
    e.leaves = true;
    EXPECT_EQ(e.subpixel_check_move_dir(c.dir, 1000), 1000);
}

// The map spans 2048 by 1536 subpixels.
const border_case border_cases[] = {
    {"left", 80, 256, 6, false, false, 80},
    {"left_wrapping", 80, 256, 6, true, false, 1000},
    {"left_wrapping_vertically_only", 80, 256, 6, false, true, 80},
    {"right", 1752, 256, 2, false, false, 40},
    {"right_wrapping", 1752, 256, 2, true, false, 1000},
    {"top", 500, 30, 0, false, false, 30},
    {"top_wrapping", 500, 30, 0, false, true, 1000},
    {"bottom", 500, 1260, 4, false, false, 20},
    {"bottom_wrapping", 500, 1260, 4, false, true, 1000},
    {"bottom_wrapping_horizontally_only", 500, 1260, 4, true, false, 20},
};

INSTANTIATE_TEST_SUITE_P(entity, meeting_borders, testing::ValuesIn(border_cases),
                         [](const testing::TestParamInfo<border_case>& info) { return std::string(info.param.name); });

TEST_F(moving, beyond_the_map_there_are_no_cells_even_on_a_wrapping_level)
{
    // Solid blocks in the first and last columns.
    enter({{at(0, 1), block}, {at(7, 1), block}}, {}, 8, 6, true, true);
    // The box begins at x 2148, outside the map. Were column 0 repeated past the right edge, the
    // box would already overlap that copy (2048 to 2304) and the right move would get 0; the left
    // move of 50 does not reach column 7.
    box_entity e = mover(2048 + 100, 256);
    EXPECT_EQ(e.subpixel_check_move_dir(2, 1000), 1000);
    EXPECT_EQ(e.subpixel_check_move_dir(6, 50), 50);
}

TEST_F(moving, a_mover_bound_to_water_stays_in_water_cells_but_may_leave_the_map)
{
    std::map<int, int> water;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            water[at(x, y)] = 0x01;
    enter({}, water);
    box_entity e = mover(300, 256);
    e.underwater_only = true;
    // Water covers x 0 to 1024, and the box's right edge is at 556, so a right move stops after
    // 468. A left move past the map's edge goes the whole 1000.
    EXPECT_EQ(e.subpixel_check_move_dir(2, 1000), 1024 - 556);
    EXPECT_EQ(e.subpixel_check_move_dir(6, 1000), 1000);
    e.underwater_only = false;
    EXPECT_EQ(e.subpixel_check_move_dir(2, 1000), 1000);
}

TEST_F(moving, a_ceiling_crawler_meets_the_underside_of_a_ceiling_cell)
{
    enter({}, {{at(2, 1), 0x08}});
    box_entity e = mover(512, 552);
    EXPECT_EQ(e.subpixel_check_move_dir(0, 1000), 1000);
    e.ceiling_crawler = true;
    // Flag 0x08 on cell (2, 1) stops only ceiling crawlers, at the cell's underside y 512, 40
    // above the box's top at 552.
    EXPECT_EQ(e.subpixel_check_move_dir(0, 1000), 40);
}

TEST_F(moving, a_corner_cut_beyond_half_the_box_searches_nothing_inside_out)
{
    enter(floor_row(3));
    // Two cuts of 20 exceed the 32-pixel side. Though the box's bottom at 768 rests on the row 3
    // floor, no touch is found, it may fall, and it moves up freely.
    box_entity e = mover(300, 512, 32, 32, 20);
    EXPECT_FALSE(e.check_surface_touch(4));
    EXPECT_TRUE(e.check_can_fall(false));
    EXPECT_EQ(e.subpixel_check_move_dir(0, 10), 10);
}

TEST_F(moving, surface_touch_of_no_strip_is_true_in_every_direction)
{
    enter({});
    box_entity e = mover(100, 100);
    for (int dir = 0; dir < 8; ++dir)
        EXPECT_TRUE(e.subpixel_check_move_surface_touch(dir, 0)) << dir;
    EXPECT_FALSE(e.subpixel_check_move_surface_touch(8, 0));
    EXPECT_FALSE(e.subpixel_check_move_surface_touch(-1, 3));
    EXPECT_FALSE(e.check_surface_touch(8));
}

TEST_F(moving, a_floor_is_touched_and_holds_only_right_at_the_bottom)
{
    enter(floor_row(3));
    // The floor's top is at 768. A box whose bottom is at 767 neither touches the floor nor is
    // held by it; at 768 it touches, and both fall tests say no.
    box_entity above = mover(300, 511);
    EXPECT_FALSE(above.check_surface_touch(4));
    EXPECT_TRUE(above.check_can_fall(false));
    box_entity on = mover(300, 512);
    EXPECT_TRUE(on.check_surface_touch(4));
    EXPECT_FALSE(on.check_can_fall(false));
    EXPECT_FALSE(on.check_can_fall(true));
}

TEST_F(moving, cut_corners_touch_slopes_and_uncut_ones_never_touch_diagonally)
{
    enter({{at(3, 2), lower_right}});
    box_entity cut = mover(576, 512, 32, 32, 8);
    // The cut at left 576 lies on the slope, as in the moving cases, so down-right is a touch and
    // up-right is not. A box without cuts reports no diagonal touch here.
    EXPECT_TRUE(cut.check_surface_touch(3));
    EXPECT_FALSE(cut.check_surface_touch(1));
    box_entity square = mover(544, 512);
    EXPECT_FALSE(square.check_surface_touch(3));
}

TEST_F(moving, a_flat_bottom_spanning_a_gap_exactly_falls_only_by_the_loose_test)
{
    // Floors end at x 512 and begin at 768; the flat bottom spans 512 to 768.
    enter({{at(1, 3), top}, {at(3, 3), top}});
    // The box spans 448 to 832 with 64-subpixel cuts, so its flat bottom runs 512 to 768 and meets
    // each floor only at an end. check_can_fall(false) lets it fall, and check_can_fall(true) does
    // not.
    box_entity e = mover(448, 512, 48, 32, 8);
    EXPECT_TRUE(e.check_can_fall(false));
    EXPECT_FALSE(e.check_can_fall(true));
    // One subpixel further left, the flat bottom overlaps the first floor by one, and neither test
    // lets the box fall.
    e.x -= 1;
    EXPECT_FALSE(e.check_can_fall(false));
    EXPECT_FALSE(e.check_can_fall(true));
}

TEST_F(moving, a_flat_bottom_beside_one_floor_falls_by_both_tests)
{
    enter({{at(1, 3), top}});
    box_entity e = mover(448, 512, 48, 32, 8);
    // With only the left floor, under the left cut, both tests let the box fall.
    EXPECT_TRUE(e.check_can_fall(false));
    EXPECT_TRUE(e.check_can_fall(true));
}

TEST_F(moving, a_v_shaped_floor_holds_a_mover_with_both_cuts_on_it)
{
    enter({{at(2, 2), lower_left}, {at(3, 2), lower_right}});
    // The box spans x 576 to 960 and y 384 to 640. Its lower-left cut runs on x - y = 0, the slope
    // of cell (2, 2), and its lower-right cut on x + y = 1536, the slope of cell (3, 2), so it
    // rests on both.
    box_entity e = mover(576, 384, 48, 32, 8);
    EXPECT_FALSE(e.check_can_fall(false));
    EXPECT_FALSE(e.check_can_fall(true));
}

struct ledge_case {
    int edge;
    int moved;
};

TEST_F(moving, walking_right_stops_where_the_floor_ahead_ends)
{
    // Floor under columns 0 to 3: it ends at x 1024.
    enter(floor_row(3, 0, 3));
    // The box's right edge starts at edge. A step of 8 is taken while that edge starts short of
    // the floor's end at 1024, even when it ends past it, as from 1023; it is refused once the
    // edge is at 1024.
    for (ledge_case c : {ledge_case{1000, 8}, ledge_case{1016, 8}, ledge_case{1023, 8}, ledge_case{1024, 0}}) {
        box_entity e = mover(c.edge - 256, 512);
        EXPECT_EQ(e.subpixel_walk_without_falling(2, 8), c.moved) << c.edge;
        EXPECT_EQ(e.x, c.edge - 128 + c.moved) << c.edge;
        EXPECT_EQ(e.y, 512 + 128);
    }
}

TEST_F(moving, walking_left_stops_where_the_floor_ahead_ends)
{
    // Floor under columns 4 to 7: it begins at x 1024.
    enter(floor_row(3, 4, 7));
    for (ledge_case c : {ledge_case{1048, 8}, ledge_case{1032, 8}, ledge_case{1025, 8}, ledge_case{1024, 0}}) {
        box_entity e = mover(c.edge, 512);
        EXPECT_EQ(e.subpixel_walk_without_falling(6, 8), c.moved) << c.edge;
        EXPECT_EQ(e.x, c.edge + 128 - c.moved) << c.edge;
        box_entity reversed = mover(c.edge, 512);
        // Right with -8 is the same left walk and moves the same amount.
        EXPECT_EQ(reversed.subpixel_walk_without_falling(2, -8), c.moved) << c.edge;
    }
}

// dx and dy are the expected change of the anchor after a walk of 20 to the right.
struct walk_case {
    const char* name;
    std::map<int, int> bounds;
    int left, top;
    int dx, dy;
};

class walking : public movement_test, public testing::WithParamInterface<walk_case> {};

TEST_P(walking, follows_the_floor)
{
    const walk_case& c = GetParam();
    enter(c.bounds);
    box_entity e = mover(c.left, c.top, 32, 32, 8);
    EXPECT_EQ(e.subpixel_walk_without_falling(2, 20), 20);
    EXPECT_EQ(e.x - (c.left + 128), c.dx);
    EXPECT_EQ(e.y - (c.top + 128), c.dy);
}

std::map<int, int> with(std::map<int, int> cells, int index, int bounds)
{
    cells[index] = bounds;
    return cells;
}

// The rising case starts with its cut on the slope of cell (3, 2) and climbs 20 while moving 20.
// In the falling case the box spans 704 to 960 with its bottom at 512. Its lower-left cut lies on
// x - y = 256, that cell's lower-left slope, just where the row 2 floor ends at 768, so it
// descends as it walks.
const walk_case walk_cases[] = {
    {"level_floor_straight", floor_row(3), 300, 512, 20, 0},
    {"rising_floor_up_right", with(floor_row(3), at(3, 2), lower_right), 576, 512, 20, -20},
    {"falling_floor_down_right", with(floor_row(2, 0, 2), at(3, 2), lower_left), 704, 256, 20, 20},
};

INSTANTIATE_TEST_SUITE_P(entity, walking, testing::ValuesIn(walk_cases),
                         [](const testing::TestParamInfo<walk_case>& info) { return std::string(info.param.name); });

TEST_F(moving, walking_in_the_air_or_up_and_down_goes_nowhere)
{
    enter({});
    box_entity e = mover(300, 300, 32, 32, 8);
    // Without a floor no walk is taken. Directions 4 and 0 are not walks, even when -20 turns 0
    // into down.
    EXPECT_EQ(e.subpixel_walk_without_falling(2, 20), 0);
    EXPECT_EQ(e.subpixel_walk_without_falling(4, 20), 0);
    EXPECT_EQ(e.subpixel_walk_without_falling(0, -20), 0);
    EXPECT_EQ(e.x, 300 + 128);
    EXPECT_EQ(e.y, 300 + 128);
}

}
