/*
 * Maps the script identifiers "hp" and "mp" onto the game world's life and mana counters, reading
 * them out as script values and storing a written value as its int.
 */
#include "ostrel/tessary/game/entity/life_and_mana_attributes.hpp"

#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

int& life_or_mana(identifier id)
{
    OSTREL_ASSERT(is_life_or_mana(id));
    return id.index() == id_hp ? game::world().hp : game::world().mp;
}

}

bool is_life_or_mana(identifier id)
{
    return id.index() == id_hp || id.index() == id_mp;
}

value get_life_or_mana(identifier id)
{
    return value(life_or_mana(id));
}

void set_life_or_mana(identifier id, const value& v)
{
    life_or_mana(id) = v.to_int();
}

}
