#include "ostrel/tessary/game/entity/entity.hpp"

#include <climits>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/movement_checker.hpp"
#include "ostrel/tessary/util/direction.hpp"

namespace ostrel::tessary {

namespace {

// The edges that face against a move in each direction.
const int move_masks[8] = {0xC4, 0x46, 0x52, 0x13, 0x31, 0x29, 0xA8, 0x8C};
// The edges that can lie flush on each side or cut corner.
const int touch_masks[8] = {0x04, 0x40, 0x02, 0x10, 0x01, 0x20, 0x08, 0x80};
// Floors and the rising halves, which hold a mover up.
const int floor_mask = 0x31;

struct area {
    long long left, top, right, bottom;
};

// A corner cut beyond half the box (monster types set it freely) turns some
// areas inside out: such an area holds nothing.
void search(MovementChecker& c, const area& a, int mask)
{
    if (a.right > a.left && a.bottom > a.top)
        c.check_area(a.left, a.top, a.right, a.bottom, mask);
}

// A negative distance goes the opposite way. The distance stays within the
// int range, also for the most negative int.
void normalise(int& dir, long long& n)
{
    if (n < 0) {
        dir ^= 4;
        n = -n;
    }
    if (n > INT_MAX)
        n = INT_MAX;
}

}

int entity::subpixel_check_move_dir(int dir, int n) const
{
    long long distance = n;
    normalise(dir, distance);
    if (distance == 0)
        return 0;
    if (ignores_obstacles())
        return static_cast<int>(distance);
    if (dir < 0 || dir > 7) {
        log_error("Invalid dir: %s", dir);
        return 0;
    }
    MovementChecker c(this, static_cast<int>(distance), MovementChecker::normal_movement, dir);
    const long long l = c.left, t = c.top, r = c.right, b = c.bottom, k = c.corner, d = distance;
    // The part of the plane that the leading sides and cut corners sweep.
    const area swept[8] = {
        {l, t - d, r, t + k},         {l + k, t - d, r + d, b - k}, {r - k, t, r + d, b},
        {l + k, t + k, r + d, b + d}, {l, b - k, r, b + d},         {l - d, t + k, r - k, b + d},
        {l - d, t, l + k, b},         {l - d, t - d, r - k, b - k},
    };
    search(c, swept[dir], move_masks[dir]);
    return c.dist;
}

int entity::subpixel_move_dir(int dir, int n)
{
    long long distance = n;
    normalise(dir, distance);
    if (distance == 0)
        return 0;
    const int d = subpixel_check_move_dir(dir, static_cast<int>(distance));
    if (d == 0)
        return 0;
    // Wrapping arithmetic: a position pushed past the int range by scripts
    // must not be undefined behaviour.
    x = static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(d * dir_to_dx(dir)));
    y = static_cast<int>(static_cast<unsigned>(y) + static_cast<unsigned>(d * dir_to_dy(dir)));
    return d;
}

int entity::subpixel_walk_without_falling(int dir, int n)
{
    long long distance = n;
    normalise(dir, distance);
    if (dir != 2 && dir != 6)
        return 0;
    const int total = static_cast<int>(distance);
    int rest = total;
    // Right, and mirrored for left: a floor falling ahead, a level floor
    // ahead, a floor rising under the leading cut corner; each tested once
    // before its move.
    const bool right = dir == 2;
    if (subpixel_check_move_surface_touch(right ? 5 : 3, right ? 1 : -1)) {
        rest -= subpixel_move_dir(right ? 3 : 5, rest);
        if (rest == 0)
            return total;
    }
    if (subpixel_check_move_surface_touch(4, right ? 1 : -1)) {
        rest -= subpixel_move_dir(dir, rest);
        if (rest == 0)
            return total;
    }
    if (check_surface_touch(right ? 3 : 5))
        rest -= subpixel_move_dir(right ? 1 : 7, rest);
    return total - rest;
}

bool entity::check_surface_touch(int dir) const
{
    if (dir < 0 || dir > 7)
        return false;
    MovementChecker c(this, 1, MovementChecker::surface_touch, dir);
    const long long l = c.left, t = c.top, r = c.right, b = c.bottom, k = c.corner;
    // The one-subpixel band along a side's flat part, or the square of a cut.
    const area strips[8] = {
        {l + k, t - 1, r - k, t},     {r - k, t, r, t + k}, {r, t + k, r + 1, b - k}, {r - k, b - k, r, b},
        {l + k, b, r - k, b + 1},     {l, b - k, l + k, b}, {l - 1, t + k, l, b - k}, {l, t, l + k, t + k},
    };
    search(c, strips[dir], touch_masks[dir]);
    return c.dist == 0;
}

bool entity::subpixel_check_move_surface_touch(int dir, int n) const
{
    if (dir < 0 || dir > 7)
        return false;
    if (n == 0)
        return true;
    MovementChecker c(this, 1, MovementChecker::surface_touch, dir);
    const long long l = c.left, t = c.top, r = c.right, b = c.bottom, k = c.corner;
    const long long a = n < 0 ? -static_cast<long long>(n) : n;
    // Beyond the start of the side or cut corner (walking clockwise round
    // the box) for a positive n, beyond its end for a negative one.
    const area beyond_start[8] = {
        {l + k - a, t - 1, l + k, t},         {r - k - a, t - a, r - k, t}, {r, t + k - a, r + 1, t + k},
        {r, b - k - a, r + a, b - k},         {r - k, b, r - k + a, b + 1}, {l + k, b, l + k + a, b + a},
        {l - 1, b - k, l, b - k + a},         {l - a, t + k, l, t + k + a},
    };
    const area beyond_end[8] = {
        {r - k, t - 1, r - k + a, t},         {r, t + k, r + a, t + k + a}, {r, b - k, r + 1, b - k + a},
        {r - k - a, b, r - k, b + a},         {l + k - a, b, l + k, b + 1}, {l - a, b - k - a, l, b - k},
        {l - 1, t + k - a, l, t + k},         {l + k, t - a, l + k + a, t},
    };
    search(c, n > 0 ? beyond_start[dir] : beyond_end[dir], touch_masks[dir]);
    return c.dist == 0;
}

bool entity::check_can_fall(bool strict) const
{
    MovementChecker c(this, 1, MovementChecker::can_fall, 4);
    search(c, {c.left + c.corner, c.bottom, c.right - c.corner, c.bottom + 1}, floor_mask);
    if (c.dist == 0)
        return false;
    if (!strict)
        return true;
    return subpixel_check_move_dir(4, 1) != 0 || subpixel_check_move_dir(5, 1) != 0
           || subpixel_check_move_dir(3, 1) != 0;
}

}
