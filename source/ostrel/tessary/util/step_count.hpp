#ifndef OSTREL_TESSARY_UTIL_STEP_COUNT_HPP
#define OSTREL_TESSARY_UTIL_STEP_COUNT_HPP

#include <climits>

namespace ostrel::tessary {

// Counts of game steps that scripts and saved games may set to any value:
// they move by one a step and stop at the ends of the int range rather
// than overflow.

// Takes one step off a count that is not 0; a negative count runs on
// downward. True when this step brought it to 0.
inline bool count_down(int& steps)
{
    if (steps == 0 || steps == INT_MIN)
        return false;
    return --steps == 0;
}

// Adds one step to a count.
inline void count_up(int& steps)
{
    if (steps != INT_MAX)
        ++steps;
}

}

#endif
