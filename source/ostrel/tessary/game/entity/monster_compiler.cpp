#include "ostrel/tessary/game/entity/monster_compiler.hpp"

#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/util/assert.hpp"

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

struct function_entry {
    const char* name;
    int num_args;
};

// In id order from fn_player_is_below on.
const function_entry functions[] = {
    {"player_is_below", 0}, {"face_player", 0}, {"horiz_player_dist", 0}, {"vert_player_dist", 0},
    {"facing_player", 0}, {"player_facing_self", 0}, {"draw_bar", 5}, {"draw_thread", 1},
    {"there_is_no_inferno", 0}, {"player_ducking", 0}, {"intersects_player", 0}, {"event", 0},
};

static_assert(sizeof functions / sizeof functions[0] == monster_function_end - fn_player_is_below);

class monster_script_compiler : public GenericCompiler {
public:
    monster_script_compiler() : GenericCompiler(true)
    {
        for (const common_identifier id : monster_attributes)
            add_implicit_attribute(identifier(id));
        for (const function_entry& f : functions) {
            const int id = add_id(f.name, false, f.num_args, f.num_args);
            OSTREL_ASSERT(id == fn_player_is_below + (&f - functions));
        }
    }
};

}

const GenericCompiler& monster_compiler()
{
    static const monster_script_compiler compiler;
    return compiler;
}

}
