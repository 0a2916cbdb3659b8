/*
 * Implements the projectile entity. Each missile keeps only a number into the one missile_data
 * table that table() returns, and looks up its MissileType for flags, box, damage and sprite.
 * fire_missile builds a missile from a type name, applies the launch offset through init_move, and
 * adds it to the game only if that move completes. Each update applies gravity or floating, moves
 * right or left first and then up or down, and hurts what it overlaps. Saved streams store the
 * type by name from version 14 and by number before, and the alignment from version 11.
 */
#include "ostrel/tessary/game/entity/missile.hpp"

#include <cstdlib>
#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/missile_type.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"

namespace ostrel::tessary {

namespace {

// Older streams hold the type's number and no alignment.
constexpr int first_version_with_alignment = 11;
// Versions 11 to 13 hold the type's number and then the alignment; version 14 and later hold the
// name and then the alignment.
constexpr int first_version_with_type_name = 14;

// Speeds come from scripts and saved games and may be anything: sizes and
// distances are made wide.
long long magnitude(int speed)
{
    // llabs works in long long, so the speed -2147483648 yields its true size instead of
    // overflowing, and comparing vx with vy stays right for any int.
    return std::llabs(speed);
}

const missile_data& table()
{
    // All missiles share this table, and a missile's type number is only meaningful as an index
    // into it.
    return *singleton_helper<missile_data>::get_ptr();
}

// The type number of a saved missile: its name from version 14 on, its
// number before. A type this game's data lacks is a damaged stream.
int type_from_stream(deserializer& d)
{
    if (d.version >= first_version_with_type_name) {
        std::string name;
        d >> name;
        try {
            return table().find(name);
        } catch (const std::runtime_error& e) {
            log_error(e.what());
            // The lookup failure is logged and turned into a deserializer error, so the load
            // rejects the stream instead of passing the runtime_error up.
            throw deserializer::error("illegal missile type");
        }
    }
    int n = 0;
    d >> n;
    // The old numeric form is checked against the table's size here, so that get() later never
    // sees an index out of range.
    if (n < 0 || n >= table().size()) {
        log_error("Illegal missile type number: %d", n);
        throw deserializer::error("illegal missile type");
    }
    return n;
}

}

// The speed is stored in quarter pixels: dx 3 becomes vx 12. An unknown type name throws from find
// during construction.
Missile::Missile(const std::string& type_name, int x, int y, int dx, int dy, int alignment)
    : entity(x, y, -1), vx(dx * 4), vy(dy * 4), type(table().find(type_name)), alignment(alignment)
{
}

Missile::Missile(deserializer& d) : entity(d)
{
    d >> vx >> vy;
    type = type_from_stream(d);
    if (d.version >= first_version_with_alignment)
        d >> alignment;
}

void Missile::save(serializer& s) const
{
    entity::save(s);
    // This always writes the newest form, with the name and then the alignment, whatever version
    // the missile was loaded from.
    s << vx << vy << get_type().name << alignment;
}

const MissileType& Missile::get_type() const
{
    return table().get(type);
}

bool Missile::flies_vertically() const
{
    // A tie counts as horizontal: vx 8 with vy -8 keeps the unrotated box.
    return (get_type().flags & missile_rotate) && magnitude(vy) > magnitude(vx);
}

bool Missile::is_restricted_to_underwater() const
{
    return get_type().flags & missile_underwater;
}

int Missile::get_width() const
{
    return flies_vertically() ? get_type().height : get_type().width;
}

int Missile::get_height() const
{
    return flies_vertically() ? get_type().width : get_type().height;
}

int Missile::get_x_offset() const
{
    return flies_vertically() ? get_type().y_offset : get_type().x_offset;
}

int Missile::get_y_offset() const
{
    return flies_vertically() ? get_type().x_offset : get_type().y_offset;
}

bool Missile::init_move(int offset_x, int offset_y)
{
    const int dx = pixel_to_eighth(offset_x);
    const int dy = pixel_to_eighth(offset_y);
    // The offset is converted to eighths and moved right and then down. The launch counts as free
    // only when each move covers its whole distance.
    return subpixel_move_dir(2, dx) == std::abs(dx) && subpixel_move_dir(4, dy) == std::abs(dy);
}

void Missile::update()
{
    const MissileType& t = get_type();
    if (t.flags & missile_gravity) {
        if ((t.flags & missile_float) && is_underwater()) {
            // A floating missile under water gains upward speed by one every other frame, down to
            // -8.
            if (game::get_frame() % 2 != 0 && vy > -8)
                --vy;
        } else if (vy <= 39) {
            // Out of water, or without float, the fall speeds up by one a step and stops at 40
            // quarter pixels.
            ++vy;
        }
    }
    // A move that gets nowhere ends the missile; the other axis then stays.
    if (vx != 0 && subpixel_move_dir(2, clamped_int(2LL * vx)) == 0)
        alive = false;
    else if (vy != 0 && subpixel_move_dir(4, clamped_int(2LL * vy)) == 0)
        alive = false;
    // What it overlaps is hurt even in the step the wall ended it.
    bool hurt = false;
    // Every collider that passes both checks is hurt in this single step, not only the first one
    // found.
    for (const ptr<entity>& e : get_colliders()) {
        if (!e->blocks_missile(t.damage_type))
            continue;
        if (alignment != 0 && e->get_alignment() == alignment)
            continue;
        e->take_damage(t.damage, t.damage_type);
        hurt = true;
    }
    if (hurt)
        alive = false;
}

void Missile::draw_subpixel(const game::view& view, int x, int y) const
{
    const MissileType& t = get_type();
    unsigned int style = 0;
    if (t.flags & missile_rotate) {
        // Mostly vertical flight turns a quarter turn, with a downward one plain and an upward one
        // also mirrored and flipped. Leftward flight is mirrored and flipped, and rightward flight
        // keeps style 0.
        if (magnitude(vy) > magnitude(vx))
            style = vy > 0 ? tile_quarter_turn : tile_quarter_turn | tile_mirror | tile_flip;
        else if (vx < 0)
            style = tile_mirror | tile_flip;
    }
    // The mirror bits turn the rotated sprite further.
    if ((t.flags & missile_mirror_horiz) && vx < 0)
        style ^= tile_mirror;
    if ((t.flags & missile_mirror_vert) && vy < 0)
        style ^= tile_flip;
    // The animation follows the game's frame counter, not the missile's own age.
    game::draw_subpixel_bitmap(view, t.appearance, x, y, game::get_frame(), static_cast<int>(style), 255);
}

bool has_missile_type(const std::string& type_name)
{
    return table().has(type_name);
}

bool fire_missile(const std::string& type_name, int x, int y, int dx, int dy, int offset_x, int offset_y,
                  int alignment)
{
    const ptr<Missile> m(new Missile(type_name, x, y, dx, dy, alignment));
    // When the offset is blocked the missile is never added to the game and the caller gets false.
    if (!m->init_move(offset_x, offset_y))
        return false;
    game::add_object(m);
    return true;
}

}
