/*
 * Provides a fixed-size vector template with zero-initialised components, range-asserted indexing
 * and component-wise arithmetic built on one combine helper. It also supplies a lexicographic
 * comparator for ordered containers. Scalar multiply and divide reuse combine by passing the same
 * vector twice and ignoring the second operand. Division rounds down rather than towards zero.
 */
#ifndef OSTREL_UTIL_GEOMETRY_VECTOR_HPP
#define OSTREL_UTIL_GEOMETRY_VECTOR_HPP

#include <algorithm>
#include <cstddef>

#include "ostrel/util/assert.hpp"

namespace ostrel {

// A point or displacement with N components; component 0 is x, 1 is y.
template <typename T = int, std::size_t N = 2>
struct vector {
    // With this default member initialiser, a default-made vector is all zeros.
    T components[N] = {};

    T& operator[](int n)
    {
        OSTREL_ASSERT(n >= 0 && unsigned(n) < N);
        return components[n];
    }
    const T& operator[](int n) const
    {
        OSTREL_ASSERT(n >= 0 && unsigned(n) < N);
        return components[n];
    }

    T dot(const vector& other) const
    {
        // The sum accumulates in T itself, with no wider type.
        T sum = T();
        for (std::size_t i = 0; i < N; ++i)
            sum += components[i] * other.components[i];
        return sum;
    }

    friend bool operator==(const vector& a, const vector& b)
    {
        return std::equal(a.components, a.components + N, b.components);
    }
    friend bool operator!=(const vector& a, const vector& b) { return !(a == b); }
};

// Builds the common int, 2 vector; the inner braces fill the components array.
inline vector<int, 2> vec(int x, int y)
{
    return vector<int, 2>{{x, y}};
}

namespace geometry_detail {

// Applies op to each pair of components and returns a new vector; a and b are only read.
template <typename T, std::size_t N, typename Op>
vector<T, N> combine(const vector<T, N>& a, const vector<T, N>& b, Op op)
{
    vector<T, N> result;
    for (std::size_t i = 0; i < N; ++i)
        result.components[i] = op(a.components[i], b.components[i]);
    return result;
}

// Rounds towards negative infinity for either sign of the divisor.
template <typename T>
T floor_divide(T a, T d)
{
    // With -7 / 2, q = -3 and r = -1; r and d differ in sign, so q becomes -4. 7 / -2 likewise
    // ends at -4, and 6 / 2 keeps 3 because r is 0.
    T q = a / d;
    T r = a - q * d;
    if (r != 0 && ((r < 0) != (d < 0)))
        --q;
    return q;
}

}

template <typename T, std::size_t N>
vector<T, N> operator+(const vector<T, N>& a, const vector<T, N>& b)
{
    return geometry_detail::combine(a, b, [](T x, T y) { return x + y; });
}

template <typename T, std::size_t N>
vector<T, N> operator-(const vector<T, N>& a, const vector<T, N>& b)
{
    return geometry_detail::combine(a, b, [](T x, T y) { return x - y; });
}

// Component-wise product.
template <typename T, std::size_t N>
vector<T, N> operator*(const vector<T, N>& a, const vector<T, N>& b)
{
    return geometry_detail::combine(a, b, [](T x, T y) { return x * y; });
}

template <typename T, std::size_t N>
vector<T, N> operator*(const vector<T, N>& a, T s)
{
    // The second operand is unused; a is passed twice only to fit the signature of combine.
    return geometry_detail::combine(a, a, [s](T x, T) { return x * s; });
}

template <typename T, std::size_t N>
vector<T, N> operator/(const vector<T, N>& a, T d)
{
    return geometry_detail::combine(a, a, [d](T x, T) { return geometry_detail::floor_divide(x, d); });
}

template <typename T, std::size_t N>
vector<T, N> min(const vector<T, N>& a, const vector<T, N>& b)
{
    // This works component by component, so the result need not equal either input: the min of (1,
    // 5) and (3, 2) is (1, 2).
    return geometry_detail::combine(a, b, [](T x, T y) { return std::min(x, y); });
}

template <typename T, std::size_t N>
vector<T, N> max(const vector<T, N>& a, const vector<T, N>& b)
{
    return geometry_detail::combine(a, b, [](T x, T y) { return std::max(x, y); });
}

// Orders points by component 0, then component 1: the comparator of point sets.
struct lexicographic_vector_order {
    template <typename T, std::size_t N>
    bool operator()(const vector<T, N>& a, const vector<T, N>& b) const
    {
        // A strict weak order: (1, 9) sorts before (2, 0), and equal vectors compare false both
        // ways.
        return std::lexicographical_compare(a.components, a.components + N,
                                            b.components, b.components + N);
    }
};

}

#endif
