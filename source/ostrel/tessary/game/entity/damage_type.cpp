/*
 * Maps a damage type's name to its number through a table built on first use; an unknown name is
 * logged and gives -1, which matches no damage_type value.
 */
#include "ostrel/tessary/game/entity/damage_type.hpp"

#include <map>

#include "ostrel/tessary/base/log_error.hpp"

namespace ostrel::tessary {

int damage_name_to_num(const std::string& name)
{
    static const std::map<std::string, int> damage_types = {
        {"cold", 0}, {"electrical", 1}, {"light", 2}, {"physical", 3}, {"drowning", 4},
        {"acid", 5}, {"fire", 6}, {"dark", 7}, {"gas", 8},
    };
    const auto found = damage_types.find(name);
    if (found != damage_types.end())
        return found->second;
    log_error("Illegal damage type: '%s'", name);
    return -1;
}

}
