/*
 * Gathers the constructor's value and each later call's value, in order, into one vector. Every
 * call returns the builder, so the calls chain.
 */
#ifndef OSTREL_UTIL_VECTOR_BUILDER_HPP
#define OSTREL_UTIL_VECTOR_BUILDER_HPP

#include <utility>
#include <vector>

namespace ostrel {

// Builds a std::vector from a chain of calls: vector_builder<T>(a)(b)(c).
template <typename T>
class vector_builder {
public:
    explicit vector_builder(const T& first) : elements{first} {}

    vector_builder& operator()(const T& value)
    {
        elements.push_back(value);
        return *this;
    }

    // Converting copies the elements out.
    operator std::vector<T>() const { return elements; }

private:
    std::vector<T> elements;
};

}

#endif
