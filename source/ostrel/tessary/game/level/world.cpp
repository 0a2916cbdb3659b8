/*
 * Keeps one running world, created at its first use, and resets it to its defaults.
 */
#include "ostrel/tessary/game/level/world.hpp"

#include <utility>

namespace ostrel::tessary::game {

world_state::world_state() : random_number_generator(5489u) {}

world_state::~world_state() = default;

world_state& world_state::operator=(world_state&&) = default;

world_state& world()
{
    static world_state running;
    return running;
}

void reset_world()
{
    world_state fresh;
    // Moves the running generator into fresh first, so the reset keeps its sequence going.
    std::swap(fresh.random_number_generator, world().random_number_generator);
    world() = std::move(fresh);
}

}
