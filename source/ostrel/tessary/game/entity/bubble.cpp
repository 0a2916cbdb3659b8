/*
 * An air bubble that rises one pixel each step and ends when it is stuck or out of the water.
 */
#include "ostrel/tessary/game/entity/bubble.hpp"

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

const TileSequenceId bubble_seq("misc8x8", 0, 0);

}

void Bubble::update()
{
    // A move of zero means nothing could be moved, so the bubble ends.
    if (subpixel_move_dir(0, pixel_to_eighth(1)) == 0)
        alive = false;
    if (!is_underwater())
        alive = false;
}

void Bubble::draw_subpixel(const game::view& view, int x, int y) const
{
    // The view's frame is the game's step counter.
    game::draw_subpixel_bitmap(view, bubble_seq, x, y, view.frame, 0, 255);
}

}
