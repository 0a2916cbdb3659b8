#ifndef OSTREL_TESSARY_UTIL_MIDDLE_HPP
#define OSTREL_TESSARY_UTIL_MIDDLE_HPP

namespace ostrel::tessary {

// v clamped into [l, h]; l <= h.
int middle(int l, int v, int h);

}

#endif
