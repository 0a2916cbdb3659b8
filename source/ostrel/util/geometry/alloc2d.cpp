#include "ostrel/util/geometry/alloc2d.hpp"

#include "ostrel/util/assert.hpp"

namespace ostrel {

namespace {

vector<int, 2> get_dimensions(const box<int, 2>& b)
{
    return b.max_corner - b.min_corner;
}

// True when match0 suits the desired size at least as well as match1: more
// sides of exactly the desired extent first, then the smaller area. Equal
// ranks answer true, so of equally good boxes the last one examined wins.
bool compare_matches(vector<int, 2> match0, vector<int, 2> match1, vector<int, 2> desired)
{
    OSTREL_ASSERT(match0[0] >= desired[0] && match1[0] >= desired[0]
                  && match0[1] >= desired[1] && match1[1] >= desired[1]
                  && desired[0] > 0 && desired[1] > 0);
    const int exact0 = (match0[0] == desired[0]) + (match0[1] == desired[1]);
    const int exact1 = (match1[0] == desired[0]) + (match1[1] == desired[1]);
    if (exact0 != exact1)
        return exact0 > exact1;
    return match0[0] * match0[1] <= match1[0] * match1[1];
}

bool compare_matches(const box<int, 2>& match0, const box<int, 2>& match1, vector<int, 2> desired)
{
    return compare_matches(get_dimensions(match0), get_dimensions(match1), desired);
}

}

alloc2d::alloc2d(vector<int, 2> dim)
{
    OSTREL_ASSERT(dim[0] > 0 && dim[1] > 0);
    total_area = dim[0] * dim[1];
    free_area = total_area;
    free_boxes.push_back(box_from_dimensions(dim));
}

box<int, 2> alloc2d::alloc(vector<int, 2> dim)
{
    OSTREL_ASSERT(dim[0] > 0 && dim[1] > 0);
    auto best = free_boxes.end();
    for (auto candidate = free_boxes.begin(); candidate != free_boxes.end(); ++candidate) {
        const vector<int, 2> size = get_dimensions(*candidate);
        if (size[0] < dim[0] || size[1] < dim[1])
            continue;
        if (best == free_boxes.end() || compare_matches(*candidate, *best, dim))
            best = candidate;
    }
    if (best == free_boxes.end())
        return box<int, 2>();

    box<int, 2> b = *best;
    free_boxes.erase(best);
    // A guillotine cut: first the strip to the right over the whole height,
    // then the strip below over the remaining width.
    if (b.max_corner[0] - b.min_corner[0] > dim[0]) {
        free_boxes.push_back(box<int, 2>(vec(b.min_corner[0] + dim[0], b.min_corner[1]), b.max_corner));
        b.max_corner[0] = b.min_corner[0] + dim[0];
    }
    if (b.max_corner[1] - b.min_corner[1] > dim[1]) {
        free_boxes.push_back(box<int, 2>(vec(b.min_corner[0], b.min_corner[1] + dim[1]), b.max_corner));
        b.max_corner[1] = b.min_corner[1] + dim[1];
    }
    free_area -= dim[0] * dim[1];
    return b;
}

void alloc2d::dealloc(const box<int, 2>& b)
{
    const vector<int, 2> size = get_dimensions(b);
    free_area += size[0] * size[1];
    free_boxes.push_back(b);
}

}
