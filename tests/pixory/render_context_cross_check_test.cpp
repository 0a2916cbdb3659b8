/*
 * Draws the asymmetric image into a 16 by 16 bitmap in each of the eight orientations and compares
 * every pixel with the predicted image, naming the orientation on failure.
 */
#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/orientation_cross_check.hpp"
#include "pixory/render_context.hpp"

namespace {

using namespace lantrix_test;

TEST(render_context_cross_check, drawing_into_a_bitmap_follows_the_point_mapping)
{
    const pixory::bitmap source = from_rows(asymmetric_image());
    for (const orientation& o : all_orientations) {
        // A fresh target each pass keeps earlier orientations from showing through.
        pixory::bitmap target = from_rows(filled(16, 16, 0x00ABCDEF));
        pixory::render_context c(target);
        orient(c, o);
        c.render_bitmap(source, pixory::mode_normal);
        EXPECT_EQ(rows_of(target), predicted(asymmetric_image(), o, 16, 16, 0x00ABCDEF))
            << o.name();
    }
}

}
