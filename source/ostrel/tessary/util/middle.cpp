/*
 * Returns l when v is below it, h when above, else v: middle(0, 9, 5) gives 5.
 */
#include "ostrel/tessary/util/middle.hpp"

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

int middle(int l, int v, int h)
{
    OSTREL_ASSERT(l <= h);
    if (l > v)
        return l;
    if (h < v)
        return h;
    return v;
}

}
