#ifndef OSTREL_UTIL_GEOMETRY_POLYGON_HPP
#define OSTREL_UTIL_GEOMETRY_POLYGON_HPP

#include <ostream>
#include <vector>

#include "ostrel/util/geometry/edge.hpp"
#include "ostrel/util/geometry/box.hpp"

namespace ostrel {

// A closed polygon: edge n runs from vertex n to vertex n + 1, the last one
// back to vertex 0. The operations assume a convex polygon lying on the
// negative side of every edge normal (clockwise as seen with y down).
struct polygon {
    std::vector<vector<int, 2>> vertices;

    edge get_edge(int n) const;
    std::vector<edge> get_edges() const;
    // Vertices on the far sides lie on the box's exclusive edges.
    box<int, 2> get_bounds() const;
    // Overlap with positive area; touching along an edge or at a vertex is
    // no overlap.
    bool intersects(const polygon& other) const;
    // Strictly inside: points on the boundary are not contained.
    bool contains(vector<int, 2> point) const;
};

// The same cycle of vertices, from any starting vertex.
bool operator==(const polygon& a, const polygon& b);
bool operator!=(const polygon& a, const polygon& b);

// "<(0, 0), (4, 0), (4, 4)>"
std::ostream& operator<<(std::ostream& out, const polygon& p);

}

#endif
