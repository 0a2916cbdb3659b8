#ifndef OSTREL_UTIL_GEOMETRY_BOX_HPP
#define OSTREL_UTIL_GEOMETRY_BOX_HPP

#include <iterator>

#include "ostrel/util/geometry/vector.hpp"

namespace ostrel {

// An axis-aligned box with a half-open extent: p is inside when
// min_corner[i] <= p[i] < max_corner[i] on every axis. Boxes with negative
// extents (from an intersection) are simply empty; nothing normalises them.
template <typename T = int, std::size_t N = 2>
struct box {
    typedef vector<T, N> point;

    point min_corner;
    point max_corner;

    box() = default;
    box(const point& min_corner, const point& max_corner)
        : min_corner(min_corner), max_corner(max_corner) {}

    point get_dimensions() const { return max_corner - min_corner; }

    bool is_empty() const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (max_corner.components[i] <= min_corner.components[i])
                return true;
        return false;
    }

    bool contains(const point& p) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (p.components[i] < min_corner.components[i] || p.components[i] >= max_corner.components[i])
                return false;
        return true;
    }

    friend bool operator==(const box& a, const box& b)
    {
        return a.min_corner == b.min_corner && a.max_corner == b.max_corner;
    }
    friend bool operator!=(const box& a, const box& b) { return !(a == b); }

    class iterator;
    iterator begin() const { return iterator(*this, false); }
    iterator end() const { return iterator(*this, true); }
};

template <typename T, std::size_t N>
box<T, N> box_from_dimensions(const vector<T, N>& dimensions)
{
    return box<T, N>(vector<T, N>(), dimensions);
}

template <typename T, std::size_t N>
box<T, N> intersection(const box<T, N>& a, const box<T, N>& b)
{
    return box<T, N>(max(a.min_corner, b.min_corner), min(a.max_corner, b.max_corner));
}

// The point after p in row order (component 0 fastest); after the last point
// comes min_corner again.
template <typename T, std::size_t N>
vector<T, N> next_vector_in_box(const box<T, N>& b, vector<T, N> p)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (++p.components[i] < b.max_corner.components[i])
            return p;
        p.components[i] = b.min_corner.components[i];
    }
    return p;
}

// Visits each point of a box once, row by row. The end position is min_corner
// with its last component at max_corner.
template <typename T, std::size_t N>
class box<T, N>::iterator {
public:
    typedef std::forward_iterator_tag iterator_category;
    typedef vector<T, N> value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const value_type* pointer;
    typedef const value_type& reference;

    iterator(const box& b, bool end)
        : b(b), current(end || b.is_empty() ? end_position(b) : b.min_corner) {}

    reference operator*() const { return current; }
    pointer operator->() const { return &current; }

    void increment()
    {
        current = next_vector_in_box(b, current);
        if (current == b.min_corner)
            current = end_position(b);
    }
    iterator& operator++()
    {
        increment();
        return *this;
    }
    iterator operator++(int)
    {
        iterator old = *this;
        increment();
        return old;
    }

    friend bool operator==(const iterator& a, const iterator& b) { return a.current == b.current; }
    friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

private:
    static value_type end_position(const box& b)
    {
        value_type p = b.min_corner;
        p.components[N - 1] = b.max_corner.components[N - 1];
        return p;
    }

    box b;
    value_type current;
};

}

#endif
