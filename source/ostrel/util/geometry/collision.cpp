/*
 * Finds how far a set of moving edges can travel along an integer motion before it first touches a
 * set of fixed edges. find_collision maps one pair into an integer frame in which the moving edge
 * is vertical and the motion runs along +x. It then finds the smallest x at which the fixed edge
 * is met and scales v by that fraction. find_collisions tries every facing fixed edge against
 * every moving edge, keeps the shortest allowed motion, and records the pairs that reach it.
 */
#include "ostrel/util/geometry/collision.hpp"

#include <cstdlib>
#include <numeric>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/geometry/linear_transform.hpp"
#include "ostrel/util/log.hpp"

namespace ostrel {

namespace {

vector<int, 2> reduced(vector<int, 2> d)
{
    // Dividing by the common divisor keeps frame coordinates small: (4, -6) becomes (2, -3). The
    // callers' checks keep d nonzero here.
    return d / std::gcd(std::abs(d[0]), std::abs(d[1]));
}

const std::size_t mask_bits = 64;

}

edge_collision find_collision(const edge& self, const edge& world, const vector<int, 2>& v)
{
    const vector<int, 2> no_motion = vec(0, 0);
    if (v == no_motion)
        return edge_collision{v, -1};
    // Its normal would be (0, 0), and the frame below divides by the
    // normal's common divisor.
    if (self[0] == self[1])
        return edge_collision{v, -1};

    // A frame in which the self edge lies on the y axis from (0, 0) to
    // (0, L) and the motion is (D, 0) with D > 0.
    linear_transform t;
    // Row 0 measures distance along the self edge's normal, which is 0 for both self ends, so the
    // self edge has x 0.
    t.rows[0] = reduced(self.normal());
    // Row 1 is perpendicular to v, so v maps onto the x axis.
    t.rows[1] = reduced(vec(-v[1], v[0]));
    const vector<int, 2> tv = t(v);
    const vector<int, 2> ts[2] = {t(self[0] - self[0]), t(self[1] - self[0])};
    const vector<int, 2> tw[2] = {t(world[0] - self[0]), t(world[1] - self[0])};
    OSTREL_ASSERT(ts[0] == vec(0, 0));
    OSTREL_ASSERT(tv[1] == 0);
    OSTREL_ASSERT(tv[0] > 0);
    OSTREL_ASSERT(ts[0][0] == ts[1][0]);
    OSTREL_ASSERT(ts[0][1] < ts[1][1]);
    OSTREL_ASSERT(tw[1][1] < tw[0][1]);

    const int D = tv[0];
    const int L = ts[1][1];
    // 64-bit values keep the products on the interpolation lines from overflowing.
    const std::int64_t a0 = tw[0][0], b0 = tw[0][1], a1 = tw[1][0], b1 = tw[1][1];
    // Sharing only an end height is no overlap.
    if (b0 <= 0 || b1 >= L)
        return edge_collision{v, -1};

    std::int64_t x64;
    int contact;
    // x changes linearly with height along the world edge, so its minimum over the shared heights
    // [0, L] lies at an end. If a0 < a1, x grows towards w1, so the minimum is at the top: w0
    // itself, or height L (self end). For example, a0 2, b0 5, a1 6, b1 1 and L 3 give 2 +
    // (-2)(4)/(-4) = 4, contact 1.
    if (a0 < a1) {
        if (b0 <= L) {
            x64 = a0;
            contact = 2;
        } else {
            x64 = a0 + (L - b0) * (a1 - a0) / (b1 - b0);
            contact = 1;
        }
    } else {
        if (b1 >= 0) {
            x64 = a1;
            contact = 3;
        } else {
            x64 = a0 + (0 - b0) * (a1 - a0) / (b1 - b0);
            contact = 0;
        }
    }
    OSTREL_ASSERT(x64 == int(x64));
    const int x = int(x64);
    // Behind the self edge, or not before the end of the motion.
    if (x < 0 || x >= D)
        return edge_collision{v, -1};
    // Multiplying before dividing keeps the precision: v (6, 3), x 2 and D 3 give (4, 2).
    return edge_collision{(v * x) / D, contact};
}

collision_report find_collisions(const std::vector<edge>& self_bounds,
                                 const std::vector<edge>& world_bounds,
                                 const vector<int, 2>& v)
{
    // Edges past the 64th are still tested; only their bits are lost.
    if (self_bounds.size() > mask_bits)
        log(error_level, "Unable to report all collisions: self bounds > 64");
    if (world_bounds.size() > mask_bits)
        log(error_level, "Unable to report all collisions: world bounds > 64");

    collision_report report{v, 0, 0};
    for (std::size_t j = 0; j < world_bounds.size(); ++j) {
        // World edges facing along v or across it cannot stop the motion.
        if (world_bounds[j].normal().dot(v) >= 0)
            continue;
        for (std::size_t i = 0; i < self_bounds.size(); ++i) {
            OSTREL_ASSERT(self_bounds[i].normal().dot(v) > 0);
            const edge_collision c = find_collision(self_bounds[i], world_bounds[j], v);
            if (c.allowed == v)
                continue;
            const int length = c.allowed.dot(c.allowed);
            const int shortest = report.allowed.dot(report.allowed);
            if (length > shortest)
                continue;
            // A strictly shorter contact restarts the masks, while an equal one adds its pair, so
            // ties all get their bits.
            if (length < shortest) {
                report.allowed = c.allowed;
                report.self_mask = 0;
                report.world_mask = 0;
            }
            if (i < mask_bits)
                report.self_mask |= std::uint64_t(1) << i;
            if (j < mask_bits)
                report.world_mask |= std::uint64_t(1) << j;
        }
    }
    return report;
}

}
