/*
 * Maps a column vector through a 2x2 integer matrix, forming each component in 64 bits and
 * asserting that it fits an int.
 */
#ifndef OSTREL_UTIL_GEOMETRY_LINEAR_TRANSFORM_HPP
#define OSTREL_UTIL_GEOMETRY_LINEAR_TRANSFORM_HPP

#include <cstdint>

#include "ostrel/util/geometry/vector.hpp"

namespace ostrel {

// A 2x2 integer matrix applied to column vectors.
struct linear_transform {
    vector<int, 2> rows[2];

    vector<int, 2> operator()(const vector<int, 2>& v) const
    {
        // Row 0 gives x and row 1 gives y: rows (0, -1) and (1, 0) take (2, 3) to (-3, 2).
        std::int64_t x = std::int64_t(rows[0][0]) * v[0] + std::int64_t(rows[0][1]) * v[1];
        std::int64_t y = std::int64_t(rows[1][0]) * v[0] + std::int64_t(rows[1][1]) * v[1];
        OSTREL_ASSERT(x == int(x) && y == int(y));
        return vec(int(x), int(y));
    }
};

}

#endif
