#ifndef OSTREL_TESSARY_UTIL_REPLACEABLE_HPP
#define OSTREL_TESSARY_UTIL_REPLACEABLE_HPP

namespace ostrel::tessary {

// Where the code meets the platform: an interface with a built-in
// implementation that a test, or a layer built on top, may replace.
template <typename Interface>
class replaceable {
public:
    explicit replaceable(Interface& built_in) : built_in(built_in) {}
    replaceable(const replaceable&) = delete;
    replaceable& operator=(const replaceable&) = delete;

    Interface& get() const { return installed ? *installed : built_in; }
    // Null restores the built-in one. The replacement must outlive its use.
    void install(Interface* replacement) { installed = replacement; }

private:
    Interface& built_in;
    Interface* installed = nullptr;
};

}

#endif
