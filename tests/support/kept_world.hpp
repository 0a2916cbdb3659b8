#ifndef LANTRIX_TESTS_SUPPORT_KEPT_WORLD_HPP
#define LANTRIX_TESTS_SUPPORT_KEPT_WORLD_HPP

// The running world, but for its random numbers, taken out while the object
// lives and put back after: a test that holds one starts from a fresh world
// and leaves the world as it found it.

#include <set>
#include <utility>

#include "ostrel/tessary/game/level/world.hpp"

namespace lantrix_test {

class kept_world {
public:
    kept_world() { exchange(); }
    ~kept_world() { exchange(); }
    kept_world(const kept_world&) = delete;
    kept_world& operator=(const kept_world&) = delete;

private:
    void exchange()
    {
        ostrel::tessary::game::world_state& w = ostrel::tessary::game::world();
        // The random numbers run on through the tests, as through a program:
        // swapped first, they stay the world's after the exchange.
        std::swap(w.random_number_generator, kept.random_number_generator);
        ostrel::tessary::game::world_state held;
        held = std::move(w);
        w = std::move(kept);
        kept = std::move(held);
    }

    ostrel::tessary::game::world_state kept;
};

// The flags set in the current level.
inline std::set<int>& level_flags()
{
    ostrel::tessary::game::world_state& w = ostrel::tessary::game::world();
    return w.level_flags[w.level_name];
}

// The doors with open steps left.
inline std::set<int> open_doors()
{
    std::set<int> open;
    for (int n = 0; n < 16; ++n)
        if (ostrel::tessary::game::is_door_open(n))
            open.insert(n);
    return open;
}

}

#endif
