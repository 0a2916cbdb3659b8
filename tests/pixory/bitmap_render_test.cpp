// A bitmap as a render target: software drawing into its pixels.
#include <vector>

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/render_style.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;
using pixory::render_style;
using namespace lantrix_test;

// A null rectangle fills the whole 3 by 2 image with the word as given; its top byte 0x80 is
// neither 0 nor 0xFF, so the image then reports an alpha channel.
TEST(bitmap_render_rect, null_rectangle_fills_everything_with_the_word)
{
    bitmap b(3, 2);
    b.fill_rect(0x80FF0000, nullptr);
    EXPECT_EQ(rows_of(b), filled(3, 2, 0x80FF0000));
    EXPECT_TRUE(b.has_alpha_channel());
}

TEST(bitmap_render_rect, rectangle_overwrites_without_blending)
{
    bitmap b = from_rows({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    // The copy shares the pixels, so it shows whether render_rect unshares the target before it
    // writes.
    const bitmap shared = b;
    const SDL_Rect r = {1, 1, 2, 1};
    render_style half;
    half.alpha = 128;
    // The rectangle {1, 1, 2, 1} covers x 1 and 2 of row 1 only; although the style asks for alpha
    // 128, both pixels become exactly 0xFF000000 with no blending.
    b.render_rect(0xFF000000, &r, &half);
    EXPECT_EQ(rows_of(b), (image{{1, 1, 1}, {1, 0xFF000000, 0xFF000000}, {1, 1, 1}}));
    EXPECT_EQ(rows_of(shared), filled(3, 3, 1));
}

TEST(bitmap_render_bitmap, whole_source_blends_at_the_position)
{
    bitmap target(4, 3);
    const bitmap source = from_rows({{0x00FFFFFF, 0xFF000000}, {0x80400000, 0x00000010}});
    // With a null area and style the whole 2 by 2 source lands at (1, 1). The opaque 0x00FFFFFF
    // replaces the target pixel, and the fully transparent 0xFF000000 leaves it at 0. The half
    // transparent 0x80400000 over opaque black keeps its colour 0x400000 while the result stays
    // opaque, and the opaque 0x10 replaces its pixel.
    target.render_bitmap(source, 1, 1, nullptr, nullptr);
    EXPECT_EQ(rows_of(target), (image{{0, 0, 0, 0}, {0, 0x00FFFFFF, 0, 0}, {0, 0x00400000, 0x10, 0}}));
}

TEST(bitmap_render_bitmap, null_area_of_a_turned_source_is_its_drawn_size)
{
    bitmap target(3, 2);
    const bitmap source = from_rows({{1, 2}, {3, 4}, {5, 6}});
    render_style s;
    s.transpose = 1;
    // The 2 by 3 source is drawn 3 by 2, which fills the target exactly. Each expected row reads
    // one source column from bottom to top: column 0 is 1, 3, 5 and becomes 5, 3, 1.
    target.render_bitmap(source, 0, 0, nullptr, &s);
    EXPECT_EQ(rows_of(target), (image{{5, 3, 1}, {6, 4, 2}}));
}

TEST(bitmap_render_bitmap, style_scale_enlarges_the_source)
{
    bitmap target(4, 2);
    const bitmap source = from_rows({{7}});
    render_style s;
    s.set_scale(2);
    // The 1 by 1 source is drawn as a 2 by 2 block starting at x 1, so columns 0 and 3 stay black.
    target.render_bitmap(source, 1, 0, nullptr, &s);
    EXPECT_EQ(rows_of(target), (image{{0, 7, 7, 0}, {0, 7, 7, 0}}));
    // Drops any caches this scaled drawing may have left, so they do not carry into later tests.
    bitmap::flush_all();
}

TEST(bitmap_render_bitmap, drawing_into_itself_reads_the_old_pixels)
{
    bitmap b = from_rows({{1, 2, 3, 4}});
    const SDL_Rect r = {0, 0, 3, 1};
    // The area covers the old pixels 1, 2, 3 and is written from x 1, which gives 1, 1, 2, 3.
    // Reading pixels that had already been written would instead give 1, 1, 1, 1.
    b.render_bitmap(b, 1, 0, &r, nullptr);
    EXPECT_EQ(rows_of(b), (image{{1, 1, 2, 3}}));
}

TEST(bitmap_render_bitmap, drawing_unshares_and_drops_stale_caches)
{
    bitmap target(2, 1);
    // give_to attaches a counted native form, so the test can see when that form is dropped.
    counted_native::give_to(target);
    const bitmap other = target;
    // Because target is shared with other, drawing gives target its own pixels without the native
    // form, while other keeps both the old pixels and the form.
    target.render_bitmap(from_rows({{9}}), 0, 0, nullptr, nullptr);
    EXPECT_EQ(rows_of(target), (image{{9, 0}}));
    EXPECT_EQ(rows_of(other), (image{{0, 0}}));
    EXPECT_EQ(target.get_native(), nullptr);
    EXPECT_NE(other.get_native(), nullptr);

    bitmap alone(1, 1);
    counted_native::give_to(alone);
    // An image that is not shared loses its native form on drawing too.
    alone.render_bitmap(from_rows({{9}}), 0, 0, nullptr, nullptr);
    EXPECT_EQ(alone.get_native(), nullptr);
    bitmap::flush_all();
    // Once the caches are flushed, no counted native form may remain.
    EXPECT_EQ(counted_native::alive, 0);
}

TEST(bitmap_render_death, areas_outside_the_target_fail)
{
    bitmap target(2, 2);
    const bitmap source(2, 2);
    const SDL_Rect wide = {1, 0, 2, 1};
    // A 2 by 2 source at x 1 reaches x 3 in a target 2 wide, and x -1 starts outside it. The
    // rectangle {1, 0, 2, 1} also reaches x 3, so all three calls assert.
    EXPECT_DEATH(target.render_bitmap(source, 1, 0, nullptr, nullptr), "failed assertion");
    EXPECT_DEATH(target.render_bitmap(source, -1, 0, nullptr, nullptr), "failed assertion");
    EXPECT_DEATH(target.render_rect(0, &wide, nullptr), "failed assertion");
}

}
