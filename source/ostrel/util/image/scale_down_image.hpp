#ifndef OSTREL_UTIL_IMAGE_SCALE_DOWN_IMAGE_HPP
#define OSTREL_UTIL_IMAGE_SCALE_DOWN_IMAGE_HPP

#include "ostrel/util/multi_array.hpp"

namespace ostrel {

// Reduces an image that starts at the origin by an integer factor: each
// result pixel holds the truncated average, byte by byte, of a factor by
// factor block (cut to the source on a smaller axis). Columns and rows past
// the last whole block are left out; an axis without pixels stays empty.
multi_array<unsigned int, 2> scale_down_image(const multi_array<unsigned int, 2>& org, int factor);

}

#endif
