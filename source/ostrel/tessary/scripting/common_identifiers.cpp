#include "ostrel/tessary/scripting/common_identifiers.hpp"

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

const char* const common_identifier_names[common_identifier_count] = {
    "x",
    "y",
    "die",
    "left",
    "top",
    "right",
    "bottom",
    "dx",
    "dir",
    "speed",
    "dy",
    "frame",
    "state",
    "hp",
    "aux0",
    "aux1",
    "apply_gravity",
    "ceiling_walk_without_falling",
    "walk_without_falling",
    "reverse_direction",
    "move_horiz",
    "move_vert",
    "at_ledge",
    "launch_missile",
    "melee_strike",
    "drop_item",
    "launch_fire_attack",
    "launch_light_beam",
    "launch_downward_light_beam",
    "launch_upward_light_beam",
    "launch_lightning",
    "launch_lightning_downward",
    "play_sound",
    "play_displaced_sound",
    "flag_id",
    "flag",
    "deactivate",
    "mp",
    "face",
    "length",
    "append",
    "create_cloud",
    "radiance",
    "fire_frost_particle",
    "alignment",
    "class_name",
    "emit_particle",
    "speak",
};

namespace {

// Checks at start-up that every constant names its own entry of the table.
struct init_t {
    init_t()
    {
#define check(name) \
    do { \
        int v = identifier(#name).index(); \
        OSTREL_ASSERT(v == id_##name); \
    } while (false)
    check(x);
    check(y);
    check(die);
    check(left);
    check(top);
    check(right);
    check(bottom);
    check(dx);
    check(dir);
    check(speed);
    check(dy);
    check(frame);
    check(state);
    check(hp);
    check(aux0);
    check(aux1);
    check(apply_gravity);
    check(ceiling_walk_without_falling);
    check(walk_without_falling);
    check(reverse_direction);
    check(move_horiz);
    check(move_vert);
    check(at_ledge);
    check(launch_missile);
    check(melee_strike);
    check(drop_item);
    check(launch_fire_attack);
    check(launch_light_beam);
    check(launch_downward_light_beam);
    check(launch_upward_light_beam);
    check(launch_lightning);
    check(launch_lightning_downward);
    check(play_sound);
    check(play_displaced_sound);
    check(flag_id);
    check(flag);
    check(deactivate);
    check(mp);
    check(face);
    check(length);
    check(append);
    check(create_cloud);
    check(radiance);
    check(fire_frost_particle);
    check(alignment);
    check(class_name);
    check(emit_particle);
    check(speak);
#undef check
    }
} const init;

}

}
