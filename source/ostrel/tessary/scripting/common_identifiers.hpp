#ifndef OSTREL_TESSARY_SCRIPTING_COMMON_IDENTIFIERS_HPP
#define OSTREL_TESSARY_SCRIPTING_COMMON_IDENTIFIERS_HPP

// The names that the game's classes understand, at fixed indices in every run
// so that objects can switch on them. The table interns them right after the
// empty name, in this order, whatever static initialiser reaches it first.

namespace ostrel::tessary {

enum common_identifier : int {
    id_x = 1,
    id_y = 2,
    id_die = 3,
    id_left = 4,
    id_top = 5,
    id_right = 6,
    id_bottom = 7,
    id_dx = 8,
    id_dir = 9,
    id_speed = 10,
    id_dy = 11,
    id_frame = 12,
    id_state = 13,
    id_hp = 14,
    id_aux0 = 15,
    id_aux1 = 16,
    id_apply_gravity = 17,
    id_ceiling_walk_without_falling = 18,
    id_walk_without_falling = 19,
    id_reverse_direction = 20,
    id_move_horiz = 21,
    id_move_vert = 22,
    id_at_ledge = 23,
    id_launch_missile = 24,
    id_melee_strike = 25,
    id_drop_item = 26,
    id_launch_fire_attack = 27,
    id_launch_light_beam = 28,
    id_launch_downward_light_beam = 29,
    id_launch_upward_light_beam = 30,
    id_launch_lightning = 31,
    id_launch_lightning_downward = 32,
    id_play_sound = 33,
    id_play_displaced_sound = 34,
    id_flag_id = 35,
    id_flag = 36,
    id_deactivate = 37,
    id_mp = 38,
    id_face = 39,
    id_length = 40,
    id_append = 41,
    id_create_cloud = 42,
    id_radiance = 43,
    id_fire_frost_particle = 44,
    id_alignment = 45,
    id_class_name = 46,
    id_emit_particle = 47,
    id_speak = 48,
};

constexpr int common_identifier_count = 48;

// The names of the common identifiers 1 to 48, in index order.
extern const char* const common_identifier_names[common_identifier_count];

}

#endif
