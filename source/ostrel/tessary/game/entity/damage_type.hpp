#ifndef OSTREL_TESSARY_GAME_ENTITY_DAMAGE_TYPE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_DAMAGE_TYPE_HPP

#include <string>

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

// The number of a damage type: "cold" 0, "electrical" 1, "light" 2,
// "physical" 3, "drowning" 4, "acid" 5, "fire" 6, "dark" 7, "gas" 8. Any
// other name (case counts) is logged and gives -1.
int damage_name_to_num(const std::string& name);

}

#endif
