/*
 * Tests the ways a bitmap changes size. scale_up takes factors 1 to 4 and rounds edges by
 * comparing neighbours, and factor 4 gives the same pixels as two passes of factor 2.
 * scale_up_fast repeats pixels, scale_down averages each byte of whole blocks, and scale and
 * scale_fast take a rational factor by enlarging and then reducing. as_scaled returns the image
 * itself for a factor of one and otherwise keeps one scaled copy, whose flags are worked out again
 * from its own pixels. Tests that build cached copies call flush_all when they finish.
 */
#include <vector>

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;
using namespace lantrix_test;

// Takes the bitmap by value and scales only that copy, so a caller can compare against the
// unscaled source, as the as_scaled tests do.
bitmap scaled_up(bitmap b, int s)
{
    b.scale_up(s);
    return b;
}

TEST(scalers, single_pixel_enlarges_to_a_uniform_block)
{
    const bitmap one = from_rows({{0x80123456}});
    // Factors 1 to 4 are the whole range scale_up accepts. A single pixel has only itself as
    // neighbour, so no edge rule can change any part of its block.
    for (int s = 1; s <= 4; ++s) {
        const bitmap b = scaled_up(one, s);
        EXPECT_EQ(rows_of(b), filled(unsigned(s), unsigned(s), 0x80123456))
            << s;
    }
}

TEST(scalers, scale2x_checkerboard)
{
    const unsigned int X = 0x00FFFFFF, O = 0xFF000000;
    const bitmap b = scaled_up(from_rows({{X, O}, {O, X}}), 2);
    // Neighbours outside the image repeat the edge, so every block keeps a
    // corner of the other colour towards the diagonal it shares.
    const image expected = {
        {X, X, O, O},
        {X, O, X, O},
        {O, X, O, X},
        {O, O, X, X},
    };
    EXPECT_EQ(rows_of(b), expected);
}

TEST(scalers, scale2x_leaves_blocks_whole_where_edges_do_not_meet)
{
    // A vertical line: B == H for every pixel, so nothing is rounded.
    const bitmap b = scaled_up(from_rows({{1, 2, 1}, {1, 2, 1}}), 2);
    const image expected = {
        {1, 1, 2, 2, 1, 1}, {1, 1, 2, 2, 1, 1}, {1, 1, 2, 2, 1, 1}, {1, 1, 2, 2, 1, 1},
    };
    EXPECT_EQ(rows_of(b), expected);
}

TEST(scalers, scale3x_blocks_of_the_centre_pixel)
{
    // centre_block is the 3 by 3 block that the centre pixel E of the 3 by 3 source becomes.
    struct test_case {
        image source;
        image centre_block;
    };
    const test_case cases[] = {
        // B == F with C == E: the top-right corner stays E while the top
        // edge still takes B.
        {{{5, 2, 1}, {4, 1, 2}, {6, 3, 7}}, {{1, 2, 1}, {1, 1, 2}, {1, 1, 1}}},
        // D == B and H == F with the other corners equal to E: only the two
        // corners change.
        {{{1, 2, 1}, {2, 1, 3}, {1, 3, 1}}, {{2, 1, 1}, {1, 1, 1}, {1, 1, 3}}},
        // B == H: the block stays whole.
        {{{1, 2, 3}, {4, 5, 6}, {7, 2, 9}}, {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}},
        // Every edge rule fires around a plus-shaped neighbourhood.
        {{{1, 2, 1}, {2, 3, 4}, {1, 4, 1}}, {{2, 2, 3}, {2, 3, 4}, {3, 4, 4}}},
    };
    for (const test_case& c : cases) {
        const bitmap b = scaled_up(from_rows(c.source), 3);
        // A 3 by 3 source scaled by 3 is 9 wide, and the block at offset 3, 3 of size 3 by 3 is
        // the one made from the centre pixel.
        ASSERT_EQ(b.get_width(), 9u);
        EXPECT_EQ(rows_of(b, 3, 3, 3, 3), c.centre_block);
    }
}

TEST(scalers, scale4x_is_two_scale2x_passes)
{
    bitmap source(10, 10);
    for (unsigned int y = 0; y < 10; ++y)
        for (unsigned int x = 0; x < 10; ++x)
            source[y][x] = (x * x + 3 * y) % 4;
    const bitmap four = scaled_up(source, 4);
    EXPECT_EQ(four.get_width(), 40u);
    EXPECT_EQ(four.get_height(), 40u);
    // 10 by 10 enlarged by 4 is 40 by 40, and every pixel must equal the result of applying
    // scale_up(2) twice.
    EXPECT_EQ(rows_of(four), rows_of(scaled_up(scaled_up(source, 2), 2)));
}

TEST(scalers, nearest_neighbour_repeats_pixels)
{
    bitmap b = from_rows({{1, 2}});
    // Nearest neighbour applies no edge rules: each pixel becomes a plain 3 by 3 block.
    b.scale_up_fast(3);
    EXPECT_EQ(rows_of(b), (image{{1, 1, 1, 2, 2, 2}, {1, 1, 1, 2, 2, 2}, {1, 1, 1, 2, 2, 2}}));
}

TEST(scalers, reduction_drops_partial_blocks)
{
    bitmap b(10, 7);
    for (unsigned int y = 0; y < 7; ++y) {
        b[y][9] = 0x00FFFFFF;
        if (y == 6)
            for (unsigned int x = 0; x < 10; ++x)
                b[y][x] = 0x00FFFFFF;
    }
    // A 10 by 7 image reduced by 3 becomes 3 by 2, since 10 / 3 = 3 and 7 / 3 = 2. The white
    // column 9 and row 6 lie only in the partial blocks that are dropped, so every remaining block
    // averages to black.
    b.scale_down(3);
    EXPECT_EQ(rows_of(b), (image{{0, 0, 0}, {0, 0, 0}}));
}

TEST(scalers, reduction_averages_each_byte)
{
    bitmap b = from_rows({{0x00FF0000, 0xFF000000}, {0xFF000000, 0x00FF0000}});
    EXPECT_FALSE(b.has_alpha_channel());
    // Each byte is averaged over the 2 by 2 block: the top bytes 0, 0xFF, 0xFF, 0 give 510 / 4 =
    // 127 = 0x7F, and the red bytes give 0x7F in the same way. Before the reduction the top bytes
    // were only 0 and 0xFF, so there was no alpha channel.
    b.scale_down(2);
    // Half transparent, half-bright premultiplied red.
    EXPECT_EQ(rows_of(b), (image{{0x7F7F0000}}));
    EXPECT_TRUE(b.has_alpha_channel());
}

TEST(scalers, rational_scale_enlarges_then_reduces)
{
    bitmap b = from_rows({{0, 0x00FFFFFF}, {0, 0x00FFFFFF}});
    // For 3/2 the 2 by 2 image is enlarged by 3 to 6 by 6 and then reduced by 2 to 3 by 3.
    b.scale(boost::rational<int>(3, 2));
    EXPECT_EQ(b.get_width(), 3u);
    EXPECT_EQ(b.get_height(), 3u);
    bitmap f = from_rows({{0, 0x00FFFFFF}});
    // Scaling by 1/2 leaves the 2 by 1 image as it is, then halves it to 1 by 0, because the
    // single row is a partial block and is dropped; the result has no rows but is still 1 wide.
    f.scale_fast(boost::rational<int>(1, 2));
    EXPECT_EQ(rows_of(f), (image{}));
    EXPECT_EQ(f.get_width(), 1u);
}

TEST(scalers, scaling_a_copy_leaves_the_original)
{
    const bitmap original = from_rows({{1, 2}});
    // The copy shares the pixels, so scaling it must leave the original at its old width.
    bitmap copy = original;
    copy.scale_up(2);
    EXPECT_EQ(original.get_width(), 2u);
    EXPECT_EQ(copy.get_width(), 4u);
}

TEST(as_scaled, one_is_the_image_itself)
{
    const bitmap b(2, 2);
    // A factor of 1, or 3/3 after reduction, returns a reference to the image itself and makes no
    // copy.
    EXPECT_EQ(&b.as_scaled(1), &b);
    EXPECT_EQ(&b.as_scaled(boost::rational<int>(3, 3)), &b);
}

TEST(as_scaled, copy_is_made_once_and_kept)
{
    const bitmap b = from_rows({{1, 2}, {3, 4}});
    const bitmap& first = b.as_scaled(2);
    // 4/2 reduces to 2, so it finds the copy kept from the first call. That copy matches
    // scale_up(2), and the source is left unchanged.
    const bitmap& second = b.as_scaled(boost::rational<int>(4, 2));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.get_width(), 4u);
    EXPECT_EQ(first.get_height(), 4u);
    EXPECT_EQ(rows_of(first), rows_of(scaled_up(b, 2)));
    EXPECT_EQ(rows_of(b), (image{{1, 2}, {3, 4}}));
    bitmap::flush_all();
}

TEST(as_scaled, reduced_copy_rescans_its_flags)
{
    const bitmap b = from_rows({{0, 0xFF000000}, {0, 0xFF000000}});
    EXPECT_FALSE(b.has_alpha_channel());
    // Halving averages a black and a transparent column to the top byte 0x7F, so the copy has an
    // alpha channel although its source has none.
    EXPECT_TRUE(b.as_scaled(boost::rational<int>(1, 2)).has_alpha_channel());
    bitmap::flush_all();
}

TEST(scalers_death, factors_out_of_range_fail)
{
    bitmap b(1, 1);
    // Each entry point asserts a positive factor, and scale_up also asserts a factor from 1 to 4,
    // so 5 fails.
    EXPECT_DEATH(b.scale_up(0), "`s > 0'");
    EXPECT_DEATH(b.scale_down(-1), "`s > 0'");
    EXPECT_DEATH(b.scale(0), "`s > 0'");
    EXPECT_DEATH(b.as_scaled(-2), "`s > 0'");
    EXPECT_DEATH(b.scale_up(5), "`scale >= 1 && scale <= 4'");
}

}
