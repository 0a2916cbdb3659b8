#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_FRESH_WORLD_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_FRESH_WORLD_HPP

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/level.hpp"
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
    world().level.reset();
    world().level_map = nullptr;
    world().level_name.clear();
    world().level_flags.clear();
    world().game_vars.clear();
    world().door_states.fill(0);
    world().new_level.clear();
    world().new_entry = 0;
    world().snapshot_requested = false;
    world().frame = 0;
    world().overlay_text_ticks = 0;
    world().formatted_overlay_text.reset();
    world().overlay_text.clear();
    world().area_name.clear();
    world().view_x = world().view_y = world().last_view_x = world().last_view_y = 0;
    world().hp = world().mhp = world().mp = world().mmp = 0;
}

}

#endif
