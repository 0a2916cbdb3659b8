#include <stdexcept>
#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/light_beam.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

int int_arg(const std::vector<value>& args, std::size_t n)
{
    return args.at(n).to_int();
}

std::string text_arg(const std::vector<value>& args, std::size_t n)
{
    return args.at(n).to_string();
}

// An optional argument, or its default.
int int_arg_or(const std::vector<value>& args, std::size_t n, int otherwise)
{
    return n < args.size() ? args[n].to_int() : otherwise;
}

// A distance in subpixels: 8 per pixel of an argument, or the default.
int subpixels_arg_or(const std::vector<value>& args, int otherwise)
{
    return args.empty() ? otherwise : clamped_int(pixel_to_eighth<long long>(args[0].to_int()));
}

// -1 facing left, else 1: x offsets and speeds from scripts are mirrored by
// it.
int facing_sign(const Monster& m)
{
    return m.facing == 0 ? -1 : 1;
}

// A strike at a rectangle of w by h pixels at (ox, oy) from the anchor,
// mirrored about it when the monster faces left; only the player is hit,
// by physical damage of the fifth argument.
bool melee_strike(const Monster& m, const std::vector<value>& args)
{
    const long long ox = int_arg(args, 0);
    const long long oy = int_arg(args, 1);
    const long long w = int_arg(args, 2);
    const long long h = int_arg(args, 3);
    const long long top = m.get_pixel_y() + oy;
    const long long left = m.facing != 0 ? m.get_pixel_x() + ox : m.get_pixel_x() - ox - w;
    const ptr<entity> player = game::get_player();
    if (!player)
        return false;
    const entity& p = *player;
    if (!(p.get_left() < left + w && left < p.get_right() && p.get_top() < top + h && top < p.get_bottom()))
        return false;
    // The amount is read only for a hit.
    player->take_damage(int_arg(args, 4), damage_physical);
    return true;
}

}

value Monster::call_method(identifier id, const std::vector<value>& args)
{
    const int s = facing_sign(*this);
    const int px = get_pixel_x();
    const int py = get_pixel_y();
    // Scripts may set any speed.
    const int dx = clamped_int(static_cast<long long>(speed) * s);
    const int walk = clamped_int(2LL * speed * s);
    // The anchor shifted by argument n: mirrored across, as it is down.
    const auto offset_x = [&](std::size_t n) { return clamped_int(px + static_cast<long long>(s) * int_arg(args, n)); };
    const auto offset_y = [&](std::size_t n) { return clamped_int(static_cast<long long>(py) + int_arg(args, n)); };
    switch (id.index()) {
    case id_dx:
        return dx;
    case id_dir:
        return facing;
    case id_speed:
        return speed;
    case id_dy:
        return dy;
    case id_frame:
        return frame;
    case id_state:
        return state;
    case id_hp:
        return hp;
    case id_aux0:
        return aux0;
    case id_aux1:
        return aux1;
    case id_class_name:
        return value(type->name);
    case id_apply_gravity:
        return apply_gravity() ? 1 : 0;
    case id_ceiling_walk_without_falling: {
        const int d = subpixels_arg_or(args, walk);
        // Only along a ceiling that goes on at the end it walks to.
        if (!subpixel_check_move_surface_touch(0, -d))
            return 0;
        return subpixel_move_dir(2, d);
    }
    case id_walk_without_falling:
        return subpixel_walk_without_falling(2, subpixels_arg_or(args, walk));
    case id_reverse_direction:
        facing = facing == 0 ? 1 : 0;
        return facing;
    case id_move_horiz:
        return subpixel_move_dir(2, subpixels_arg_or(args, walk));
    case id_move_vert:
        return subpixel_move_dir(4, subpixels_arg_or(args, clamped_int(2LL * dy)));
    case id_at_ledge: {
        const int d = subpixels_arg_or(args, s);
        return check_surface_touch(4) && !subpixel_check_move_surface_touch(4, d)
                       && subpixel_check_move_dir(2, d) != 0
                   ? 1
                   : 0;
    }
    case id_launch_missile: {
        // Added as it is, even inside a wall.
        const ptr<entity> missile(new Missile(text_arg(args, 0), offset_x(1), offset_y(2),
                                              clamped_int(static_cast<long long>(s) * int_arg(args, 3)),
                                              int_arg(args, 4), get_alignment()));
        game::add_object(missile);
        return 0;
    }
    case id_melee_strike:
        return melee_strike(*this, args) ? 1 : 0;
    case id_drop_item: {
        const ptr<entity> item(
            new InventoryObject(px, py, int_arg_or(args, 1, -1), text_arg(args, 0), 1, dx, dy));
        game::add_object(item);
        return 0;
    }
    case id_launch_fire_attack:
        // From the bottom row of the box.
        return launch_fire_attack(px, clamped_int(static_cast<long long>(py) - get_y_offset() + get_height() - 1),
                                  facing != 0 ? 2 : 6)
                   ? 1
                   : 0;
    case id_launch_light_beam:
        launch_light_beam(offset_x(0), offset_y(1), facing != 0 ? 2 : 6);
        return 0;
    case id_launch_downward_light_beam:
        launch_light_beam(offset_x(0), offset_y(1), 4);
        return 0;
    case id_launch_upward_light_beam:
        launch_light_beam(offset_x(0), offset_y(1), 0);
        return 0;
    case id_play_sound:
        play_sound(get_sound(text_arg(args, 0)), int_arg_or(args, 1, 255));
        return 0;
    case id_play_displaced_sound: {
        const boost::shared_ptr<Sound> sound = get_sound(text_arg(args, 0));
        game::play_sound_at(sound, offset_x(1), offset_y(2), int_arg_or(args, 3, 255));
        return 0;
    }
    case id_face: {
        const entity* target = dynamic_cast<const entity*>(args.at(0).to_object_ptr().get());
        if (!target)
            throw std::runtime_error("Can only face entities");
        facing = target->get_pixel_x() > px ? 1 : 0;
        return 0;
    }
    case id_emit_particle: {
        const ptr<entity> p = create_particle(text_arg(args, 0), offset_x(1), offset_y(2),
                                              clamped_int(static_cast<long long>(s) * int_arg(args, 3)),
                                              int_arg(args, 4), ptr<entity>(this));
        game::add_object(p);
        return 0;
    }
    default:
        return creature::call_method(id, args);
    }
}

void Monster::set_attribute(identifier id, value v)
{
    switch (id.index()) {
    case id_dx:
        if (v.is_int() && v.to_int() < 0) {
            facing = 0;
            speed = clamped_int(-static_cast<long long>(v.to_int()));
        } else {
            // Set before the conversion, which fails for an object.
            facing = 1;
            speed = v.to_int();
        }
        break;
    case id_dir:
        facing = v.to_int();
        break;
    case id_speed:
        speed = v.to_int();
        break;
    case id_dy:
        dy = v.to_int();
        break;
    case id_frame:
        frame = v.to_int();
        break;
    case id_state: {
        // The whole number decides whether it is a change; its low four bits
        // are the state changed to.
        const int n = v.to_int();
        if (n != state)
            change_state(n);
        break;
    }
    case id_hp:
        hp = v.to_int();
        break;
    case id_aux0:
        aux0 = v;
        break;
    case id_aux1:
        aux1 = v;
        break;
    default:
        creature::set_attribute(id, v);
    }
}

}
