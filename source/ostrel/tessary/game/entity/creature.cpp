#include "ostrel/tessary/game/entity/creature.hpp"

#include <algorithm>
#include <stdexcept>

#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The tile of a layer; null for an empty slot or a tile number the set
// lacks (a fault of the data, drawn and tested as transparent).
const Tile* tile_of(const TileSequenceId& sequence)
{
    try {
        return sequence.get();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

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

bool creature::contains_pixel(int x, int y) const
{
    const int lx = x - get_left();
    const int ly = y - get_top();
    for (const bitmap_desc& d : get_bitmap_descs()) {
        const Tile* tile = tile_of(d.sequence);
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
        int dx = 256 * d.x;
        if (!is_facing_right()) {
            const Tile* tile = tile_of(d.sequence);
            const int tile_width = tile ? tile->owner->tile_width : 0;
            dx = 256 * (get_vis_width() - tile_width - d.x);
            style ^= mirrored;
        }
        // The style carries the layer's own marks.
        TileSequenceId plain = d.sequence;
        plain.style = 0;
        game::draw_subpixel_bitmap(view, plain, x + dx, y + 256 * d.y, d.frame, style, 255);
        if (radiance != 0 && d.tinted)
            game::draw_subpixel_bitmap(view, plain, x + dx - 4096, y + 256 * d.y - 4096, d.frame,
                                       (style & ~colour_mode_bits) | glow_mode,
                                       static_cast<unsigned char>(std::min(2 * radiance, 255)));
    }
}

}
