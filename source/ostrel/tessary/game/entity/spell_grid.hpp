#ifndef OSTREL_TESSARY_GAME_ENTITY_SPELL_GRID_HPP
#define OSTREL_TESSARY_GAME_ENTITY_SPELL_GRID_HPP

#include <array>

namespace ostrel::tessary {

// The magic item that each direction of the input picks while select is
// held, at index (dy + 1) * 3 + (dx + 1): up, left, right and down; the
// centre and the diagonals pick nothing.
inline constexpr std::array<const char*, 9> spell_grid = {
    nullptr, "ELECTRICAL_MAGIC", nullptr, "ICE_MAGIC", nullptr, "FIRE_MAGIC", nullptr, "SHADOW_MAGIC", nullptr,
};

}

#endif
