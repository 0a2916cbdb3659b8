#include <cstdint>

#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary::game {

int rand(int n)
{
    // Scripts may ask for any n; below 1 there is no range to pick from.
    if (n < 1)
        return 0;
    // One output per call, divided by a factor so that its high bits
    // decide: for an n dividing 2^31 the factor leaves exactly n values,
    // otherwise it keeps about 32 * n * n of them, enough to make the
    // modulo's bias small.
    const std::uint64_t w = world().random_number_generator();
    std::uint64_t base = std::uint64_t(1) << 31;
    std::uint64_t factor = 2;
    if (base % n == 0) {
        factor = base / n;
    } else {
        for (; base / n / 32 >= static_cast<std::uint64_t>(n); factor *= 2)
            base /= 2;
    }
    return static_cast<int>(w / factor % n);
}

}
