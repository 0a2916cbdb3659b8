/*
 * Implements the monster's scripted attributes and methods. They sit in one table whose entries
 * hold a name, whether handlers may use it without "self.", a function that reads or calls it,
 * and, for attributes, one that assigns it. register_monster_methods indexes that table by
 * identifier, and it must run before any lookup. call_method and set_attribute then look an
 * identifier up and fall back to the creature's own. The helpers read arguments, mirror x offsets
 * and speeds by the facing, and keep long long sums within int through clamped_int.
 */
#include "ostrel/tessary/game/entity/monster_methods.hpp"

#include <stdexcept>
#include <string>

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/fire_attack.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/light_beam.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

using arguments = std::vector<value>;

int int_arg(const arguments& args, std::size_t n)
{
    // args.at throws for a missing argument; the event runner catches it and logs it as a
    // handler's exception.
    return args.at(n).to_int();
}

std::string text_arg(const arguments& args, std::size_t n)
{
    return args.at(n).to_string();
}

// An optional argument, or its default.
int int_arg_or(const arguments& args, std::size_t n, int otherwise)
{
    // An index past the arguments gives the default, so the unchecked indexing stays in range.
    return n < args.size() ? args[n].to_int() : otherwise;
}

// A distance in subpixels: 8 per pixel of an argument, or the default.
int subpixels_arg_or(const arguments& args, int otherwise)
{
    // Only the first argument is read; 3 pixels give 24 subpixels. The argument is not mirrored by
    // the facing.
    return args.empty() ? otherwise : clamped_int(pixel_to_eighth<long long>(args[0].to_int()));
}

// -1 facing left, else 1: x offsets and speeds from scripts are mirrored by
// it.
int facing_sign(const Monster& m)
{
    // Only facing 0 is left; any other number a script stored, even a negative one, counts as
    // right.
    return m.facing == 0 ? -1 : 1;
}

// The speed along the facing; scripts may set any speed.
int facing_speed(const Monster& m)
{
    // Speed 3 while facing left gives -3.
    return clamped_int(static_cast<long long>(m.speed) * facing_sign(m));
}

// A step's walk in subpixels along the facing.
int walk(const Monster& m)
{
    // Twice the speed, signed by the facing; speed 3 while facing left gives -6.
    return clamped_int(2LL * m.speed * facing_sign(m));
}

// The anchor shifted by argument n: mirrored across, as it is down.
int offset_x(const Monster& m, const arguments& args, std::size_t n)
{
    // Anchor x 100, argument 10 and facing left give 90.
    return clamped_int(m.get_pixel_x() + static_cast<long long>(facing_sign(m)) * int_arg(args, n));
}

int offset_y(const Monster& m, const arguments& args, std::size_t n)
{
    return clamped_int(static_cast<long long>(m.get_pixel_y()) + int_arg(args, n));
}

// An argument in pixels per step mirrored by the facing.
int mirrored_arg(const Monster& m, const arguments& args, std::size_t n)
{
    return clamped_int(static_cast<long long>(facing_sign(m)) * int_arg(args, n));
}

// A strike at a rectangle of w by h pixels at (ox, oy) from the anchor,
// mirrored about it when the monster faces left; only the player is hit,
// by physical damage of the fifth argument.
bool melee_strike(const Monster& m, const arguments& args)
{
    const long long ox = int_arg(args, 0);
    const long long oy = int_arg(args, 1);
    const long long w = int_arg(args, 2);
    const long long h = int_arg(args, 3);
    const long long top = m.get_pixel_y() + oy;
    // Facing left, the rectangle is reflected so that its right edge lies ox pixels left of the
    // anchor. With x 100, ox 10 and w 20 it covers 70..90 to the left, or 110..130 to the right.
    const long long left = m.facing != 0 ? m.get_pixel_x() + ox : m.get_pixel_x() - ox - w;
    const ptr<entity> player = game::get_player();
    if (!player)
        return false;
    const entity& p = *player;
    // The comparisons are strict, so boxes that only share an edge do not hit.
    if (!(p.get_left() < left + w && left < p.get_right() && p.get_top() < top + h && top < p.get_bottom()))
        return false;
    // The amount is read only for a hit.
    player->take_damage(int_arg(args, 4), damage_physical);
    return true;
}

// A light beam from the shifted anchor in the direction.
value light_beam(Monster& m, const arguments& args, int dir)
{
    // The direction is 0 up, 2 right, 4 down or 6 left, as the callers pass it.
    launch_light_beam(offset_x(m, args, 0), offset_y(m, args, 1), dir);
    return value(0);
}

value flag(bool b)
{
    return value(b ? 1 : 0);
}

std::vector<const monster_method*>& methods_by_identifier()
{
    // Empty until register_monster_methods fills it.
    static std::vector<const monster_method*> methods;
    return methods;
}

}

const std::vector<monster_method>& monster_methods()
{
    // An entry without an assigner is a method or a read-only attribute; setting it goes on to the
    // creature.
    static const std::vector<monster_method> methods = {
        {"dx", true, [](Monster& m, const arguments&) { return value(facing_speed(m)); },
         [](Monster& m, value v) {
             // A negative integer turns the monster left and makes its magnitude the speed, so dx
             // = -5 gives facing 0 and speed 5. Any other value turns it right.
             if (v.is_int() && v.to_int() < 0) {
                 m.facing = 0;
                 // Negated in long long so that the most negative int has a magnitude before
                 // clamping.
                 m.speed = clamped_int(-static_cast<long long>(v.to_int()));
             } else {
                 // Set before the conversion, which fails for an object.
                 m.facing = 1;
                 m.speed = v.to_int();
             }
         }},
        {"dir", true, [](Monster& m, const arguments&) { return value(m.facing); },
         [](Monster& m, value v) { m.facing = v.to_int(); }},
        {"speed", true, [](Monster& m, const arguments&) { return value(m.speed); },
         [](Monster& m, value v) { m.speed = v.to_int(); }},
        {"dy", true, [](Monster& m, const arguments&) { return value(m.dy); },
         [](Monster& m, value v) { m.dy = v.to_int(); }},
        {"frame", true, [](Monster& m, const arguments&) { return value(m.frame); },
         [](Monster& m, value v) { m.frame = v.to_int(); }},
        {"state", true, [](Monster& m, const arguments&) { return value(m.state); },
         [](Monster& m, value v) {
             // The whole number decides whether it is a change; its low four
             // bits are the state changed to.
             const int n = v.to_int();
             // Setting the current state again runs no leave or enter handler and keeps the frame.
             if (n != m.state)
                 m.change_state(n);
         }},
        {"hp", true, [](Monster& m, const arguments&) { return value(m.hp); },
         [](Monster& m, value v) { m.hp = v.to_int(); }},
        {"aux0", true, [](Monster& m, const arguments&) { return m.aux0; },
         [](Monster& m, value v) { m.aux0 = v; }},
        {"aux1", true, [](Monster& m, const arguments&) { return m.aux1; },
         [](Monster& m, value v) { m.aux1 = v; }},
        {"class_name", false, [](Monster& m, const arguments&) { return value(m.type->name); }},
        {"apply_gravity", true, [](Monster& m, const arguments&) { return flag(m.apply_gravity()); }},
        {"ceiling_walk_without_falling", true,
         [](Monster& m, const arguments& args) {
             // The default is one step's walk; an argument gives the distance in pixels with the
             // sign the script chose.
             const int d = subpixels_arg_or(args, walk(m));
             // Only along a ceiling that goes on at the end it walks to.
             if (!m.subpixel_check_move_surface_touch(0, -d))
                 return value(0);
             return value(m.subpixel_move_dir(2, d));
         }},
        {"walk_without_falling", true,
         [](Monster& m, const arguments& args) {
             // The result of subpixel_walk_without_falling goes back to the script as it is.
             return value(m.subpixel_walk_without_falling(2, subpixels_arg_or(args, walk(m))));
         }},
        {"reverse_direction", true,
         [](Monster& m, const arguments&) {
             // Any facing other than 0, even a stored 5, becomes 0.
             m.facing = m.facing == 0 ? 1 : 0;
             return value(m.facing);
         }},
        {"move_horiz", true,
         [](Monster& m, const arguments& args) {
             // An argument is not mirrored by the facing, unlike the default walk.
             return value(m.subpixel_move_dir(2, subpixels_arg_or(args, walk(m))));
         }},
        {"move_vert", true,
         [](Monster& m, const arguments& args) {
             // The default is twice dy, one step of vertical speed.
             return value(m.subpixel_move_dir(4, subpixels_arg_or(args, clamped_int(2LL * m.dy))));
         }},
        {"at_ledge", true,
         [](Monster& m, const arguments& args) {
             // The default probe is one subpixel along the facing. True when the monster touches a
             // surface now, would not after moving d, and the move along x is not reported as 0.
             const int d = subpixels_arg_or(args, facing_sign(m));
             return flag(m.check_surface_touch(4) && !m.subpixel_check_move_surface_touch(4, d)
                         && m.subpixel_check_move_dir(2, d) != 0);
         }},
        {"launch_missile", true,
         [](Monster& m, const arguments& args) {
             // Added as it is, even inside a wall.
             game::add_object(ptr<entity>(new Missile(text_arg(args, 0), offset_x(m, args, 1), offset_y(m, args, 2),
                                                      mirrored_arg(m, args, 3), int_arg(args, 4),
                                                      m.get_alignment())));
             // Always 0. The missile's x offset and fourth argument were mirrored by the facing,
             // its fifth was passed unchanged, and it takes the monster's alignment.
             return value(0);
         }},
        {"melee_strike", true, [](Monster& m, const arguments& args) { return flag(melee_strike(m, args)); }},
        {"drop_item", true,
         [](Monster& m, const arguments& args) {
             // Dropped at the anchor with the monster's own velocity; the second argument defaults
             // to -1.
             game::add_object(ptr<entity>(new InventoryObject(m.get_pixel_x(), m.get_pixel_y(),
                                                              int_arg_or(args, 1, -1), text_arg(args, 0), 1,
                                                              facing_speed(m), m.dy)));
             return value(0);
         }},
        {"launch_fire_attack", true,
         [](Monster& m, const arguments&) {
             // From the bottom row of the box.
             return flag(launch_fire_attack(
                 m.get_pixel_x(),
                 clamped_int(static_cast<long long>(m.get_pixel_y()) - m.get_y_offset() + m.get_height() - 1),
                 m.facing != 0 ? 2 : 6));
         }},
        {"launch_light_beam", true,
         [](Monster& m, const arguments& args) { return light_beam(m, args, m.facing != 0 ? 2 : 6); }},
        {"launch_downward_light_beam", true,
         [](Monster& m, const arguments& args) { return light_beam(m, args, 4); }},
        {"launch_upward_light_beam", true, [](Monster& m, const arguments& args) { return light_beam(m, args, 0); }},
        {"play_sound", true,
         [](Monster& m, const arguments& args) {
             // The second argument defaults to 255.
             m.play_sound(get_sound(text_arg(args, 0)), int_arg_or(args, 1, 255));
             return value(0);
         }},
        {"play_displaced_sound", true,
         [](Monster& m, const arguments& args) {
             const boost::shared_ptr<Sound> sound = get_sound(text_arg(args, 0));
             // The sound comes from the shifted anchor rather than the monster's own position.
             game::play_sound_at(sound, offset_x(m, args, 1), offset_y(m, args, 2), int_arg_or(args, 3, 255));
             return value(0);
         }},
        {"face", false,
         [](Monster& m, const arguments& args) {
             // A value that is not an entity raises a script error. A target at the same x turns
             // the monster left.
             const entity* target = dynamic_cast<const entity*>(args.at(0).to_object_ptr().get());
             if (!target)
                 throw std::runtime_error("Can only face entities");
             m.facing = target->get_pixel_x() > m.get_pixel_x() ? 1 : 0;
             return value(0);
         }},
        {"emit_particle", false,
         [](Monster& m, const arguments& args) {
             // The x offset and the fourth argument are mirrored by the facing; the monster itself
             // is handed to the particle.
             game::add_object(create_particle(text_arg(args, 0), offset_x(m, args, 1), offset_y(m, args, 2),
                                              mirrored_arg(m, args, 3), int_arg(args, 4), ptr<entity>(&m)));
             return value(0);
         }},
    };
    return methods;
}

void register_monster_methods()
{
    std::vector<const monster_method*>& by_identifier = methods_by_identifier();
    for (const monster_method& method : monster_methods()) {
        // The identifier's index is the slot. The vector grows to fit, unused slots stay null, and
        // a second call writes the same pointers again.
        const std::size_t index = static_cast<std::size_t>(identifier(method.name).index());
        if (index >= by_identifier.size())
            by_identifier.resize(index + 1, nullptr);
        by_identifier[index] = &method;
    }
}

const monster_method* monster_method_of(identifier id)
{
    const std::vector<const monster_method*>& by_identifier = methods_by_identifier();
    // A lookup before register_monster_methods trips the assertion.
    OSTREL_ASSERT(!by_identifier.empty());
    const std::size_t index = static_cast<std::size_t>(id.index());
    // An identifier past the table names no monster method.
    return index < by_identifier.size() ? by_identifier[index] : nullptr;
}

value Monster::call_method(identifier id, const std::vector<value>& args)
{
    // Any other identifier goes to the creature's own call_method.
    if (const monster_method* method = monster_method_of(id))
        return method->call(*this, args);
    return creature::call_method(id, args);
}

void Monster::set_attribute(identifier id, value v)
{
    // Methods, and attributes without an assigner such as class_name, are set through the
    // creature.
    const monster_method* method = monster_method_of(id);
    if (method && method->assign)
        method->assign(*this, v);
    else
        creature::set_attribute(id, v);
}

}
