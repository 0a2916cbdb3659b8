#ifndef OSTREL_TESSARY_GAME_ENTITY_CLAMPED_INT_HPP
#define OSTREL_TESSARY_GAME_ENTITY_CLAMPED_INT_HPP

#include <algorithm>
#include <climits>

namespace ostrel::tessary {

// Numbers from data files reach speeds and thresholds: such sums and
// products are made wide and brought back into the int range, so that no
// value of a file can overflow.
inline int clamped_int(long long n)
{
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

}

#endif
