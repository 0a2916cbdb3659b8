#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_FRESH_WORLD_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_FRESH_WORLD_HPP

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/world.hpp"

namespace lantrix_test {

// The world and its objects as at program start, as far as one test can
// tell: no objects, heroine or speech bubbles, no level, and the shared
// state back at its first values.
inline void reset_world()
{
    using namespace ostrel::tessary::game;
    objects().clear();
    objects().player = nullptr;
    objects().speech_bubbles.clear();
    ostrel::tessary::game::reset_world();
}

}

#endif
