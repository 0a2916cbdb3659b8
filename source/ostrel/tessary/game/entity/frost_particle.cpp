#include "ostrel/tessary/game/entity/frost_particle.hpp"

#include <algorithm>

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/util/direction.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/tessary/util/step_count.hpp"

namespace ostrel::tessary {

namespace {

// Streams before version 11 hold no alignment.
constexpr int first_version_with_alignment = 11;

// A move of v in 1/256 pixel, truncated to eighths, along the axis of `dir`,
// when that is at least one; false when the move got nowhere.
bool drift(entity& e, int dir, int v)
{
    return v / subpixels_per_eighth == 0 || e.subpixel_move_dir(dir, v / subpixels_per_eighth) != 0;
}

}

frost_particle::frost_particle(int x, int y, int vx, int vy, int life, bool harmful, int alignment)
    : entity(x, y, -1), vx(vx), vy(vy), life(life), harmful(harmful), alignment(alignment)
{
}

frost_particle::frost_particle(deserializer& d) : entity(d)
{
    d >> vx >> vy >> life >> harmful;
    alignment = 0;
    if (d.version >= first_version_with_alignment)
        d >> alignment;
}

void frost_particle::save(serializer& s) const
{
    entity::save(s);
    s << vx << vy << life << harmful << alignment;
}

void frost_particle::update()
{
    // A life of 0 or less, as a particle saved in the step it ended holds,
    // ends it now.
    count_down(life);
    if (life <= 0) {
        alive = false;
        return;
    }
    vx = static_cast<int>(vx * 31LL / 32);
    vy = static_cast<int>(vy * 31LL / 32);
    if (!drift(*this, 2, vx) || !drift(*this, 4, vy)) {
        alive = false;
        return;
    }
    if (!harmful)
        return;
    for (const ptr<entity>& collider : get_colliders()) {
        if (collider->blocks_missile(0) && (alignment == 0 || collider->get_alignment() != alignment)) {
            collider->take_damage(2, 0);
            alive = false;
            return;
        }
    }
}

void frost_particle::draw_subpixel(const game::view& view, int x, int y) const
{
    // Looked up at each draw, as the lightning's pieces are.
    const TileSequenceId seq("missile8x8", 3, 0);
    // Fades out over the last 31 steps.
    const int alpha = std::clamp(8LL * life, 0LL, 255LL);
    game::draw_subpixel_bitmap(view, seq, x, y, 0, 0, static_cast<unsigned char>(alpha));
}

void fire_frost_particle(int x, int y, int dir, int power, bool harmful, int alignment)
{
    const int p = std::clamp(power, 1, 8);
    const int s = 64 * p;
    const int dx = dir_to_dx(dir);
    const int dy = dir_to_dy(dir);
    int vx;
    int vy;
    if (dx == 0) {
        vx = game::rand(128 * p) - s;
        vy = dy * 4 * s;
    } else if (dy == 0) {
        vx = dx * 4 * s;
        vy = game::rand(128 * p) - s;
    } else {
        // The horizontal number is drawn first.
        vx = dx * (s + game::rand(s));
        vy = dy * (s + game::rand(s));
    }
    game::add_object(ptr<entity>(new frost_particle(x, y, vx, vy, 8 * p, harmful, alignment)));
}

}
