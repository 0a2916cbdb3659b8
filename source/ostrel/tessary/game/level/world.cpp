#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary::game {

world_state::world_state() : random_number_generator(5489u) {}

world_state::~world_state() = default;

world_state& world_state::operator=(world_state&&) = default;

world_state& world()
{
    static world_state running;
    return running;
}

}
