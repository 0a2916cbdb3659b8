#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

#include <algorithm>

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

// The screen that a map covers, in 1/256 pixel.
constexpr long long screen_right = pixel_to_subpixel(logical_screen::width);
constexpr long long screen_bottom = pixel_to_subpixel(logical_screen::height);

// Position p reduced into 0 <= p < period, a negative one wrapping from the
// far side.
long long wrap(long long p, long long period)
{
    const long long r = p % period;
    return r < 0 ? r + period : r;
}

}

void TileMap::draw_subpixel(int x, int y, int frame, int mode) const
{
    if (cells.empty() || !tile_set || tile_set->tile_width <= 0 || tile_set->tile_height <= 0)
        return;
    const int tw = pixel_to_subpixel(tile_set->tile_width);
    const int th = pixel_to_subpixel(tile_set->tile_height);
    const long long left = wrap(x, width * (long long)tw);
    const long long top = wrap(y, height * (long long)th);

    int style = 0;
    if (mode & 4) {
        style |= tile_mono;
        mode &= ~4;
    }
    if (mode & 8) {
        style |= tile_dark;
        mode &= ~8;
    }
    // Rooms give their layers no style of their own: the maps of rain are
    // known by their names and drawn faint.
    if (name == "rain_layer" || name == "inv_rain_layer")
        style |= tile_transparency_1;

    const int first_column = static_cast<int>(left / tw);
    int r = static_cast<int>(top / th);
    for (long long sy = r * (long long)th - top; sy < screen_bottom; sy += th, r = (r + 1) % height) {
        int c = first_column;
        for (long long sx = c * (long long)tw - left; sx < screen_right; sx += tw, c = (c + 1) % width) {
            const MapCell& cell = cells[std::size_t(c) + std::size_t(width) * std::size_t(r)];
            // A cell has four layers, whatever its split says.
            const int split = std::min<int>(cell.split, 4);
            const int begin = mode == 2 ? split : 0;
            const int end = mode == 1 ? split : 4;
            for (int layer = begin; layer < end; ++layer) {
                const unsigned int code = cell.layers[layer];
                if (code == 0)
                    continue;
                const unsigned int n = code - 1;
                if (n < tile_set->tiles.size() && tile_set->tiles[n]) {
                    tile_set->tiles[n]->draw_subpixel_section(static_cast<int>(sx), static_cast<int>(sy),
                                                              frame, style, 0, 0, tw, th, 255);
                } else {
                    // A missing tile draws nothing; the set logs it once.
                    tile_set->get_tile(static_cast<int>(n));
                }
            }
        }
    }
}

void TileMap::draw(int x, int y, int frame, int mode) const
{
    draw_subpixel(pixel_to_subpixel(x), pixel_to_subpixel(y), frame, mode);
}

}
