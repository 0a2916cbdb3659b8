/*
 * Moves and draws a body left in a level. Each update first moves it sideways, with friction while
 * it rests on something below. It then adds gravity, or buoyancy under water, and moves it
 * vertically. A blocked fall tries the two diagonals before the vertical speed is dropped.
 */
#include "ostrel/tessary/game/entity/corpse.hpp"

#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/tile_image_size.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"

namespace ostrel::tessary {

namespace {

// Tried in turn when a fall is blocked: down-left, then down-right (which
// go up-right and up-left for a rise).
constexpr int slide_dirs[2] = {5, 3};

}

Corpse::Corpse(int x, int y, int dx, int dy, const TileSequenceId& seq, int flag_id)
    : entity(x, y, flag_id), sequence(seq), dx(dx), dy(dy)
{
}

Corpse::Corpse(deserializer& d) : entity(d)
{
    d >> dx >> dy >> sequence;
}

void Corpse::save(serializer& s) const
{
    entity::save(s);
    s << dx << dy << sequence;
}

void Corpse::update()
{
    // Speeds come from scripts: the distances are kept in range.
    if (subpixel_move_dir(2, clamped_int(2LL * dx)) == 0)
        dx = 0;
    // Each grounded step takes one quarter pixel off the sideways speed toward zero, so dx = 3
    // becomes 2.
    if (dx != 0 && check_surface_touch(4))
        dx += dx > 0 ? -1 : 1;
    const bool underwater = is_underwater();
    if (underwater) {
        // Under water the upward speed grows by one every other frame until dy reaches -8. Out of
        // water dy grows by 4 while it is below 40, so 38 becomes 42.
        if (game::get_frame() % 2 != 0 && dy > -8)
            --dy;
    } else if (dy < 40) {
        dy += 4;
    }
    if (dy == 0)
        return;
    const int distance = clamped_int(2LL * dy);
    // Any movement at all, even a partial one, ends the step; only a fully blocked move goes on.
    if (subpixel_move_dir(4, distance) != 0)
        return;
    // A blocked rise out of water just stops, while a blocked fall, or a blocked rise in water,
    // tries the diagonals.
    if (dy < 0 && !underwater) {
        dy = 0;
        return;
    }
    for (const int dir : slide_dirs)
        if (subpixel_move_dir(dir, distance) != 0)
            return;
    // Every direction tried was blocked.
    dy = 0;
}

void Corpse::draw_subpixel(const game::view& view, int x, int y) const
{
    game::draw_subpixel_bitmap(view, sequence, x, y, game::get_frame(), 0, 255);
}

int Corpse::get_width() const
{
    return tile_image_width(sequence);
}

int Corpse::get_height() const
{
    return tile_image_height(sequence);
}

}
