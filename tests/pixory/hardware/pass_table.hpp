#ifndef PIXORY_HARDWARE_PASS_TABLE_HPP
#define PIXORY_HARDWARE_PASS_TABLE_HPP

// The pieces of the tables of drawing passes that the hardware renderers'
// tests expect: recorded lines, the style of each case, and the transforms
// the cases draw with.
#include <string>
#include <vector>

#include "pixory/color_transform.hpp"
#include "pixory/render_mode.hpp"

namespace lantrix_test {

typedef std::vector<std::string> lines;

inline lines operator+(lines a, const lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One pass over the whole 2 by 2 bitmap drawn at (5, 6).
inline lines pass(const std::string& blend, const std::string& colour)
{
    return {"blend " + blend, "color " + colour, "quad 0,0-1,1 at 5,6-7,8"};
}

struct pass_case {
    const char* name;
    pixory::render_mode mode;
    unsigned char alpha;
    pixory::color_transform t0, t1;
    int separate_blend;
    lines expected;
};

inline const pixory::color_transform identity;
inline const pixory::color_transform grey(0, 0xFFFFFF, 0);
inline const pixory::color_transform add_colour(0xFFFFFF, 0, 0x102030);
inline const pixory::color_transform half(0x808080, 0, 0);

}

#endif
