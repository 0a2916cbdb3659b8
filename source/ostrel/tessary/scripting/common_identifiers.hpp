#ifndef OSTREL_TESSARY_SCRIPTING_COMMON_IDENTIFIERS_HPP
#define OSTREL_TESSARY_SCRIPTING_COMMON_IDENTIFIERS_HPP

// The names that the game's classes understand, at fixed indices in every run
// so that objects can switch on them. The table interns them right after the
// empty name, in this order, whatever static initialiser reaches it first.
//
// The indices are fixed, and they mix the script language's own names
// ("length", "append", "class_name") with the game's: the whole list is
// interned here, before any other name, so that no start-up order can move
// an index. New names go at the end.

// X(name) for every common name, from index 1 on.
#define OSTREL_COMMON_IDENTIFIERS(X) \
    X(x) \
    X(y) \
    X(die) \
    X(left) \
    X(top) \
    X(right) \
    X(bottom) \
    X(dx) \
    X(dir) \
    X(speed) \
    X(dy) \
    X(frame) \
    X(state) \
    X(hp) \
    X(aux0) \
    X(aux1) \
    X(apply_gravity) \
    X(ceiling_walk_without_falling) \
    X(walk_without_falling) \
    X(reverse_direction) \
    X(move_horiz) \
    X(move_vert) \
    X(at_ledge) \
    X(launch_missile) \
    X(melee_strike) \
    X(drop_item) \
    X(launch_fire_attack) \
    X(launch_light_beam) \
    X(launch_downward_light_beam) \
    X(launch_upward_light_beam) \
    X(launch_lightning) \
    X(launch_lightning_downward) \
    X(play_sound) \
    X(play_displaced_sound) \
    X(flag_id) \
    X(flag) \
    X(deactivate) \
    X(mp) \
    X(face) \
    X(length) \
    X(append) \
    X(create_cloud) \
    X(radiance) \
    X(fire_frost_particle) \
    X(alignment) \
    X(class_name) \
    X(emit_particle) \
    X(speak)

namespace ostrel::tessary {

enum common_identifier : int {
    // The empty name, which is no common name.
    id_empty_name,
#define OSTREL_COMMON_IDENTIFIER_ID(name) id_##name,
    OSTREL_COMMON_IDENTIFIERS(OSTREL_COMMON_IDENTIFIER_ID)
#undef OSTREL_COMMON_IDENTIFIER_ID
    common_identifier_end
};

constexpr int common_identifier_count = common_identifier_end - 1;

// The game's classes switch on these numbers: the list only grows at its end.
static_assert(id_x == 1 && id_speak == 48 && common_identifier_count == 48);

// The names of the common identifiers 1 to 48, in index order.
extern const char* const common_identifier_names[common_identifier_count];

}

#endif
