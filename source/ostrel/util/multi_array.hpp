#ifndef OSTREL_UTIL_MULTI_ARRAY_HPP
#define OSTREL_UTIL_MULTI_ARRAY_HPP

#include <vector>

#include "ostrel/util/geometry/box.hpp"

namespace ostrel {

// A dense array addressed by integer points within its bounds, stored row by
// row (component 0 fastest). The bounds need not start at the origin.
template <typename T, std::size_t N = 2>
class multi_array {
public:
    typedef vector<int, N> point;

    multi_array() { update(); }

    explicit multi_array(const box<int, N>& bounds) : bounds(bounds)
    {
        // Negative extents count as zero: such a box holds no point.
        std::size_t count = 1;
        for (std::size_t i = 0; i < N; ++i)
            count *= std::size_t(std::max(0, bounds.max_corner.components[i] - bounds.min_corner.components[i]));
        data.assign(count, T());
        update();
    }

    // Recomputes strides and origin offset from the bounds; data keeps its size.
    void update()
    {
        int stride = 1;
        origin_offset = 0;
        for (std::size_t i = 0; i < N; ++i) {
            strides.components[i] = stride;
            origin_offset -= bounds.min_corner.components[i] * stride;
            stride *= std::max(0, bounds.max_corner.components[i] - bounds.min_corner.components[i]);
        }
    }

    int as_offset(const point& v) const
    {
        OSTREL_ASSERT(this->bounds.contains(v));
        return origin_offset + v.dot(strides);
    }

    T& operator[](const point& p) { return data[as_offset(p)]; }
    const T& operator[](const point& p) const { return data[as_offset(p)]; }

    const box<int, N>& get_bounds() const { return bounds; }
    point get_dimensions() const { return bounds.get_dimensions(); }

    box<int, N> bounds;
    std::vector<T> data;
    point strides;
    int origin_offset = 0;
};

}

#endif
