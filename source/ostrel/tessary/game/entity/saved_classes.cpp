/*
 * Registers each saved entity class under the id that saved streams name it by, then sets the
 * stream version. The table pairs each id with its serializable_type. Types with their own
 * *_type() function come from it, and the rest from serializable_type::of. Registration has to
 * happen before any saved game is read, so that the class ids in the stream can be resolved.
 */
#include "ostrel/tessary/game/entity/saved_classes.hpp"

#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/entity/cloud.hpp"
#include "ostrel/tessary/game/entity/corpse.hpp"
#include "ostrel/tessary/game/entity/door.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/frost_particle.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/light_beam.hpp"
#include "ostrel/tessary/game/entity/lightning.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/overland_player.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/stream_format.hpp"

namespace ostrel::tessary {

void register_saved_classes()
{
    // Each id string is the class name written into saved streams, so renaming one changes what
    // the streams name that class by.
    const struct {
        const char* id;
        serializable_type type;
    } saved_classes[] = {
        {"cloud", cloud_type()},
        {"door", door_type()},
        {"fire_attack", fire_attack_type()},
        {"frost_particle", serializable_type::of<frost_particle>()},
        {"beam", beam_type()},
        {"lightning", lightning_type()},
        {"bubble", serializable_type::of<Bubble>()},
        {"missile", serializable_type::of<Missile>()},
        {"monster", serializable_type::of<Monster>()},
        {"corpse", serializable_type::of<Corpse>()},
        {"particle", serializable_type::of<particle>()},
        {"transfer_point", serializable_type::of<transfer_point>()},
        {"boat", serializable_type::of<boat>()},
        {"dragon", serializable_type::of<dragon>()},
        {"overland_player", serializable_type::of<overland_player>()},
        {"player", serializable_type::of<Player>()},
        {"inventory_object", serializable_type::of<InventoryObject>()},
    };
    // Classes are registered in table order.
    for (const auto& c : saved_classes)
        register_serializable_class(c.id, c.type);
    // The version is set after the classes, once for every stream.
    register_stream_version(saved_game_version);
}

}
