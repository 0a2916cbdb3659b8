#ifndef TOOLS_HEROINE_ART_HEROINE_SETS_HPP
#define TOOLS_HEROINE_ART_HEROINE_SETS_HPP

#include <string>
#include <vector>

#include "heroine_art/heroine_figure.hpp"
#include "tile_set_write/tile_set_writer.hpp"

namespace ostrel::tools {

struct heroine_set {
    // Appended to the name prefix: "stand", "walk", "down", "up", "jump",
    // "fall", "crouch" and "land".
    std::string suffix;
    tile_set_description set;
};

// The eight 64 by 64 tile sets of the heroine's body, one per kind of
// movement. Within a set the tiles follow the game's order: the plain body,
// charging and the two casting poses, looking ahead, then up, then down
// (where the set has them); walking tiles cycle through four strides, and
// the casting hands sit where the spells leave them.
std::vector<heroine_set> heroine_tile_sets(const heroine_palette& colours);

}

#endif
