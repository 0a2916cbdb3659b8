#include <utility>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/tile_set/tile.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/util/middle.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary::game {

namespace {

// Rows and columns of 32 pixels whatever the tile set, in 1/256 pixel; a
// shift by tile_unit_shift floors a position to its row or column.
constexpr int tile_unit_shift = subpixel_shift + 5;
constexpr int tile_units = 1 << tile_unit_shift;

// Draws at (x, y), then the copies shifted left and up by the level's size
// that a wrapping level shows.
template <typename Draw>
void draw_wrapped(int x, int y, Draw draw)
{
    draw(x, y);
    // Drawings outside any level (cutscene actors before the first level)
    // have nothing to wrap around.
    const Level* level = world().level.get();
    if (!level)
        return;
    const int w = pixel_to_subpixel(level->primary_map->get_width());
    const int h = pixel_to_subpixel(level->primary_map->get_height());
    if (level->wrap_h)
        draw(x - w, y);
    if (level->wrap_v) {
        draw(x, y - h);
        if (level->wrap_h)
            draw(x - w, y - h);
    }
}

// The height of the dry part of a column from `top` down, `height` long:
// 0 or less when it starts in water, `height` or more when it has none.
int dry_height(int x, int top, int height)
{
    return get_subpixel_water_level(x, top, top + height) - top;
}

}

void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                          unsigned char alpha)
{
    // An empty slot of the set has been logged there and draws nothing.
    const Tile* tile = seq.get();
    if (!tile)
        return;
    int w = tile->owner->tile_width;
    int h = tile->owner->tile_height;
    // The glow image reaches 16 pixels past the tile on every side.
    if ((style & tile_colour_mode) == tile_glow_mode) {
        w += 32;
        h += 32;
    }
    if (style & tile_quarter_turn)
        std::swap(w, h);
    draw_subpixel_bitmap_section(v, seq, x, y, frame, style, 0, 0, pixel_to_subpixel(w), pixel_to_subpixel(h),
                                 alpha);
}

void draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                                  int sx, int sy, int sw, int sh, unsigned char alpha)
{
    const int d = dry_height(x + sw / 2, y, sh);
    const int sx_screen = x - v.x;
    const int sy_screen = y - v.y;
    const int tinted = style | tile_tint;
    if (d <= 0) {
        do_draw_subpixel_bitmap_section(seq, sx_screen, sy_screen, frame, tinted, sx, sy, sw, sh, alpha);
    } else if (sh <= d) {
        do_draw_subpixel_bitmap_section(seq, sx_screen, sy_screen, frame, style, sx, sy, sw, sh, alpha);
    } else {
        do_draw_subpixel_bitmap_section(seq, sx_screen, sy_screen, frame, style, sx, sy, sw, d, alpha);
        do_draw_subpixel_bitmap_section(seq, sx_screen, sy_screen + d, frame, tinted, sx, sy + d, sw, sh - d,
                                        alpha);
    }
}

void do_draw_subpixel_bitmap_section(const TileSequenceId& seq, int x, int y, int frame, int style, int sx,
                                     int sy, int sw, int sh, unsigned char alpha)
{
    draw_wrapped(x, y, [&](int at_x, int at_y) {
        seq.draw_subpixel_section(at_x, at_y, frame, style, sx, sy, sw, sh, alpha);
    });
}

void draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour)
{
    if (w <= 0 || h <= 0)
        return;
    const int d = dry_height(x + w / 2, y, h);
    // Halved, with green and blue raised, and opaque.
    const unsigned int under_water = ((colour & 0x00FEFEFE) >> 1) + 0x4040;
    const int sx = x - v.x;
    const int sy = y - v.y;
    if (d <= 0) {
        do_draw_subpixel_bar(sx, sy, w, h, under_water);
    } else if (h <= d) {
        do_draw_subpixel_bar(sx, sy, w, h, colour);
    } else {
        do_draw_subpixel_bar(sx, sy, w, d, colour);
        do_draw_subpixel_bar(sx, sy + d, w, h - d, under_water);
    }
}

void do_draw_subpixel_bar(int x, int y, int w, int h, unsigned int colour)
{
    draw_wrapped(x, y, [&](int at_x, int at_y) { display::draw_subpixel_bar(at_x, at_y, w, h, colour); });
}

int get_subpixel_water_level(int x, int min_y, int max_y)
{
    const world_state& w = world();
    if (!w.level_map || (w.level && w.level->overland) || max_y <= min_y)
        return max_y;
    const int last_row = static_cast<int>((static_cast<long long>(max_y) - 1) >> tile_unit_shift);
    for (int row = min_y >> tile_unit_shift; row <= last_row; ++row)
        if (w.level_map->get_flags(x >> tile_unit_shift, row) & TileMap::FLAG_WATER)
            return middle(min_y, row * tile_units, max_y);
    return max_y;
}

}
