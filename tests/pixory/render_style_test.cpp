/*
 * Checks render_style's defaults, setting colour transforms together or singly, exact rational
 * scale and the assertions on a bad transform index or a scale that is not positive.
 */
#include "pixory/render_style.hpp"

#include <gtest/gtest.h>

namespace {

using pixory::color_transform;
using pixory::render_style;

TEST(render_style, defaults_draw_unchanged)
{
    const render_style s;
    EXPECT_EQ(s.alpha, 255);
    EXPECT_EQ(s.render_mode, pixory::mode_normal);
    EXPECT_EQ(s.get_color_transform(0), color_transform());
    EXPECT_EQ(s.get_color_transform(1), color_transform());
    EXPECT_EQ(s.transpose, 0);
    EXPECT_EQ(s.flip_h, 0);
    EXPECT_EQ(s.flip_v, 0);
    EXPECT_EQ(s.get_scale(), 1);
}

TEST(render_style, transforms_are_set_together_or_one_by_one)
{
    const color_transform grey(0, 0xFFFFFF, 0);
    const color_transform tint(0x808080, 0, 0);
    render_style s;
    s.set_color_transform(grey);
    EXPECT_EQ(s.get_color_transform(0), grey);
    EXPECT_EQ(s.get_color_transform(1), grey);
    s.set_color_transform(1, tint);
    EXPECT_EQ(s.get_color_transform(0), grey);
    EXPECT_EQ(s.get_color_transform(1), tint);
    // get_color_transform returns a writable reference, so assigning through it changes the style.
    s.get_color_transform(0) = tint;
    EXPECT_EQ(s.get_color_transform(0), tint);
}

TEST(render_style, scale_is_exact)
{
    render_style s;
    s.set_scale(boost::rational<int>(2, 3));
    // boost::rational normalises, so 4/6 compares equal to the 2/3 that was set.
    EXPECT_EQ(s.get_scale(), boost::rational<int>(4, 6));
}

TEST(render_style_death, transform_index_and_scale_are_checked)
{
    render_style s;
    // Only indices 0 and 1 are accepted; the patterns match the asserted expressions.
    EXPECT_DEATH(s.set_color_transform(2, color_transform()), "`n == 0 \\|\\| n == 1'");
    EXPECT_DEATH(s.get_color_transform(-1), "`n == 0 \\|\\| n == 1'");
    // Zero and negative scales both fail the strict s > 0 check.
    EXPECT_DEATH(s.set_scale(0), "`s > 0'");
    EXPECT_DEATH(s.set_scale(boost::rational<int>(-1, 2)), "`s > 0'");
}

}
