#ifndef OSTREL_UTIL_GEOMETRY_ALLOC2D_HPP
#define OSTREL_UTIL_GEOMETRY_ALLOC2D_HPP

#include <vector>

#include "ostrel/util/geometry/box.hpp"

namespace ostrel {

// Hands out non-overlapping rectangles of a fixed area: each wanted size
// goes into the free rectangle that fits it best, and the rest of that
// rectangle is cut off as two new free ones. Released rectangles are not
// joined with their neighbours.
class alloc2d {
public:
    explicit alloc2d(vector<int, 2> dim);

    // A box of exactly dim, or the default (empty) box when nothing fits.
    box<int, 2> alloc(vector<int, 2> dim);
    // Takes back a box handed out by alloc; it is not checked.
    void dealloc(const box<int, 2>& b);

    int get_total_area() const { return total_area; }
    int get_free_area() const { return free_area; }
    const std::vector<box<int, 2>>& get_free_boxes() const { return free_boxes; }

private:
    int total_area;
    int free_area;
    std::vector<box<int, 2>> free_boxes;
};

}

#endif
