#include "ostrel/tessary/game/entity/monster_compiler.hpp"

#include "ostrel/tessary/game/entity/monster_execution_context.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"

namespace ostrel::tessary {

namespace {

// The monster's attributes and methods that handlers name without "self.".
const common_identifier monster_attributes[] = {
    id_x, id_y, id_dx, id_dir, id_speed, id_dy, id_frame, id_state, id_hp, id_aux0, id_aux1,
    id_apply_gravity, id_ceiling_walk_without_falling, id_walk_without_falling, id_reverse_direction,
    id_move_horiz, id_move_vert, id_at_ledge, id_launch_missile, id_melee_strike, id_drop_item, id_die,
    id_launch_fire_attack, id_launch_light_beam, id_launch_downward_light_beam,
    id_launch_upward_light_beam, id_play_sound, id_play_displaced_sound,
};

class monster_script_compiler : public GenericCompiler {
public:
    monster_script_compiler() : GenericCompiler(true)
    {
        for (const common_identifier id : monster_attributes)
            add_implicit_attribute(identifier(id));
        for (const monster_function& f : monster_functions())
            add_id(f.name, false, f.num_args, f.num_args);
    }
};

}

const GenericCompiler& monster_compiler()
{
    static const monster_script_compiler compiler;
    return compiler;
}

}
