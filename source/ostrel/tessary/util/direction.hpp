#ifndef OSTREL_TESSARY_UTIL_DIRECTION_HPP
#define OSTREL_TESSARY_UTIL_DIRECTION_HPP

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

// The eight directions, clockwise from up: 0 up, 2 right, 4 down, 6 left;
// the opposite of a direction is the direction exclusive-or 4.

// The column step of a direction 0 to 7.
inline int dir_to_dx(int dir)
{
    static const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    OSTREL_ASSERT(dir >= 0 && dir < 8);
    return dx[dir];
}

// The row step of a direction 0 to 7.
inline int dir_to_dy(int dir)
{
    static const int dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    OSTREL_ASSERT(dir >= 0 && dir < 8);
    return dy[dir];
}

}

#endif
