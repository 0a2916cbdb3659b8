#ifndef OSTREL_TESSARY_UTIL_REPLACEABLE_HPP
#define OSTREL_TESSARY_UTIL_REPLACEABLE_HPP

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

// Where the code meets the platform: an interface with a built-in
// implementation that a test, or a layer built on top, may replace.
template <typename Interface>
class replaceable {
public:
    explicit replaceable(Interface& built_in) : built_in(&built_in) {}
    // Without a built-in one until a layer built on top installs its own;
    // asking for it before that is a fault.
    replaceable() = default;
    replaceable(const replaceable&) = delete;
    replaceable& operator=(const replaceable&) = delete;

    Interface& get() const
    {
        OSTREL_ASSERT(installed || built_in);
        return installed ? *installed : *built_in;
    }
    // Null restores the built-in one. The replacement must outlive its use.
    void install(Interface* replacement) { installed = replacement; }
    // A layer built on top that brings its own implementation makes it the
    // built-in one; it must outlive its use.
    void install_built_in(Interface& own) { built_in = &own; }

private:
    Interface* built_in = nullptr;
    Interface* installed = nullptr;
};

}

#endif
