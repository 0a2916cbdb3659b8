#ifndef OSTREL_UTIL_GEOMETRY_COLLISION_HPP
#define OSTREL_UTIL_GEOMETRY_COLLISION_HPP

#include <cstdint>
#include <vector>

#include "ostrel/util/geometry/edge.hpp"
#include "ostrel/util/geometry/vector.hpp"

namespace ostrel {

// Where a moving edge first touches a fixed one. allowed is the part of the
// motion that can be made before contact (the whole motion without one);
// contact says which end meets the other edge: -1 none, 0 and 1 the moving
// edge's start and end, 2 and 3 the fixed edge's start and end.
struct edge_collision {
    vector<int, 2> allowed;
    int contact;
};

// The first contact of a set of moving edges with a set of fixed ones: bit i
// of self_mask and bit j of world_mask are set for every pair (i, j) that
// stops the motion at allowed. Edges past the 64th take part but set no bit.
struct collision_report {
    vector<int, 2> allowed;
    std::uint64_t self_mask;
    std::uint64_t world_mask;
};

// Moves self by v against world. The self edge must face the motion and
// the world edge face against it (see edge::normal); a self edge of zero
// length touches nothing.
edge_collision find_collision(const edge& self, const edge& world, const vector<int, 2>& v);

// Only the world edges that face against v are tried; every self edge must
// face the motion.
collision_report find_collisions(const std::vector<edge>& self_bounds,
                                 const std::vector<edge>& world_bounds,
                                 const vector<int, 2>& v);

}

#endif
