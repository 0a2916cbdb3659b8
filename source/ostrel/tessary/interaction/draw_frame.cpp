#include "ostrel/tessary/interaction/draw_frame.hpp"

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"

namespace ostrel::tessary {

namespace {

const int piece = 8;

}

void draw_frame(int x, int y, int w, int h, bool style)
{
    // Looked up first, so the set is loaded even when nothing is drawn;
    // none when the set lacks it (the set logs that).
    const boost::shared_ptr<Tile> tile = get_tile_set("border")->get_tile(style ? 1 : 0);
    if (w < 1 || h < 1)
        return;
    display::draw_bar(x, y, w, h, 0);
    if (!tile)
        return;
    // The last edge pieces may reach past the content; the far edges and
    // the corners, drawn later, cover the overlap.
    for (int i = x; i < x + w; i += piece) {
        tile->draw(i, y - piece, 0, 0, 255);
        tile->draw(i, y + h, 0, 0, 255);
    }
    for (int j = y; j < y + h; j += piece) {
        tile->draw(x - piece, j, 1, 0, 255);
        tile->draw(x + w, j, 1, 0, 255);
    }
    tile->draw(x - piece, y - piece, 2, 0, 255);
    tile->draw(x - piece, y + h, 3, 0, 255);
    tile->draw(x + w, y + h, 4, 0, 255);
    tile->draw(x + w, y - piece, 5, 0, 255);
}

}
