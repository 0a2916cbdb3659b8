#ifndef OSTREL_TESSARY_GAME_ENTITY_SPELL_GRID_HPP
#define OSTREL_TESSARY_GAME_ENTITY_SPELL_GRID_HPP

namespace ostrel::tessary {

// The magic item that each direction of the select input picks, indexed by
// (dy + 1) * 3 + (dx + 1): up lightning, left ice, right fire, down shadow.
// The centre and the diagonals pick nothing.
inline constexpr const char* spell_grid[9] = {
    nullptr, "ELECTRICAL_MAGIC", nullptr, "ICE_MAGIC", nullptr, "FIRE_MAGIC", nullptr, "SHADOW_MAGIC", nullptr,
};

}

#endif
