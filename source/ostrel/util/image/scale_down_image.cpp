/*
 * Walks every result pixel and sums the four bytes of its source block in separate 64-bit totals,
 * then divides each total by the area of the block.
 */
#include "ostrel/util/image/scale_down_image.hpp"

#include <algorithm>
#include <cstdint>

#include "ostrel/util/assert.hpp"

namespace ostrel {

multi_array<unsigned int, 2> scale_down_image(const multi_array<unsigned int, 2>& org, int factor)
{
    OSTREL_ASSERT(factor >= 1);
    // This returns a copy before the origin assertion, so factor 1 accepts an image with any
    // bounds.
    if (factor == 1)
        return org;
    OSTREL_ASSERT(org.get_bounds() == box_from_dimensions(org.get_dimensions()));

    const vector<int, 2> source = org.get_dimensions();
    vector<int, 2> result_dimensions;
    vector<int, 2> block;
    // Source (10, 3) with factor 4 gives result (2, 1) and block (4, 3), area 12. Result (1, 0)
    // reads columns 4 to 7 of rows 0 to 2, and columns 8 and 9 are not used.
    for (int axis = 0; axis < 2; ++axis) {
        // A source without pixels on an axis gives none: there would be
        // nothing to average.
        result_dimensions[axis] = source[axis] == 0 ? 0 : std::max(1, source[axis] / factor);
        block[axis] = std::min(factor, source[axis]);
    }
    multi_array<unsigned int, 2> result(box_from_dimensions(result_dimensions));
    const std::uint64_t area = std::uint64_t(block[0]) * std::uint64_t(block[1]);

    for (box<int, 2>::iterator p = result.get_bounds().begin(); p != result.get_bounds().end(); ++p) {
        std::uint64_t sums[4] = {};
        const vector<int, 2> corner = *p * factor;
        for (int qy = 0; qy < block[1]; ++qy)
            for (int qx = 0; qx < block[0]; ++qx) {
                const unsigned int word = org[corner + vec(qx, qy)];
                for (int byte = 0; byte < 4; ++byte)
                    sums[byte] += (word >> (8 * byte)) & 0xFF;
            }
        unsigned int averaged = 0;
        for (int byte = 0; byte < 4; ++byte)
            averaged |= static_cast<unsigned int>(sums[byte] / area) << (8 * byte);
        result[*p] = averaged;
    }
    return result;
}

}
