#ifndef OSTREL_TESSARY_GAME_ENTITY_DAMAGE_TYPE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_DAMAGE_TYPE_HPP

namespace ostrel::tessary {

// The damage types, numbered as damage_name_to_num gives them.
enum damage_type : int {
    damage_cold = 0,
    damage_electrical = 1,
    damage_light = 2,
    damage_physical = 3,
    damage_drowning = 4,
    damage_acid = 5,
    damage_fire = 6,
    damage_dark = 7,
    damage_gas = 8,
};

}

#endif
