#ifndef OSTREL_TESSARY_GAME_ENTITY_SPELL_GRID_HPP
#define OSTREL_TESSARY_GAME_ENTITY_SPELL_GRID_HPP

#include <array>

#include "ostrel/tessary/game/inventory/named_item.hpp"

namespace ostrel::tessary {

// The magic item that each direction of the input picks while select is
// held, at index (dy + 1) * 3 + (dx + 1): up, left, right and down; the
// centre and the diagonals pick nothing (null).
inline const named_item* spell_grid_item(int index)
{
    static const named_item lightning("ELECTRICAL_MAGIC"), ice("ICE_MAGIC"), fire("FIRE_MAGIC"),
        shadow("SHADOW_MAGIC");
    static const std::array<const named_item*, 9> grid = {
        nullptr, &lightning, nullptr, &ice, nullptr, &fire, nullptr, &shadow, nullptr,
    };
    return grid[index];
}

}

#endif
