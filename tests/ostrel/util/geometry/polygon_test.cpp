/*
 * Tests polygons stored as vertex cycles: closing edges, bounding boxes, overlap that needs
 * positive area, equality up to rotation of the cycle, printing, strict containment, and the index
 * assertion of get_edge. Cases use squares built clockwise with y down and small triangles.
 */
#include "ostrel/util/geometry/polygon.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

polygon square(int x, int y, int size)
{
    // Clockwise with y down: the interior lies on the negative side of
    // every edge normal.
    return polygon{{vec(x, y), vec(x + size, y), vec(x + size, y + size), vec(x, y + size)}};
}

TEST(polygon, edges_run_round_back_to_the_first_vertex)
{
    const polygon p = square(0, 0, 4);
    const std::vector<edge> edges = p.get_edges();
    ASSERT_EQ(edges.size(), 4u);
    // The last edge closes the cycle, running from the final vertex back to the first.
    EXPECT_EQ(edges[3][0], vec(0, 4));
    EXPECT_EQ(edges[3][1], vec(0, 0));
    EXPECT_TRUE(polygon().get_edges().empty());
}

TEST(polygon, bounds_end_at_the_largest_vertex)
{
    const polygon triangle{{vec(0, 0), vec(4, 0), vec(4, 4)}};
    // The max corner is the largest vertex itself, not one past it as in a half-open box.
    EXPECT_EQ(triangle.get_bounds(), (box<int, 2>(vec(0, 0), vec(4, 4))));
    const polygon scattered{{vec(-3, 2), vec(5, -1), vec(1, 7)}};
    EXPECT_EQ(scattered.get_bounds(), (box<int, 2>(vec(-3, -1), vec(5, 7))));
    EXPECT_EQ(polygon().get_bounds(), (box<int, 2>()));
}

struct intersection_case {
    const char* name;
    polygon a;
    polygon b;
    bool overlap;
};

TEST(polygon, intersects_only_with_positive_area)
{
    // Touching along an edge or at a corner counts as no overlap. In the diagonal gap the
    // triangle's hypotenuse lies on x + y = 4, while the square's nearest corner (3, 3) has x + y
    // = 6.
    const intersection_case cases[] = {
        {"shared edge", square(0, 0, 1), square(1, 0, 1), false},
        {"shared corner", square(0, 0, 1), square(1, 1, 1), false},
        {"overlap by one unit", square(0, 0, 2), square(1, 0, 2), true},
        {"triangle inside square", square(0, 0, 10), polygon{{vec(2, 2), vec(6, 2), vec(2, 6)}}, true},
        {"far apart", square(0, 0, 2), square(5, 5, 2), false},
        {"diagonal gap", polygon{{vec(0, 0), vec(4, 0), vec(0, 4)}}, square(3, 3, 2), false},
    };
    for (const intersection_case& c : cases) {
        EXPECT_EQ(c.a.intersects(c.b), c.overlap) << c.name;
        // Each case is checked in both orders.
        EXPECT_EQ(c.b.intersects(c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(polygon, equal_when_one_cycle_is_a_rotation_of_the_other)
{
    const polygon triangle{{vec(0, 0), vec(4, 0), vec(4, 4)}};
    EXPECT_EQ(triangle, (polygon{{vec(4, 4), vec(0, 0), vec(4, 0)}}));
    // Reversing the cycle's direction is not a rotation, so it compares unequal; so do a shorter
    // cycle and a cycle with one vertex moved.
    EXPECT_NE(triangle, (polygon{{vec(0, 0), vec(4, 4), vec(4, 0)}}));
    EXPECT_NE(triangle, (polygon{{vec(0, 0), vec(4, 0)}}));
    EXPECT_NE(triangle, (polygon{{vec(1, 0), vec(4, 0), vec(4, 4)}}));
    EXPECT_EQ(polygon(), polygon());
}

TEST(polygon, prints_vertices_in_angle_brackets)
{
    std::ostringstream out;
    out << square(0, 0, 4) << polygon() << polygon{{vec(-1, 2)}};
    EXPECT_EQ(out.str(), "<(0, 0), (4, 0), (4, 4), (0, 4)><><(-1, 2)>");
}

TEST(polygon, contains_points_strictly_inside)
{
    const polygon p = square(0, 0, 4);
    EXPECT_TRUE(p.contains(vec(1, 1)));
    EXPECT_TRUE(p.contains(vec(3, 3)));
    EXPECT_FALSE(p.contains(vec(0, 2)));
    // Points on an edge or at a vertex are not inside.
    EXPECT_FALSE(p.contains(vec(4, 4)));
    EXPECT_FALSE(p.contains(vec(5, 1)));
    EXPECT_FALSE(polygon().contains(vec(0, 0)));
}

TEST(polygon_death, edge_index_out_of_range_fails_its_assertion)
{
    const polygon p = square(0, 0, 4);
    // With four vertices, only indices 0 to 3 are valid.
    EXPECT_DEATH(p.get_edge(4), "failed assertion `n >= 0 && unsigned\\(n\\) < this->vertices.size\\(\\)'");
}

}
