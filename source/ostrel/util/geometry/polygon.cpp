/*
 * Implements the convex polygon operations through edge_line, which turns an edge into the integer
 * line a * x + b * y + c whose sign tells which side a point lies on. Containment needs a negative
 * value for every edge. Intersection is a separating-axis test run from the edges of both
 * polygons. Equality compares vertex cycles after rotating one to line up with the other.
 */
#include "ostrel/util/geometry/polygon.hpp"

#include <algorithm>
#include <cstdint>

#include "ostrel/util/assert.hpp"

namespace ostrel {

namespace {

// The line through an edge as a * x + b * y + c = 0, negative inside.
struct edge_line {
    std::int64_t a;
    std::int64_t b;
    std::int64_t c;

    // The coefficients come from the unnormalised normal, and c puts point 0 on the line. Edge (0,
    // 0) to (4, 0) gives a = 0, b = -4 and c = 0, so (2, 2) evaluates to -8, inside.
    explicit edge_line(const edge& e)
    {
        const vector<int, 2> n = e.normal();
        a = n[0];
        b = n[1];
        c = -(a * e[0][0] + b * e[0][1]);
        OSTREL_ASSERT(a * e[0][0] + b * e[0][1] + c == 0);
        OSTREL_ASSERT(a * e[1][0] + b * e[1][1] + c == 0);
    }

    std::int64_t operator()(vector<int, 2> p) const { return a * p[0] + b * p[1] + c; }
};

// False when some edge of p has every vertex of q on or outside its line.
bool intersection_test(const polygon& p, const polygon& q)
{
    // For convex polygons, one edge line with all of q on or past it separates them; vertices on
    // the line count as outside, so contact alone separates.
    for (int n = 0; n < int(p.vertices.size()); ++n) {
        const edge_line line(p.get_edge(n));
        const bool some_vertex_inside = std::any_of(q.vertices.begin(), q.vertices.end(),
            [&](vector<int, 2> v) { return line(v) < 0; });
        if (!some_vertex_inside)
            return false;
    }
    return true;
}

}

edge polygon::get_edge(int n) const
{
    OSTREL_ASSERT(n >= 0 && unsigned(n) < this->vertices.size());
    return edge{{vertices[n], vertices[(n + 1) % vertices.size()]}};
}

std::vector<edge> polygon::get_edges() const
{
    std::vector<edge> edges;
    for (int n = 0; n < int(vertices.size()); ++n)
        edges.push_back(get_edge(n));
    return edges;
}

box<int, 2> polygon::get_bounds() const
{
    if (vertices.empty())
        return box<int, 2>();
    // Seeded with a real vertex, so min and max only widen to cover vertices.
    box<int, 2> bounds(vertices[0], vertices[0]);
    for (const vector<int, 2>& v : vertices) {
        bounds.min_corner = min(bounds.min_corner, v);
        bounds.max_corner = max(bounds.max_corner, v);
    }
    return bounds;
}

bool polygon::intersects(const polygon& other) const
{
    return intersection_test(*this, other) && intersection_test(other, *this);
}

bool polygon::contains(vector<int, 2> point) const
{
    if (vertices.empty())
        return false;
    // Zero is on the boundary, so one non-negative edge is enough to rule the point out.
    for (int n = 0; n < int(vertices.size()); ++n)
        if (edge_line(get_edge(n))(point) >= 0)
            return false;
    return true;
}

bool operator==(const polygon& a, const polygon& b)
{
    const std::size_t count = a.vertices.size();
    if (count != b.vertices.size())
        return false;
    if (count == 0)
        return true;
    // Aligned at the first occurrence of a's first vertex in b.
    auto start = std::find(b.vertices.begin(), b.vertices.end(), a.vertices[0]);
    if (start == b.vertices.end())
        return false;
    // With a = (0, 0), (4, 0), (4, 4) and b = (4, 0), (4, 4), (0, 0), the offset is 2 and each
    // a[i] meets b[(i + 2) % 3]. Only the first match is tried, and a reversed order never
    // matches.
    const std::size_t offset = std::size_t(start - b.vertices.begin());
    for (std::size_t i = 0; i < count; ++i)
        if (!(a.vertices[i] == b.vertices[(i + offset) % count]))
            return false;
    return true;
}

bool operator!=(const polygon& a, const polygon& b)
{
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const polygon& p)
{
    out << "<";
    for (std::size_t i = 0; i < p.vertices.size(); ++i) {
        if (i != 0)
            out << ", ";
        out << "(" << p.vertices[i][0] << ", " << p.vertices[i][1] << ")";
    }
    return out << ">";
}

}
