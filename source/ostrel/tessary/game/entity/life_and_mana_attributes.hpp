#ifndef OSTREL_TESSARY_GAME_ENTITY_LIFE_AND_MANA_ATTRIBUTES_HPP
#define OSTREL_TESSARY_GAME_ENTITY_LIFE_AND_MANA_ATTRIBUTES_HPP

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// The heroine's "hp" and "mp" as scripts see them: the game's life and
// mana, not fields of her object, written without clamping to the maxima.

// Whether the identifier is "hp" or "mp".
bool is_life_or_mana(identifier id);
// The game's life or mana for "hp" or "mp".
value get_life_or_mana(identifier id);
// Sets the game's life or mana for "hp" or "mp".
void set_life_or_mana(identifier id, const value& v);

}

#endif
