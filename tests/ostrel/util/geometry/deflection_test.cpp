/*
 * Tests calculate_deflection_vector, which removes from a motion the part blocked by world edges
 * already touching the moving edges and leaves a slide along them. Contacts still ahead do not
 * shorten the motion, and a projection that is not whole is floored.
 */
#include "ostrel/util/geometry/deflection.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/geometry/edge_test_support.hpp"

namespace {

using namespace ostrel;
using lantrix_test::make_edge;

struct deflection_case {
    const char* name;
    std::vector<edge> self;
    std::vector<edge> world;
    vector<int, 2> v;
    vector<int, 2> expected;
};

TEST(calculate_deflection_vector, slides_along_touching_edges)
{
    // The right and bottom sides of a 10 by 10 square at the origin.
    const std::vector<edge> square = {make_edge(10, 0, 10, 10), make_edge(10, 10, 0, 10)};
    // The wall (10, 10) to (10, 0) lies on the square's right side, so only the y part of (4, 4)
    // survives; with both floor and wall touching, nothing does. The edge at x = 5 is not touched
    // yet, so (10, 0) comes back whole.
    const deflection_case cases[] = {
        {"along a floor", square, {make_edge(-10, 10, 20, 10)}, vec(4, 4), vec(4, 0)},
        {"down a wall", square, {make_edge(10, 10, 10, 0)}, vec(4, 4), vec(0, 4)},
        {"into a corner", square, {make_edge(-10, 10, 20, 10), make_edge(10, 20, 10, -10)}, vec(4, 4),
         vec(0, 0)},
        {"head-on into a wall", {make_edge(0, 0, 0, 10)}, {make_edge(0, 10, 0, 0)}, vec(10, 0), vec(0, 0)},
        {"contact still ahead", {make_edge(0, 0, 0, 10)}, {make_edge(5, 10, 5, 0)}, vec(10, 0), vec(10, 0)},
        {"nothing to touch", square, {}, vec(3, -7), vec(3, -7)},
        {"no motion", square, {make_edge(-10, 10, 20, 10)}, vec(0, 0), vec(0, 0)},
        {"along a floor to the left", {make_edge(0, 10, 0, 0), make_edge(10, 10, 0, 10)},
         {make_edge(-10, 10, 20, 10)}, vec(-3, 3), vec(-3, 0)},
    };
    for (const deflection_case& c : cases)
        EXPECT_EQ(calculate_deflection_vector(c.self, c.world, c.v), c.expected) << c.name;
}

TEST(calculate_deflection_vector, projection_rounds_towards_negative_infinity)
{
    // The square's corner rests on a slope rising to the right: the slide
    // direction is (20, -10). (5, 5) projects onto it as (2, -1) exactly;
    // (4, 4) as (1.6, -0.8), floored to (1, -1).
    const std::vector<edge> self = {make_edge(10, 0, 10, 10), make_edge(10, 10, 0, 10)};
    // At x = 10 the slope is at y = 10, so it meets the square only at its corner (10, 10).
    const std::vector<edge> slope = {make_edge(-10, 20, 30, 0)};
    EXPECT_EQ(calculate_deflection_vector(self, slope, vec(5, 5)), vec(2, -1));
    EXPECT_EQ(calculate_deflection_vector(self, slope, vec(4, 4)), vec(1, -1));
}

}
