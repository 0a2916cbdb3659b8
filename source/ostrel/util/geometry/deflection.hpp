#ifndef OSTREL_UTIL_GEOMETRY_DEFLECTION_HPP
#define OSTREL_UTIL_GEOMETRY_DEFLECTION_HPP

#include <vector>

#include "ostrel/util/geometry/edge.hpp"
#include "ostrel/util/geometry/vector.hpp"

namespace ostrel {

// The part of the motion v that can still be made by sliding along the
// world edges that the self edges already touch: v itself when none is
// touched, (0, 0) when the motion is blocked outright.
vector<int, 2> calculate_deflection_vector(const std::vector<edge>& self_bounds,
                                           const std::vector<edge>& world_bounds,
                                           vector<int, 2> v);

}

#endif
