#include "ostrel/tessary/game/entity/creature.hpp"

#include <algorithm>

#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/creature_burst.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The colour mode that tints a layer under a status; 0 leaves it.
int tint_of(int status_type)
{
    switch (status_type) {
    case damage_cold:
        return 1;
    case damage_electrical:
        return 7;
    case damage_light:
        return 4;
    case damage_acid:
    case damage_gas:
        return 3;
    case damage_fire:
        return 2;
    case damage_dark:
        return 5;
    default:
        return 0;
    }
}

// The velocities of the blood of a physical hit, in this order.
const int blood_velocities[8][2] = {{-32, 0}, {32, 0}, {0, 32}, {0, -32}, {-24, -24}, {24, -24}, {-24, 24}, {24, 24}};

// The gibs of an immediate death, by splatter type.
const char* const gib_names[2] = {"gib", "acid_gib"};

// The types of a slow death, with the particles that end it.
struct slow_death {
    int damage_type;
    const char* particles;
    int spread;
};

const slow_death slow_deaths[] = {
    {damage_cold, "frozen_shard", 0}, {damage_light, "white_gib", 1}, {damage_acid, "acid_gib", 1},
    {damage_fire, "ash", 0},          {damage_dark, "black_gib", 1},  {damage_gas, "acid_gib", 1},
};

// Null for a type that kills at once, numbers outside the damage types
// included.
const slow_death* find_slow_death(int damage_type)
{
    for (const slow_death& d : slow_deaths)
        if (d.damage_type == damage_type)
            return &d;
    return nullptr;
}

// A body this large shatters with a sound.
constexpr long long shatter_sound_area = 4095;
constexpr int slow_death_steps = 32;

bool is_eighth_frame()
{
    return game::get_frame() % 8 == 0;
}

constexpr int colour_mode_bits = 0x07;
constexpr int glow_mode = 6;
constexpr int mirrored = 0x40;
constexpr int flipped = 0x80;

}

creature::creature(int x, int y, int flag_id) : entity(x, y, flag_id) {}

creature::creature(deserializer& d) : entity(d)
{
    if (d.version > 5)
        d >> status_type >> status_timer;
    if (d.version > 11)
        d >> radiance;
    // A status only counts down to 0, from a length of 0 or more.
    if (status_timer < 0)
        throw deserializer::error("illegal creature status");
}

void creature::save(serializer& s) const
{
    entity::save(s);
    s << status_type << status_timer << radiance;
}

value creature::call_method(identifier id, const std::vector<value>& args)
{
    if (id.index() == id_radiance)
        return radiance;
    return entity::call_method(id, args);
}

void creature::set_attribute(identifier id, value v)
{
    if (id.index() == id_radiance)
        radiance = v.to_int();
    else
        entity::set_attribute(id, v);
}

void creature::update()
{
    if (has_radiance()) {
        --radiance;
        // The last step of the aura still burns.
        if (is_eighth_frame())
            for (const ptr<entity>& other : get_colliders())
                if (get_alignment() == 0 || get_alignment() != other->get_alignment())
                    other->take_damage(2, damage_fire);
    }
    if (status_timer != 0) {
        --status_timer;
        // A slow death ends in the step its status runs out; a creature that
        // is dying without a running status (its death state's scripts lead
        // it) is left to them.
        if (is_dying()) {
            if (status_timer == 0)
                end_slow_death();
            return;
        }
    }
    if (!is_dying() && is_eighth_frame() && is_in_lava())
        take_damage(4, damage_fire);
}

void creature::end_slow_death()
{
    handle_death();
    if (const slow_death* d = find_slow_death(status_type)) {
        if (d->damage_type == damage_cold && static_cast<long long>(get_width()) * get_height() > shatter_sound_area)
            play_sound(get_sound("window"), 255);
        burst_into_particles(*this, d->particles, d->spread);
    }
    alive = false;
}

void creature::take_hit(int damage_type, int amount)
{
    switch (damage_type) {
    case damage_physical:
        for (const auto& v : blood_velocities)
            game::add_object(create_particle("blood", get_pixel_x(), get_pixel_y(), v[0], v[1], nullptr));
        break;
    case damage_drowning:
        game::add_object(ptr<entity>(new Bubble(get_pixel_x(), get_pixel_y())));
        break;
    default:
        status_type = damage_type;
        // A negative amount (touch damage from a data file) starts no
        // status: its timer would count down below zero without end.
        status_timer = clamped_int(4LL * std::max(amount, 0));
    }
}

void creature::take_lethal_hit(int damage_type)
{
    if (find_slow_death(damage_type)) {
        status_type = damage_type;
        status_timer = slow_death_steps;
        return;
    }
    const int splatter = get_splatter_type();
    OSTREL_ASSERT(splatter == 0 || splatter == 1);
    burst_into_particles(*this, gib_names[splatter], 2);
    handle_death();
    alive = false;
}

bool creature::contains_pixel(int x, int y) const
{
    return contains_pixel(get_bitmap_descs(), x, y);
}

bool creature::contains_pixel(const std::vector<bitmap_desc>& layers, int x, int y) const
{
    const int lx = x - get_left();
    const int ly = y - get_top();
    for (const bitmap_desc& d : layers) {
        // Null for a tile the set lacks: transparent.
        const Tile* tile = d.sequence.get();
        if (!tile)
            continue;
        // Mirrored about the collision box's width.
        int ix = (is_facing_right() ? lx : get_width() - 1 - lx) - d.x;
        int iy = ly - d.y;
        if (d.sequence.style & flipped)
            iy = tile->owner->tile_height - 1 - iy;
        if (d.sequence.style & mirrored)
            ix = tile->owner->tile_width - 1 - ix;
        if (tile->get_alpha_at(ix, iy, d.frame) & 0x80)
            return true;
    }
    return false;
}

void creature::draw_subpixel(const game::view& view, int x, int y) const
{
    for (const bitmap_desc& d : get_bitmap_descs()) {
        int style = d.sequence.style;
        if (d.tinted && status_timer != 0) {
            const int tint = tint_of(status_type);
            if (tint)
                style = (style & ~colour_mode_bits) | tint;
        }
        int dx = pixel_to_subpixel(d.x);
        if (!is_facing_right()) {
            const Tile* tile = d.sequence.get();
            const int tile_width = tile ? tile->owner->tile_width : 0;
            dx = pixel_to_subpixel(get_vis_width() - tile_width - d.x);
            style ^= mirrored;
        }
        // The style carries the layer's own marks.
        TileSequenceId plain = d.sequence;
        plain.style = 0;
        game::draw_subpixel_bitmap(view, plain, x + dx, y + pixel_to_subpixel(d.y), d.frame, style, 255);
        // The glow image reaches 16 pixels past the tile on every side.
        if (has_radiance() && d.tinted)
            game::draw_subpixel_bitmap(view, plain, x + dx - pixel_to_subpixel(16),
                                       y + pixel_to_subpixel(d.y) - pixel_to_subpixel(16), d.frame,
                                       (style & ~colour_mode_bits) | glow_mode,
                                       static_cast<unsigned char>(std::min(2LL * radiance, 255LL)));
    }
}

}
