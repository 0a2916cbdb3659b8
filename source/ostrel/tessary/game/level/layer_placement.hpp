#ifndef OSTREL_TESSARY_GAME_LEVEL_LAYER_PLACEMENT_HPP
#define OSTREL_TESSARY_GAME_LEVEL_LAYER_PLACEMENT_HPP

#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary {

// Where and how a secondary layer's map is drawn for a view: the map
// position at the screen's top-left corner in 1/256 pixel, and the map
// drawing mode (0, or 8 darkened).
struct layer_placement {
    int x;
    int y;
    int mode;
};

// Normal layers are parallax layers spread over the level's size, scroll
// layers drift relative to the view, static-scroll and storm layers drift
// across the screen, a storm flashing bright 8 steps in every 256.
layer_placement place_layer(const Level& level, const Level::SecondaryLayer& layer, const game::view& v);

}

#endif
