#include "ostrel/util/geometry/deflection.hpp"

#include <cstdint>
#include <cstdlib>
#include <numeric>

#include "ostrel/util/assert.hpp"
#include "ostrel/util/geometry/collision.hpp"

namespace ostrel {

namespace {

// Keeps the numbers small; a zero vector has no divisor and stays as it is.
vector<int, 2> reduced(vector<int, 2> d)
{
    const int divisor = std::gcd(std::abs(d[0]), std::abs(d[1]));
    return divisor == 0 ? d : d / divisor;
}

std::int64_t sign(std::int64_t x)
{
    return (x > 0) - (x < 0);
}

// True when a makes a strictly larger angle with ref than b does, by the
// signed squared cosines of the two angles.
bool is_steeper(vector<int, 2> a, vector<int, 2> b, vector<int, 2> ref)
{
    a = reduced(a);
    b = reduced(b);
    ref = reduced(ref);
    const std::int64_t da = a.dot(ref);
    const std::int64_t db = b.dot(ref);
    return sign(da) * da * da * b.dot(b) < sign(db) * db * db * a.dot(a);
}

vector<int, 2> steeper(vector<int, 2> a, vector<int, 2> b, vector<int, 2> ref)
{
    return is_steeper(a, b, ref) ? a : b;
}

vector<int, 2> shallower(vector<int, 2> a, vector<int, 2> b, vector<int, 2> ref)
{
    return is_steeper(a, b, ref) ? b : a;
}

bool same_slope(vector<int, 2> a, vector<int, 2> b)
{
    return b[0] * a[1] == b[1] * a[0];
}

}

vector<int, 2> calculate_deflection_vector(const std::vector<edge>& self_bounds,
                                           const std::vector<edge>& world_bounds,
                                           vector<int, 2> v)
{
    const vector<int, 2> no_motion = vec(0, 0);
    if (v == no_motion)
        return v;

    // A and B: the slide directions towards smaller and towards larger
    // heights of the collision frames that turn furthest away from v.
    vector<int, 2> A = v;
    vector<int, 2> B = v;
    for (const edge& world : world_bounds) {
        if (world.normal().dot(v) >= 0)
            continue;
        for (const edge& self : self_bounds) {
            OSTREL_ASSERT(self.normal().dot(v) > 0);
            const edge_collision c = find_collision(self, world, v);
            // Only contacts already made block the motion.
            if (!(c.allowed == no_motion))
                continue;
            const vector<int, 2> s0 = self[0], s1 = self[1], w0 = world[0], w1 = world[1];
            vector<int, 2> dA, dB;
            if (same_slope(s1 - s0, w1 - w0) || s0 == w1 || s1 == w0) {
                dA = w1 - s1;
                dB = w0 - s0;
            } else {
                switch (c.contact) {
                case 0: dA = w1 - s0; dB = w0 - s0; break;
                case 1: dA = w1 - s1; dB = w0 - s1; break;
                case 2: dA = w0 - s1; dB = w0 - s0; break;
                default: dA = w1 - s1; dB = w1 - s0; break;
                }
            }
            A = steeper(A, dA, v);
            B = steeper(B, dB, v);
        }
    }

    const vector<int, 2> D = shallower(A, B, v);
    const std::int64_t along = D.dot(v);
    if (along <= 0)
        return no_motion;
    const std::int64_t length = D.dot(D);
    vector<int, 2> result;
    for (int i = 0; i < 2; ++i) {
        const std::int64_t numerator = std::int64_t(D[i]) * along;
        std::int64_t q = numerator / length;
        if (numerator % length != 0 && (numerator < 0) != (length < 0))
            --q;
        result[i] = static_cast<int>(static_cast<std::uint32_t>(q));
    }
    return result;
}

}
