/*
 * Builds edges for the geometry tests from four coordinates, with the start point first.
 */
#ifndef LANTRIX_TESTS_OSTREL_UTIL_GEOMETRY_EDGE_TEST_SUPPORT_HPP
#define LANTRIX_TESTS_OSTREL_UTIL_GEOMETRY_EDGE_TEST_SUPPORT_HPP

#include "ostrel/util/geometry/edge.hpp"

namespace lantrix_test {

// The order sets the normal: an edge from (x0, y0) to (x1, y1) gets normal (y1 - y0, x0 - x1).
inline ostrel::edge make_edge(int x0, int y0, int x1, int y1)
{
    return ostrel::edge{{ostrel::vec(x0, y0), ostrel::vec(x1, y1)}};
}

}

#endif
