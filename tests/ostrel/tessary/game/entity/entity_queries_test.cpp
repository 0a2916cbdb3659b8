/*
 * Tests the entity queries that move nothing: check_collision between boxes with or without cut
 * corners, get_colliders over the game's collidables, and the water and lava tests. placed builds
 * a box_entity of the given size and cut, and place_box puts its box's top-left corner at (left,
 * top).
 */
#include "ostrel/tessary/game/entity/entity.hpp"

#include <gtest/gtest.h>

#include "collidable_objects.hpp"
#include "movement_fixtures.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using namespace lantrix_test;

struct box {
    int left, top, width, height, cutoff;
};

ptr<box_entity> placed(box b)
{
    ptr<box_entity> e(new box_entity(0, 0));
    e->width = b.width;
    e->height = b.height;
    e->cutoff = b.cutoff;
    e->place_box(b.left, b.top);
    return e;
}

struct collision_case {
    const char* name;
    box a, b;
    bool collide;
};

class colliding : public testing::TestWithParam<collision_case> {};

TEST_P(colliding, boxes_with_cut_corners_collide_only_when_they_share_pixels)
{
    const collision_case& c = GetParam();
    ptr<box_entity> a = placed(c.a), b = placed(c.b);
    // Boxes that share only an edge don't collide. With a cut of 8, a's lower-right corner is
    // trimmed to the line x + y = 56; b's corner at (28, 28) lies on that line, so they touch
    // without sharing pixels, while at (27, 28) b reaches past it. A zero-width box collides only
    // when its x is strictly inside the other box.
    EXPECT_EQ(check_collision(*a, *b), c.collide);
    EXPECT_EQ(check_collision(*b, *a), c.collide);
}

const collision_case collision_cases[] = {
    {"side_by_side_touching", {0, 0, 32, 32, 0}, {32, 0, 32, 32, 0}, false},
    {"side_by_side_one_pixel_shared", {0, 0, 32, 32, 0}, {31, 0, 32, 32, 0}, true},
    {"above_touching", {0, 0, 32, 32, 0}, {0, 32, 32, 32, 0}, false},
    {"corner_square_kept_apart_by_the_cut", {0, 0, 32, 32, 8}, {28, 28, 32, 32, 0}, false},
    {"corner_square_reaching_past_the_cut", {0, 0, 32, 32, 8}, {27, 28, 32, 32, 0}, true},
    {"other_diagonal_kept_apart_by_the_cut", {0, 0, 32, 32, 8}, {28, -28, 32, 32, 0}, false},
    {"other_diagonal_reaching_past_the_cut", {0, 0, 32, 32, 8}, {27, -28, 32, 32, 0}, true},
    {"no_width_inside_a_box", {10, 0, 0, 32, 0}, {5, 0, 10, 32, 0}, true},
    {"no_width_on_a_box_edge", {10, 0, 0, 32, 0}, {10, 0, 10, 32, 0}, false},
    {"far_apart", {0, 0, 32, 32, 0}, {100, 100, 32, 32, 0}, false},
};

INSTANTIATE_TEST_SUITE_P(entity, colliding, testing::ValuesIn(collision_cases),
                         [](const testing::TestParamInfo<collision_case>& info) { return std::string(info.param.name); });

TEST(entity, collides_with_itself_while_its_cuts_leave_it_an_area)
{
    ptr<box_entity> e = placed({0, 0, 32, 32, 8});
    EXPECT_TRUE(check_collision(*e, *e));
    e->cutoff = 32;
    // A cut of 32 on a 32-pixel box leaves it no area, and then it does not even collide with
    // itself.
    EXPECT_FALSE(check_collision(*e, *e));
}

class querying : public movement_test {};

TEST_F(querying, colliders_are_the_other_live_overlapping_objects_in_list_order)
{
    ptr<box_entity> self = placed({100, 100, 32, 32, 8});
    ptr<box_entity> right = placed({130, 100, 32, 32, 0});
    ptr<box_entity> dead = placed({110, 110, 32, 32, 0});
    dead->alive = false;
    // Overlaps the plain box only, in the cut corner.
    ptr<box_entity> corner = placed({128, 128, 32, 32, 0});
    ptr<box_entity> far = placed({300, 100, 32, 32, 0});
    ptr<box_entity> left = placed({70, 120, 32, 32, 0});
    lantrix_test::set_collidables({right, self, dead, corner, far, left});
    // self, the dead box and the far one are left out. corner's top-left at (128, 128) only
    // touches self's cut line x + y = 256, so it is left out too. The rest keep the collidables'
    // order, right before left.
    const std::vector<ptr<entity>> colliders = self->get_colliders();
    EXPECT_EQ(colliders, (std::vector<ptr<entity>>{right, left}));
}

TEST_F(querying, water_is_judged_at_the_anchor_with_columns_truncated_toward_zero)
{
    enter({}, {{0, 0x01}});
    box_entity e(-1, 10);
    // The column is the anchor's x divided by 32, truncated toward zero. So -1 and 31 are column
    // 0, which holds water, while -32 is column -1 and 32 is column 1.
    EXPECT_TRUE(e.is_underwater());
    e.set_x(-32);
    EXPECT_FALSE(e.is_underwater());
    e.set_x(31);
    EXPECT_TRUE(e.is_underwater());
    e.set_x(32);
    EXPECT_FALSE(e.is_underwater());
}

TEST_F(querying, lava_is_judged_at_the_bottom_pixel_row_of_the_box)
{
    // Lava in row 1 (pixels 32 to 63) of column 0.
    enter({}, {{8, 0x10}});
    box_entity e(10, 0);
    // A box of height 32 at top 32 has its bottom row at 63, in the lava cell; at top 33 its
    // bottom row is 64, in row 2. Lava flag 0x10 does not count as water.
    e.place_box(0, 64 - 32);
    EXPECT_TRUE(e.is_in_lava());
    EXPECT_FALSE(e.is_underwater());
    e.place_box(0, 65 - 32);
    EXPECT_FALSE(e.is_in_lava());
    // The anchor above the cell, the box reaching into it.
    e.height = 64;
    e.y_offset = 10;
    // With height 64 and y_offset 10 the anchor's tile row is 0, yet the box's bottom row 63 lies
    // in the lava, and that is what counts.
    e.place_box(0, 0);
    EXPECT_EQ(e.get_tile_y(), 0);
    EXPECT_TRUE(e.is_in_lava());
}

}
