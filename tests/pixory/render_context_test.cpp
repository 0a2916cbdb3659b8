/*
 * Checks render_context against a 640 by 480 target that stores the position, source or fill area,
 * style and colour of each draw it receives. The tests cover clipping, how later translations are
 * bent by earlier mirrors, turns and scales, how rotations fold into the style's three orientation
 * flags, the source area cut by a clip, mode, alpha and colour transform handling, truncating
 * scale arithmetic and the clip expressed in local coordinates.
 */
#include "pixory/render_context.hpp"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/render_target.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;
using pixory::color_transform;
using pixory::render_context;
using pixory::render_style;
using namespace lantrix_test;

// A 640 by 480 target that records what it is asked to draw.
class recording_target : public pixory::render_target {
public:
    // x and y stay 0 for rects and colour stays 0 for bitmaps.
    struct call {
        int x, y;
        SDL_Rect area;
        render_style style;
        unsigned int colour;
    };
    std::vector<call> bitmaps;
    std::vector<call> rects;

    void clear_stencil_buffer() override {}
    void render_bitmap(const bitmap&, int x, int y, const SDL_Rect* src,
                       const render_style* style) override
    {
        // Dereferences src and style, so the context is expected to pass both on every bitmap
        // draw.
        bitmaps.push_back({x, y, *src, *style, 0});
    }
    void render_rect(unsigned int colour, const SDL_Rect* r, const render_style* style) override
    {
        rects.push_back({0, 0, *r, *style, colour});
    }
    void update() override {}
    // This fixed size becomes the initial clip of a context built on the target.
    unsigned int get_width() const override { return 640; }
    unsigned int get_height() const override { return 480; }
};

bool same_rect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(render_context, default_context_draws_on_the_null_target)
{
    // A default context has an empty clip; the fill and draw only need to return without crashing.
    render_context c;
    EXPECT_EQ(&c.get_target(), &pixory::null_render_target::instance());
    EXPECT_TRUE(same_rect(c.get_clip_rect(), {0, 0, 0, 0}));
    c.fill(0, pixory::mode_normal);
    c.render_bitmap(bitmap(2, 2), pixory::mode_normal);
}

TEST(render_context, clips_intersect_and_an_empty_clip_draws_nothing)
{
    recording_target t;
    render_context c(t);
    EXPECT_TRUE(same_rect(c.get_clip_rect(), {0, 0, 640, 480}));
    // The arguments are corners: (10, 20) to (30, 40) gives a 20 by 20 rectangle.
    c.clip(10, 20, 30, 40);
    EXPECT_TRUE(same_rect(c.get_clip_rect(), {10, 20, 20, 20}));
    c.fill(0x123456, pixory::mode_add);
    ASSERT_EQ(t.rects.size(), 1u);
    EXPECT_TRUE(same_rect(t.rects[0].area, {10, 20, 20, 20}));
    EXPECT_EQ(t.rects[0].colour, 0x123456u);
    EXPECT_EQ(t.rects[0].style.render_mode, pixory::mode_add);

    // This clip does not meet the current one; the result keeps the new corner with zero size and
    // no later draw reaches the target.
    c.clip(100, 100, 200, 200);
    EXPECT_TRUE(same_rect(c.get_clip_rect(), {100, 100, 0, 0}));
    c.fill(0, pixory::mode_normal);
    c.render_bitmap(bitmap(300, 300), pixory::mode_normal);
    EXPECT_EQ(t.rects.size(), 1u);
    EXPECT_TRUE(t.bitmaps.empty());
}

TEST(render_context, translation_follows_mirrors_and_turns)
{
    recording_target t;
    struct test_case {
        void (*setup)(render_context&);
        int x, y;
    };
    // The second translate(5, 0) is in local coordinates: a mirror sends it to x 95, a quarter
    // turn moves it down to y 105, a half turn to x 95, scale 3 makes it 15 and scale 1/2 makes
    // 2.5, truncated to 2.
    const test_case cases[] = {
        {[](render_context&) {}, 105, 100},
        {[](render_context& c) { c.flip_h(); }, 95, 100},
        {[](render_context& c) { c.flip_v(); }, 105, 100},
        {[](render_context& c) { c.rotate(1); }, 100, 105},
        {[](render_context& c) { c.rotate(2); }, 95, 100},
        {[](render_context& c) { c.rotate(-1); }, 100, 95},
        {[](render_context& c) { c.scale(3); }, 115, 100},
        {[](render_context& c) { c.scale(boost::rational<int>(1, 2)); }, 102, 100},
    };
    for (const test_case& tc : cases) {
        render_context c(t);
        c.translate(100, 100);
        tc.setup(c);
        c.translate(5, 0);
        EXPECT_EQ(c.get_offset_x(), tc.x);
        EXPECT_EQ(c.get_offset_y(), tc.y);
    }
}

// Mirrors render_style's three orientation fields so they can be compared as one value.
struct flags {
    int transpose, flip_h, flip_v;
    bool operator==(const flags& o) const
    {
        return transpose == o.transpose && flip_h == o.flip_h && flip_v == o.flip_v;
    }
};

flags flags_of(const render_context& c)
{
    return {c.get_style().transpose, c.get_style().flip_h, c.get_style().flip_v};
}

flags rotated(std::initializer_list<int> turns)
{
    // A default context is enough, since only the style flags are read.
    render_context c;
    for (int n : turns)
        c.rotate(n);
    return flags_of(c);
}

TEST(render_context, rotations_compose)
{
    EXPECT_TRUE(rotated({1, 1, 1, 1}) == (flags{0, 0, 0}));
    // A half turn is stored as both mirrors, not as a transpose.
    EXPECT_TRUE(rotated({2}) == (flags{0, 1, 1}));
    EXPECT_TRUE(rotated({1, 1}) == rotated({2}));
    EXPECT_TRUE(rotated({1, 1, 1}) == rotated({-1}));
    EXPECT_TRUE(rotated({3}) == rotated({-1}));
    EXPECT_TRUE(rotated({4}) == (flags{0, 0, 0}));
    EXPECT_TRUE(rotated({1}) == (flags{1, 0, 0}));
    EXPECT_TRUE(rotated({-1, 1}) == (flags{0, 0, 0}));
}

TEST(render_context, turned_bitmap_covers_the_columns_left_of_the_origin)
{
    recording_target t;
    render_context c(t);
    c.translate(100, 100);
    c.rotate(1);
    // A quarter turn sends local x down and local y left, so the 16 by 8 bitmap covers columns 92
    // to 99 and rows 100 to 115, and its area is given in the drawn 8 by 16 shape.
    c.render_bitmap(bitmap(16, 8), pixory::mode_add);
    ASSERT_EQ(t.bitmaps.size(), 1u);
    EXPECT_EQ(t.bitmaps[0].x, 92);
    EXPECT_EQ(t.bitmaps[0].y, 100);
    EXPECT_TRUE(same_rect(t.bitmaps[0].area, {0, 0, 8, 16}));
    EXPECT_EQ(t.bitmaps[0].style.render_mode, pixory::mode_add);
    EXPECT_EQ(t.bitmaps[0].style.transpose, 1);
}

TEST(render_context, clip_cuts_the_source_area_in_drawn_orientation)
{
    recording_target t;
    render_context c(t);
    c.translate(100, 100);
    c.rotate(1);
    // Local x runs down the screen, local y to the left: target columns
    // 96 to 99 and rows 102 to 105.
    c.clip(2, 0, 6, 4);
    EXPECT_TRUE(same_rect(c.get_clip_rect(), {96, 102, 4, 4}));
    c.render_bitmap(bitmap(16, 8), pixory::mode_normal);
    ASSERT_EQ(t.bitmaps.size(), 1u);
    EXPECT_EQ(t.bitmaps[0].x, 96);
    EXPECT_EQ(t.bitmaps[0].y, 102);
    // The bitmap spans columns 92 to 99 and rows 100 to 115; clipping to columns 96 to 99 and rows
    // 102 to 105 leaves the drawn area from offset (4, 2), 4 by 4.
    EXPECT_TRUE(same_rect(t.bitmaps[0].area, {4, 2, 4, 4}));
}

TEST(render_context, style_mode_is_replaced_by_the_mode_given)
{
    recording_target t;
    render_context c(t);
    c.render_bitmap(bitmap(1, 1), pixory::mode_stencil);
    c.fill(0, pixory::mode_add_alpha);
    EXPECT_EQ(t.bitmaps[0].style.render_mode, pixory::mode_stencil);
    EXPECT_EQ(t.rects[0].style.render_mode, pixory::mode_add_alpha);
    // The mode is used for that one call only and is not stored in the context's style.
    EXPECT_EQ(c.get_style().render_mode, pixory::mode_normal);
}

TEST(render_context, alpha_multiplies_and_truncates)
{
    render_context c;
    c.apply_alpha(128);
    EXPECT_EQ(c.get_style().alpha, 128);
    c.apply_alpha(128);
    // 128 * 128 / 255 is 64.25, truncated to 64.
    EXPECT_EQ(c.get_style().alpha, 64);
}

TEST(render_context, colour_transforms_apply_before_the_outer_ones)
{
    const color_transform grey(0, 0xFFFFFF, 0);
    const color_transform add(0xFFFFFF, 0, 0x404040);
    render_context c;
    c.transform_colors(grey);
    EXPECT_EQ(c.get_style().get_color_transform(0), grey);
    EXPECT_EQ(c.get_style().get_color_transform(1), grey);
    // Transform 0 becomes the product add * grey, while transform 1, combined with the identity,
    // stays grey.
    c.transform_colors(add, color_transform());
    EXPECT_EQ(c.get_style().get_color_transform(0), add * grey);
    EXPECT_EQ(c.get_style().get_color_transform(1), grey);
}

TEST(render_context, scale_and_unscale_truncate)
{
    render_context c;
    c.scale(2);
    int v = 7;
    c.do_scale(v);
    EXPECT_EQ(v, 14);
    EXPECT_EQ(c.unscale(7), 3);
    // 3.5 and -3.5 both truncate toward zero.
    EXPECT_EQ(c.unscale(-7), -3);
    // Scales multiply: 2 times 1/3 gives 2/3, and 7 * 2/3 = 4.67 truncates to 4.
    c.scale(boost::rational<int>(1, 3));
    v = 7;
    c.do_scale(v);
    EXPECT_EQ(v, 4);
}

TEST(render_context, bounds_give_the_clip_in_local_coordinates)
{
    recording_target t;
    struct test_case {
        void (*setup)(render_context&);
        int left, top, right, bottom;
    };
    const test_case cases[] = {
        {[](render_context&) {}, -90, -80, 10, 20},
        {[](render_context& c) { c.flip_h(); }, -10, -80, 90, 20},
        {[](render_context& c) { c.flip_v(); }, -90, -20, 10, 80},
        {[](render_context& c) { c.rotate(1); }, -80, -10, 20, 90},
        {[](render_context& c) { c.rotate(1); c.flip_h(); }, -20, -10, 80, 90},
        {[](render_context& c) { c.rotate(1); c.flip_v(); }, -80, -90, 20, 10},
        {[](render_context& c) { c.scale(2); }, -45, -40, 5, 10},
    };
    for (const test_case& tc : cases) {
        render_context c(t);
        c.clip(10, 20, 110, 120);
        c.translate(100, 100);
        tc.setup(c);
        EXPECT_EQ(c.get_left_bound(), tc.left);
        EXPECT_EQ(c.get_top_bound(), tc.top);
        EXPECT_EQ(c.get_right_bound(), tc.right);
        EXPECT_EQ(c.get_bottom_bound(), tc.bottom);
    }
}

TEST(render_context_death, scale_must_be_positive)
{
    render_context c;
    // The message pattern matches the text of a failed assertion in the scale code.
    EXPECT_DEATH(c.scale(0), "failed assertion");
}

}
