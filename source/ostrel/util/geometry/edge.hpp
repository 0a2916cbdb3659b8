#ifndef OSTREL_UTIL_GEOMETRY_EDGE_HPP
#define OSTREL_UTIL_GEOMETRY_EDGE_HPP

#include "ostrel/util/geometry/vector.hpp"

namespace ostrel {

// A line segment from point 0 to point 1.
struct edge {
    vector<int, 2> points[2];

    vector<int, 2>& operator[](int n)
    {
        OSTREL_ASSERT(n == 0 || n == 1);
        return points[n];
    }
    const vector<int, 2>& operator[](int n) const
    {
        OSTREL_ASSERT(n == 0 || n == 1);
        return points[n];
    }

    // The direction (dx, dy) turned to (dy, -dx), not normalised: polygons
    // keep their interior on the negative side of every edge normal.
    vector<int, 2> normal() const
    {
        return vec(points[1][1] - points[0][1], points[0][0] - points[1][0]);
    }
};

}

#endif
