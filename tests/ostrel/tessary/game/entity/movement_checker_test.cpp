#include "ostrel/tessary/game/entity/movement_checker.hpp"

#include <gtest/gtest.h>

#include "movement_fixtures.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

// A box spanning 872 to 1128 on both axes, its corners cut by 64.
box_entity movement_test_mover()
{
    box_entity e(0, 0);
    e.cutoff = 8;
    e.x = 1000;
    e.y = 1000;
    return e;
}

// The obstacle arithmetic alone: one edge against one mover.
TEST(movement_checker, a_side_ahead_is_met_when_the_last_compared_measure_closes)
{
    box_entity e = movement_test_mover();
    MovementChecker c(&e, 1000, MovementChecker::normal_movement, 2);
    ASSERT_EQ(c.left, 872);
    ASSERT_EQ(c.right, 1128);
    ASSERT_EQ(c.corner, 64);
    // Gaps: 72 along x, -48 along x - y, -192 along x + y.
    c.handle_obstacle({1200, 800, 4, 256});
    EXPECT_EQ(c.dist, 72);
}

struct edge_case {
    const char* name;
    int dir;
    bound edge;
    int dist;
};

class one_edge : public testing::TestWithParam<edge_case> {};

TEST_P(one_edge, narrows_the_distance)
{
    box_entity e = movement_test_mover();
    MovementChecker c(&e, 1000, MovementChecker::normal_movement, GetParam().dir);
    c.handle_obstacle(GetParam().edge);
    EXPECT_EQ(c.dist, GetParam().dist);
}

// The mover: x and y 872 to 1128, corners cut by 64; its lower-right cut
// lies on x + y = 2192, its upper-right one on x - y = 192.
const edge_case edge_cases[] = {
    {"side_touching_stops_at_once", 2, {1128, 872, 4, 256}, 0},
    {"floor_below_moving_down", 4, {1128, 1200, 6, 256}, 72},
    {"floor_below_moving_up_is_behind", 0, {1128, 1200, 6, 256}, 1000},
    {"side_parallel_wholly_behind_is_ignored", 6, {1140, 872, 4, 256}, 1000},
    {"edge_overlapping_on_every_measure_is_ignored", 2, {1000, 872, 4, 256}, 1000},
    {"slope_ahead_of_the_lower_right_cut_moving_down_right_halves_the_diagonal_gap",
     3, {1336, 936, 5, 256}, 40},
    {"slope_overlapping_one_unit_on_the_diagonal_stops_at_zero", 3, {1255, 936, 5, 256}, 0},
    {"slope_along_an_up_right_move_already_beside_it_is_ignored", 1, {1336, 936, 5, 256}, 1000},
    {"slope_on_the_cut_stops_a_right_move", 2, {1256, 936, 5, 256}, 0},
    {"an_edge_of_no_length_is_ignored", 2, {1200, 872, 4, 0}, 1000},
    // Moving up, the 472 steps of a side below the mover's bottom (1128) are
    // cut off; what stays reaches x - y = 272, 80 beyond the mover's 192.
    {"part_behind_the_rear_is_cut_before_the_gaps", 0, {1400, 1600, 0, 600}, 80},
};

INSTANTIATE_TEST_SUITE_P(movement_checker, one_edge, testing::ValuesIn(edge_cases),
                         [](const testing::TestParamInfo<edge_case>& info) { return std::string(info.param.name); });

}
