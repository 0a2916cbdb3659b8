/*
 * Tests swept-edge collision. find_collision moves one edge by an integer vector against one world
 * edge and returns how far it may go plus a contact code. find_collisions runs it over every self
 * and world pair, keeps the shortest allowed motion and sets a bit for each edge giving that
 * contact. An edge's normal is its direction turned to (dy, -dx); self edges must face the motion
 * and world edges must face against it. find_collision asserts on a world edge that faces the
 * motion, while find_collisions passes over such edges and asserts only on self edges.
 */
#include "ostrel/util/geometry/collision.hpp"

#include <string>

#include <gtest/gtest.h>

#include "ostrel/util/geometry/edge_test_support.hpp"
#include "support/recording_logger.hpp"

namespace {

using namespace ostrel;
using lantrix_test::make_edge;
using lantrix_test::recording_logger;

// allowed is the motion that stays clear, and contact is the code the case expects; in every row
// here -1 comes with the full motion allowed.
struct swept_case {
    const char* name;
    edge self;
    edge world;
    vector<int, 2> v;
    vector<int, 2> allowed;
    int contact;
};

TEST(find_collision, first_contact_of_a_swept_edge)
{
    // The self edge's normal (10, 0) faces the motion (10, 0) throughout.
    const edge self = make_edge(0, 0, 0, 10);
    // The cut cases are traced at the self edge's end heights: (3, 20) to (7, 0) crosses y = 10 at
    // x = 5 and allows (5, 0), while (5, 20) to (15, 0) crosses it at x = 10, only at the end of
    // the motion, which counts as no contact. Sharing only the end height y = 10 also counts as
    // none.
    const swept_case cases[] = {
        {"both ends equally near, end within height", self, make_edge(5, 10, 5, 0), vec(10, 0), vec(5, 0), 3},
        {"start nearer, within height", self, make_edge(5, 10, 6, 0), vec(10, 0), vec(5, 0), 2},
        {"no overlap across the motion", self, make_edge(5, 20, 5, 15), vec(10, 0), vec(10, 0), -1},
        {"only an end height shared", self, make_edge(5, 20, 5, 10), vec(10, 0), vec(10, 0), -1},
        {"contact at the end of the motion", self, make_edge(10, 10, 10, 0), vec(10, 0), vec(10, 0), -1},
        {"cut at the top, not before the end", self, make_edge(5, 20, 15, 0), vec(10, 0), vec(10, 0), -1},
        {"cut at the top", self, make_edge(3, 20, 7, 0), vec(10, 0), vec(5, 0), 1},
        {"cut at the bottom", self, make_edge(7, 5, 3, -5), vec(10, 0), vec(5, 0), 0},
        {"behind the self edge", self, make_edge(-2, 10, -2, 0), vec(10, 0), vec(10, 0), -1},
        {"already touching", self, make_edge(0, 10, 0, 0), vec(10, 0), vec(0, 0), 3},
        {"half a diagonal step rounds down", make_edge(0, 10, 10, 0), make_edge(7, 2, 2, 7), vec(-1, -1),
         vec(-1, -1), 3},
        {"mirrored half step rounds down", make_edge(0, -10, -10, 0), make_edge(-7, -2, -2, -7), vec(1, 1),
         vec(0, 0), 3},
        {"no motion", self, make_edge(5, 10, 5, 0), vec(0, 0), vec(0, 0), -1},
        {"self edge of zero length", make_edge(3, 3, 3, 3), make_edge(5, 10, 5, 0), vec(10, 0), vec(10, 0), -1},
    };
    // In the diagonal rows the self edge lies on x + y = 10 and the world edge on x + y = 9, so
    // each unit step of (-1, -1) closes 2 of a gap of 1. The exact stop is (-0.5, -0.5), floored
    // per coordinate to (-1, -1), the whole step; the mirrored stop (0.5, 0.5) floors to (0, 0).
    for (const swept_case& c : cases) {
        const edge_collision result = find_collision(c.self, c.world, c.v);
        EXPECT_EQ(result.allowed, c.allowed) << c.name;
        EXPECT_EQ(result.contact, c.contact) << c.name;
    }
}

TEST(find_collision_death, world_edge_facing_the_motion_fails_its_assertion)
{
    // The world edge (5, 0) to (5, 10) has normal (10, 0), pointing the same way as the motion.
    EXPECT_DEATH(find_collision(make_edge(0, 0, 0, 10), make_edge(5, 0, 5, 10), vec(10, 0)),
                 "failed assertion `tw\\[1\\]\\[1\\] < tw\\[0\\]\\[1\\]'");
}

TEST(find_collisions, shortest_contact_wins_in_either_order)
{
    const std::vector<edge> self = {make_edge(0, 0, 0, 10)};
    const edge near = make_edge(3, 10, 3, 0);
    const edge far = make_edge(5, 10, 5, 0);
    // The mask bit follows the edge's index, so the near edge is bit 0 in the first call and bit 1
    // in the second, while the allowed motion stays the same.
    const collision_report near_first = find_collisions(self, {near, far}, vec(10, 0));
    EXPECT_EQ(near_first.allowed, vec(3, 0));
    EXPECT_EQ(near_first.self_mask, 1u);
    EXPECT_EQ(near_first.world_mask, 1u);
    const collision_report far_first = find_collisions(self, {far, near}, vec(10, 0));
    EXPECT_EQ(far_first.allowed, vec(3, 0));
    EXPECT_EQ(far_first.self_mask, 1u);
    EXPECT_EQ(far_first.world_mask, 2u);
}

TEST(find_collisions, equally_near_contacts_accumulate_their_bits)
{
    const std::vector<edge> self = {make_edge(0, 0, 0, 10), make_edge(0, 10, 0, 20)};
    // The edge at x = 9 spans both self edges but lies further away. The two edges at x = 4 tie,
    // one for each self edge, so both self bits and world bits 1 and 2 are set.
    const std::vector<edge> world = {make_edge(9, 30, 9, -5), make_edge(4, 10, 4, 2), make_edge(4, 18, 4, 12)};
    const collision_report report = find_collisions(self, world, vec(10, 0));
    EXPECT_EQ(report.allowed, vec(4, 0));
    EXPECT_EQ(report.self_mask, 3u);
    EXPECT_EQ(report.world_mask, 6u);
}

TEST(find_collisions, world_edges_facing_the_motion_are_passed_over)
{
    const collision_report report = find_collisions({make_edge(0, 0, 0, 10)}, {make_edge(5, 0, 5, 10)}, vec(10, 0));
    EXPECT_EQ(report.allowed, vec(10, 0));
    EXPECT_EQ(report.self_mask, 0u);
    EXPECT_EQ(report.world_mask, 0u);
}

TEST(find_collisions, square_resting_on_a_floor_is_stopped_by_both_leading_edges)
{
    const std::vector<edge> self = {make_edge(10, 0, 10, 10), make_edge(10, 10, 0, 10)};
    // The floor at y = 10 already touches the bottom edge, and the right edge's lower end (10, 10)
    // lies on it too, so nothing may move and both self bits are set.
    const collision_report report = find_collisions(self, {make_edge(-10, 10, 20, 10)}, vec(4, 4));
    EXPECT_EQ(report.allowed, vec(0, 0));
    EXPECT_EQ(report.self_mask, 3u);
    EXPECT_EQ(report.world_mask, 1u);
}

TEST(find_collisions, more_than_64_edges_are_searched_and_logged)
{
    recording_logger sink;
    // Stderr is captured and then dropped, so the log output stays out of the test output.
    testing::internal::CaptureStderr();
    const std::vector<edge> self(65, make_edge(0, 0, 0, 10));
    const std::vector<edge> world(65, make_edge(5, 10, 5, 0));
    const collision_report report = find_collisions(self, world, vec(10, 0));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.allowed, vec(5, 0));
    // With 65 edges on each side, every one of the 64 bits is set.
    EXPECT_EQ(report.self_mask, ~std::uint64_t(0));
    EXPECT_EQ(report.world_mask, ~std::uint64_t(0));
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"3:Unable to report all collisions: self bounds > 64",
                                                    "3:Unable to report all collisions: world bounds > 64"}));
}

TEST(find_collisions_death, self_edge_not_facing_the_motion_fails_its_assertion)
{
    // The self edge (0, 10) to (0, 0) has normal (-10, 0), which points away from the motion.
    EXPECT_DEATH(find_collisions({make_edge(0, 10, 0, 0)}, {make_edge(5, 10, 5, 0)}, vec(10, 0)),
                 "failed assertion `self_bounds\\[i\\].normal\\(\\).dot\\(v\\) > 0'");
}

}
