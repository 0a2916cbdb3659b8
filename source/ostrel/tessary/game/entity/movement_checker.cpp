#include "ostrel/tessary/game/entity/movement_checker.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/util/direction.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The four directions along which octagons and edges are compared.
enum measure { along_x, along_y, along_sum, along_difference };

long long measure_at(measure m, long long x, long long y)
{
    switch (m) {
    case along_x:
        return x;
    case along_y:
        return y;
    case along_sum:
        return x + y;
    default:
        return x - y;
    }
}

// How much one step in dir changes the measure: -2 to 2.
int step_change(measure m, int dir)
{
    return static_cast<int>(measure_at(m, dir_to_dx(dir), dir_to_dy(dir)));
}

// The measure that a move in dir advances most: its axis, or for a diagonal
// move its own diagonal.
measure motion_measure(int dir)
{
    static const measure table[8] = {along_y,          along_difference, along_x, along_sum,
                                     along_y,          along_difference, along_x, along_sum};
    return table[dir];
}

struct extent {
    long long least;
    long long greatest;
};

extent edge_extent(const bound& b, measure m)
{
    const long long first = measure_at(m, b.x, b.y);
    const long long last = first + step_change(m, b.dir) * b.length;
    return {std::min(first, last), std::max(first, last)};
}

// A cell is 32 pixels square, whatever its tile set.
constexpr long long cell = pixel_to_eighth(32);

}

MovementChecker::MovementChecker(const entity* mover, int dist, policy kind, int dir)
    : mover(mover), dist(dist), kind(kind), dir(dir)
{
    left = mover->x - pixel_to_eighth<long long>(mover->get_x_offset());
    top = mover->y - pixel_to_eighth<long long>(mover->get_y_offset());
    right = left + pixel_to_eighth<long long>(mover->get_width());
    bottom = top + pixel_to_eighth<long long>(mover->get_height());
    corner = pixel_to_eighth<long long>(mover->get_corner_cutoff());
}

void MovementChecker::lower_dist(long long d)
{
    if (d >= 0 && d < dist)
        dist = static_cast<int>(d);
}

void MovementChecker::check_area(long long area_left, long long area_top, long long area_right,
                                 long long area_bottom, int bound_flags)
{
    OSTREL_ASSERT(area_right >= area_left && area_bottom >= area_top);
    if (area_right == area_left || area_bottom == area_top)
        return;
    OSTREL_ASSERT(!((bound_flags & TileMap::BOUND_LEFT) && (bound_flags & TileMap::BOUND_RIGHT))
                  && !((bound_flags & TileMap::BOUND_TOP) && (bound_flags & TileMap::BOUND_BOTTOM)));
    const TileMap* map = game::world().level_map;
    OSTREL_ASSERT(map != 0);

    if (!mover->can_leave()) {
        const boost::shared_ptr<Level> level = game::get_level();
        OSTREL_ASSERT(level.get() != 0);
        const long long map_right = pixel_to_eighth<long long>(map->get_width());
        const long long map_bottom = pixel_to_eighth<long long>(map->get_height());
        const long long height = area_bottom - area_top;
        const long long width = area_right - area_left;
        if (!level->wrap_h) {
            if (area_left < 0 && (bound_flags & TileMap::BOUND_RIGHT))
                handle_obstacle({0, area_bottom, 0, height});
            if (area_right > map_right && (bound_flags & TileMap::BOUND_LEFT))
                handle_obstacle({map_right, area_top, 4, height});
        }
        if (!level->wrap_v) {
            if (area_top < 0 && (bound_flags & TileMap::BOUND_BOTTOM))
                handle_obstacle({area_left, 0, 2, width});
            if (area_bottom > map_bottom && (bound_flags & TileMap::BOUND_TOP))
                handle_obstacle({area_right, map_bottom, 6, width});
        }
    }

    // The cells that overlap the area with positive area, within the map.
    const long long first_column = std::max(0LL, area_left / cell);
    const long long last_column = std::min<long long>(map->width - 1, (area_right + cell - 1) / cell - 1);
    const long long first_row = std::max(0LL, area_top / cell);
    const long long last_row = std::min<long long>(map->height - 1, (area_bottom + cell - 1) / cell - 1);
    const bool crawls = mover->is_ceiling_crawler();
    const bool swims = mover->is_restricted_to_underwater();
    for (long long ty = first_row; ty <= last_row; ++ty)
        for (long long tx = first_column; tx <= last_column; ++tx) {
            int bounds = map->get_bounds(static_cast<int>(tx), static_cast<int>(ty));
            const int flags = map->get_flags(static_cast<int>(tx), static_cast<int>(ty));
            if (crawls && (flags & TileMap::FLAG_CEILING))
                bounds |= TileMap::BOUND_BOTTOM;
            // Every dry cell is a solid block to a mover bound to water.
            if (swims && !(flags & TileMap::FLAG_WATER))
                bounds |= TileMap::BOUND_TOP | TileMap::BOUND_LEFT | TileMap::BOUND_BOTTOM | TileMap::BOUND_RIGHT;
            const int m = bounds & bound_flags;
            if (!m)
                continue;
            const long long x0 = tx * cell, y0 = ty * cell, x1 = x0 + cell, y1 = y0 + cell;
            if (m & TileMap::BOUND_LEFT)
                handle_obstacle({x0, y0, 4, cell});
            else if (m & TileMap::BOUND_RIGHT)
                handle_obstacle({x1, y1, 0, cell});
            if (m & TileMap::BOUND_TOP)
                handle_obstacle({x1, y0, 6, cell});
            else if (m & TileMap::BOUND_BOTTOM)
                handle_obstacle({x0, y1, 2, cell});
            if (m & TileMap::BOUND_LOWER_RIGHT)
                handle_obstacle({x1, y0, 5, cell});
            else if (m & TileMap::BOUND_UPPER_LEFT)
                handle_obstacle({x0, y1, 1, cell});
            if (m & TileMap::BOUND_LOWER_LEFT)
                handle_obstacle({x1, y1, 7, cell});
            else if (m & TileMap::BOUND_UPPER_RIGHT)
                handle_obstacle({x0, y0, 3, cell});
        }

    // Walls: the plain boxes of the objects in the area, cut corners aside,
    // when the object or the mover is a wall.
    const auto clamped = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    const int l = clamped(area_left);
    const int t = clamped(area_top);
    const int r = clamped(area_right);
    const int b = clamped(area_bottom);
    for (const ptr<entity>& o : mover->is_wall() ? game::get_subpixel_collidable_objects_in(l, t, r, b)
                                                 : game::get_subpixel_collidable_walls_in(l, t, r, b)) {
        if (o.get() == mover)
            continue;
        const long long o_left = o->x - pixel_to_eighth<long long>(o->get_x_offset());
        const long long o_top = o->y - pixel_to_eighth<long long>(o->get_y_offset());
        const long long o_width = pixel_to_eighth<long long>(o->get_width());
        const long long o_height = pixel_to_eighth<long long>(o->get_height());
        if (bound_flags & TileMap::BOUND_BOTTOM)
            handle_obstacle({o_left, o_top + o_height, 2, o_width});
        else if (bound_flags & TileMap::BOUND_TOP)
            handle_obstacle({o_left + o_width, o_top, 6, o_width});
        if (bound_flags & TileMap::BOUND_LEFT)
            handle_obstacle({o_left, o_top, 4, o_height});
        else if (bound_flags & TileMap::BOUND_RIGHT)
            handle_obstacle({o_left + o_width, o_top + o_height, 0, o_height});
    }
}

void MovementChecker::handle_obstacle(bound b)
{
    switch (kind) {
    case normal_movement:
        narrow_move(b);
        break;
    case surface_touch:
        narrow_touch(b);
        break;
    case can_fall:
        narrow_fall(b);
        break;
    }
}

namespace {

// The mover's octagon along a measure.
extent mover_extent(const MovementChecker& c, measure m)
{
    switch (m) {
    case along_x:
        return {c.left, c.right};
    case along_y:
        return {c.top, c.bottom};
    case along_sum:
        return {c.left + c.top + c.corner, c.right + c.bottom - c.corner};
    default:
        return {c.left - c.bottom + c.corner, c.right - c.top - c.corner};
    }
}

// How far the mover travels along the measure, moving in dir, until its
// leading extent reaches the edge's near extent; negative where they
// already overlap.
long long gap(const MovementChecker& c, const bound& b, measure m, int dir)
{
    const extent e = edge_extent(b, m);
    const extent own = mover_extent(c, m);
    return step_change(m, dir) > 0 ? e.least - own.greatest : own.least - e.greatest;
}

}

void MovementChecker::narrow_move(bound b)
{
    // The part of the edge behind the mover's rear along the motion measure
    // can never be met: whole steps of it are cut off.
    const measure cut = motion_measure(dir);
    const bool increases = step_change(cut, dir) > 0;
    const extent own = mover_extent(*this, cut);
    const extent e = edge_extent(b, cut);
    const long long behind = increases ? own.least - e.least : e.greatest - own.greatest;
    if (behind > 0) {
        const int k = std::abs(step_change(cut, b.dir));
        if (k == 0)
            return;
        const long long steps = std::min(behind / k, b.length);
        const long long first = measure_at(cut, b.x, b.y);
        const bool rear_is_start = increases ? first == e.least : first == e.greatest;
        if (rear_is_start) {
            b.x += steps * dir_to_dx(b.dir);
            b.y += steps * dir_to_dy(b.dir);
        }
        b.length -= steps;
    }
    if (b.length <= 0)
        return;

    // The contact comes when the last of the compared measures closes; the
    // one along which the move slides is not compared.
    long long contact = LLONG_MIN;
    if (dir % 2 == 0) {
        for (measure m : {cut, along_sum, along_difference})
            contact = std::max(contact, gap(*this, b, m, dir));
    } else {
        contact = std::max(gap(*this, b, along_x, dir), gap(*this, b, along_y, dir));
        // Each diagonal step changes its own diagonal by 2.
        contact = std::max(contact, gap(*this, b, cut, dir) / 2);
    }
    lower_dist(contact);
}

void MovementChecker::narrow_touch(const bound& b)
{
    if (b.length <= 0)
        return;
    lower_dist(gap(*this, b, motion_measure(dir), dir));
}

void MovementChecker::narrow_fall(bound b)
{
    // Only the part over the flat bottom holds the mover up.
    const long long from = left + corner;
    const long long to = right - corner;
    const int dx = dir_to_dx(b.dir);
    if (dx == 0) {
        if (b.x < from || b.x > to)
            return;
    } else {
        // Steps k of the edge with from <= b.x + dx * k <= to.
        long long k_low = dx > 0 ? from - b.x : b.x - to;
        long long k_high = dx > 0 ? to - b.x : b.x - from;
        k_low = std::max(k_low, 0LL);
        k_high = std::min(k_high, b.length);
        b.x += k_low * dx;
        b.y += k_low * dir_to_dy(b.dir);
        b.length = k_high - k_low;
    }
    if (b.length <= 0)
        return;
    lower_dist(edge_extent(b, along_y).least - bottom);
}

}
