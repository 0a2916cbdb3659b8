#include "ostrel/tessary/game/level/layer_placement.hpp"

#include <limits>

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

namespace {

// Positions are worked out wide: a product of a view position and a layer
// size, or of a long play's time and a speed, passes 32 bits (and a speed
// from a damaged file 64). A result beyond 32 bits is reduced modulo the
// layer's size in 1/256 pixel, where the map, which repeats, looks the same.
typedef __int128 wide;

int fitted(wide position, long long size)
{
    if (position >= std::numeric_limits<int>::min() && position <= std::numeric_limits<int>::max())
        return static_cast<int>(position);
    if (size <= 0)
        return 0;
    const wide reduced = position % size;
    return static_cast<int>(reduced < 0 ? reduced + size : reduced);
}

// The view's range over the level (less one screen unless the level wraps)
// spread over the layer's range.
long long parallax(long long view, long long layer_size, long long level_size, long long screen)
{
    return 4 * ((view / 4) * (layer_size - screen) / (level_size - screen));
}

}

layer_placement place_layer(const Level& level, const Level::SecondaryLayer& layer, const game::view& v)
{
    const long long width = pixel_to_subpixel<long long>(layer.map->get_width());
    const long long height = pixel_to_subpixel<long long>(layer.map->get_height());
    wide x = v.x;
    wide y = v.y;
    int mode = 0;
    if (layer.type == Level::SecondaryLayer::normal) {
        const int level_width = level.primary_map->get_width();
        const int level_height = level.primary_map->get_height();
        if (level_width > logical_screen::width)
            x = parallax(v.x, layer.map->get_width(), level_width, level.wrap_h ? 0 : logical_screen::width);
        if (level_height > logical_screen::height)
            y = parallax(v.y, layer.map->get_height(), level_height, level.wrap_v ? 0 : logical_screen::height);
    } else {
        // Time in 1/256 steps, so that drifting is smooth between steps.
        const wide t = 256LL * v.frame + v.fraction;
        const bool follows_view = layer.type == Level::SecondaryLayer::scroll;
        x = (follows_view ? x : 0) - t * layer.speed_x;
        y = (follows_view ? y : 0) - t * layer.speed_y;
        if (layer.type == Level::SecondaryLayer::storm && (v.frame & 0xFF) <= 0xF7)
            mode = 8;
    }
    return {fitted(x, width), fitted(y, height), mode};
}

}
