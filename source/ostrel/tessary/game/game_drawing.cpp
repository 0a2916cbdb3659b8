#include <algorithm>
#include <utility>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/speech_bubble.hpp"
#include "ostrel/tessary/game/spell_slot.hpp"
#include "ostrel/tessary/interaction/tile_set/tile.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/util/middle.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary::game {

namespace detail {


void set_area_name(const std::string& name)
{
    if (!name.empty() && name != world().area_name)
        set_overlay_text(name, 100);
    world().area_name = name;
}

formatted_text lay_out_overlay_text(const std::string& text)
{
    return formatted_text(text, 600, get_font("VeraSeBd.ttf", 16));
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
    detail::draw_subpixel_bitmap_section(v, seq, x, y, frame, style, 0, 0, pixel_to_subpixel(w), pixel_to_subpixel(h),
                                         alpha);
}

}

using namespace detail;

namespace {

// Rows and columns of 32 pixels whatever the tile set, in 1/256 pixel; a
// shift by tile_unit_shift floors a position to its row or column.
constexpr int tile_unit_shift = subpixel_shift + 5;
constexpr int tile_units = 1 << tile_unit_shift;

// Longer than the screen is wide by more than a section, so that a cut bar
// still reaches past the screen's far edge.
constexpr int longest_drawn_bar = 1024;

// Draws at (x, y), then the copies shifted left and up by the level's size
// that a wrapping level shows.
template <typename Draw>
void draw_wrapped(int x, int y, Draw draw)
{
    draw(x, y);
    // Drawings outside any level (cutscene actors before the first level)
    // have nothing to wrap around.
    if (!world().level)
        return;
    const int w = pixel_to_subpixel(world().level->primary_map->get_width());
    const int h = pixel_to_subpixel(world().level->primary_map->get_height());
    if (world().level->wrap_h)
        draw(x - w, y);
    if (world().level->wrap_v) {
        draw(x, y - h);
        if (world().level->wrap_h)
            draw(x - w, y - h);
    }
}

// The height of the dry part of a column from `top` down, `height` long:
// 0 or less when it starts in water, `height` or more when it has none.
int dry_height(int x, int top, int height)
{
    return get_subpixel_water_level(x, top, top + height) - top;
}

void draw_tile_section(const boost::shared_ptr<Tile>& tile, int x, int y, int w)
{
    if (tile && w > 0)
        tile->draw_section(x, y, 0, 0, 0, 0, w, 16, 255);
}

}

void draw(const view& v)
{
    // Boss bars stack by their order among this frame's foregrounds.
    world().num_bosses = 0;
    {
        const tile_style_modifier grey(var("player_phase") ? tile_mono : 0);
        if (world().level) {
            try {
                draw_level(*world().level, v);
            } catch (...) {
                log_error("Exception caught while drawing level...");
                throw;
            }
        }
    }
    session().mini_maps.draw();
    const int s = var("difficulty") == 0 ? 1 : 0;
    detail::draw_status_bar(16, 16, 0, false, world().mhp >> s, world().hp >> s);
    detail::draw_status_bar(16, 32, 1, false, world().mmp >> s, world().mp >> s);
    draw_spell_slot(world().frame);
    walk_objects([](const ptr<entity>& e) {
        if (!is_object_dead(e))
            e->draw_fg();
        return true;
    });
    if (world().overlay_text_ticks && world().formatted_overlay_text)
        world().formatted_overlay_text->draw(logical_screen::centre_x - world().formatted_overlay_text->get_width() / 2,
                                     logical_screen::centre_y - world().formatted_overlay_text->get_height() / 2, 0xFFFFFFFF,
                                     -1);
    if (session().help_overlay_ticks) {
        const formatted_text hint = lay_out_overlay_text("Press F1 for help");
        hint.draw(logical_screen::centre_x - hint.get_width() / 2, 456, 0xFFFFFFFF, -1);
    }
}

void draw_level(const Level& level, const view& v)
{
    level.draw_behind_objects(v);
    draw_objects(v);
    level.draw_in_front_of_objects(v);
    draw_speech_bubbles(v);
}

void draw_objects(const view& v)
{
    try {
        // Walked as the step walks them: a "draw" handler may end the game.
        walk_objects([&v](const ptr<entity>& e) {
            if (!is_object_dead(e))
                e->draw_subpixel_interpolated(v);
            return true;
        });
    } catch (...) {
        log_error("Exception in game::draw_objects...");
        throw;
    }
}

void detail::draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled)
{
    OSTREL_ASSERT(type >= 0 && type <= 2);
    // Boss values come from monster scripts, and a maximum below 32 on the
    // easy difficulty halves below 16: the bar keeps its smallest shape and
    // its fill stays inside it.
    length = std::max(length, 16);
    filled = middle(0, filled, length);
    // Maxima come from scripts and saved games and may be anything, but a
    // screen shows less than longest_drawn_bar pixels of a bar anchored on
    // it: a longer one is cut by whole sections at its end away from the
    // anchor, which leaves every pixel on the screen as it was.
    if (length > longest_drawn_bar) {
        const int cut = (length - longest_drawn_bar + 15) / 16 * 16;
        length -= cut;
        filled = right_aligned ? std::max(filled - cut, 0) : std::min(filled, length);
    }
    const boost::shared_ptr<TileSet> set = get_tile_set("status_bars");
    if (right_aligned)
        x -= length + 17;
    if (const boost::shared_ptr<Tile> cap = set->get_tile(3 * type + 3))
        cap->draw(x, y, 0, 0, 255);
    const boost::shared_ptr<Tile> fill = set->get_tile(3 * type + 4);
    const int body = length - 15;
    for (int i = 0; i < body; i += 16) {
        const int w = std::min(16, body - i);
        if (i < filled)
            draw_tile_section(fill, x + 16 + i, y, std::min(w, filled - i));
        draw_tile_section(set->get_tile(i == 0 ? 0 : 1), x + 16 + i, y, w);
    }
    if (filled > body)
        draw_tile_section(set->get_tile(3 * type + 5), x + length + 1, y, std::min(15, filled - body));
    if (const boost::shared_ptr<Tile> cap = set->get_tile(2))
        cap->draw(x + length + 1, y, 0, 0, 255);
}

void detail::draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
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

void detail::draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour)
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
    if (!world().level_map || (world().level && world().level->overland) || max_y <= min_y)
        return max_y;
    const int last_row = static_cast<int>((static_cast<long long>(max_y) - 1) >> tile_unit_shift);
    for (int row = min_y >> tile_unit_shift; row <= last_row; ++row)
        if (world().level_map->get_flags(x >> tile_unit_shift, row) & TileMap::FLAG_WATER)
            return middle(min_y, row * tile_units, max_y);
    return max_y;
}

void set_overlay_text(const std::string& text, int ticks)
{
    world().overlay_text = text;
    world().formatted_overlay_text.reset(new formatted_text(lay_out_overlay_text(text)));
    world().overlay_text_ticks = ticks;
}

}
