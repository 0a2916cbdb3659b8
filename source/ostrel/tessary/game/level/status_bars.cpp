#include <algorithm>

#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/tile_set/tile.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/util/middle.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace {

// Longer than the screen is wide by more than a section, so that a cut bar
// still reaches past the screen's far edge.
constexpr int longest_drawn_bar = 1024;

void draw_tile_section(const boost::shared_ptr<Tile>& tile, int x, int y, int w)
{
    if (tile && w > 0)
        tile->draw_section(x, y, 0, 0, 0, 0, w, 16, 255);
}

}

void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled)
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

}
