/*
 * Tests color_transform, a 3 by 4 matrix of ints. Row i gives output channel i, columns 0 to 2
 * weigh the input channels, column 3 is an added offset, and 255 stands for a weight of one. The
 * tests cover the identity default and building from multiply, grey and add colours, where grey
 * takes 30, 60 and 10 percent of its byte. They also cover products that apply the left operand
 * first and divide by 255, compound assignment, mix_colors truncating its weighted entries, and
 * the bounds assertions. rows_of reads all 12 entries so whole matrices can be compared.
 */
#include "pixory/color_transform.hpp"

#include <array>

#include <gtest/gtest.h>

namespace {

using pixory::color_transform;

typedef std::array<int, 4> row;

std::array<row, 3> rows_of(const color_transform& t)
{
    // Copies the matrix into arrays so that EXPECT_EQ can compare all 12 entries at once and print
    // them on failure.
    std::array<row, 3> rows;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            rows[i][j] = t(i, j);
    return rows;
}

TEST(color_transform, default_is_identity_matrix)
{
    // The diagonal is 255, a weight of one, and the offset column is 0.
    const std::array<row, 3> expected = {row{255, 0, 0, 0}, row{0, 255, 0, 0}, row{0, 0, 255, 0}};
    EXPECT_EQ(rows_of(color_transform()), expected);
}

TEST(color_transform, built_from_multiply_grey_and_add_colours)
{
    struct test_case {
        unsigned int mul, grey, add;
        std::array<row, 3> rows;
    };
    // Each row takes 30, 60 and 10 percent of its grey byte, truncated. A grey byte of 63 gives
    // 18, 37, 6 and one of 192 gives 57, 115, 19, while the add bytes 0xC0 and 0x3F land in column
    // 3 as 192 and 63.
    const test_case cases[] = {
        {0xFFFFFF, 0, 0, {row{255, 0, 0, 0}, row{0, 255, 0, 0}, row{0, 0, 255, 0}}},
        // Grey shares truncate one by one: 76 + 153 + 25 is 254, not 255.
        {0, 0xFFFFFF, 0, {row{76, 153, 25, 0}, row{76, 153, 25, 0}, row{76, 153, 25, 0}}},
        {0, 0x3F3FC0, 0xC0C03F,
         {row{18, 37, 6, 192}, row{18, 37, 6, 192}, row{57, 115, 19, 63}}},
        {0x804020, 0, 0x010203, {row{128, 0, 0, 1}, row{0, 64, 0, 2}, row{0, 0, 32, 3}}},
        // 255 + 64 * 30 / 100 = 274 keeps its low 8 bits.
        {0xFF0000, 0x400000, 0, {row{18, 38, 6, 0}, row{0, 0, 0, 0}, row{0, 0, 0, 0}}},
    };
    for (const test_case& c : cases)
        EXPECT_EQ(rows_of(color_transform(c.mul, c.grey, c.add)), c.rows)
            << std::hex << c.mul << " " << c.grey << " " << c.add;
}

TEST(color_transform, identity_built_from_colours_equals_default)
{
    // Equality compares every entry; the blue byte 0xFE puts 254 on the diagonal, so that
    // transform differs from the default.
    EXPECT_EQ(color_transform(0xFFFFFF, 0, 0), color_transform());
    EXPECT_NE(color_transform(0xFFFFFE, 0, 0), color_transform());
}

TEST(color_transform, identity_is_neutral_in_composition)
{
    // Between them the four cases use grey, add and multiply, both alone and mixed.
    const color_transform transforms[] = {
        color_transform(0, 0xFFFFFF, 0), color_transform(0, 0x3F3FC0, 0xC0C03F),
        color_transform(0x804020, 0x102030, 0xFFFFFF), color_transform(0x7F7F7F, 0, 0x010101),
    };
    for (const color_transform& t : transforms) {
        EXPECT_EQ(color_transform() * t, t);
        EXPECT_EQ(t * color_transform(), t);
    }
}

TEST(color_transform, product_applies_left_operand_first)
{
    const color_transform halve(0x808080, 0, 0);
    const color_transform add_64(0xFFFFFF, 0, 0x404040);
    // Halving first, then adding 64: the offset is added after the halving.
    const color_transform halve_then_add = halve * add_64;
    // Adding first, then halving: the offset is halved too.
    const color_transform add_then_halve = add_64 * halve;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(halve_then_add(c, c), 128);
        EXPECT_EQ(halve_then_add(c, 3), 64);
        EXPECT_EQ(add_then_halve(c, c), 128);
        EXPECT_EQ(add_then_halve(c, 3), 32);
    }
}

TEST(color_transform, product_carries_weights_across_channels)
{
    // a moves red into green; b moves green into blue: together red into blue.
    color_transform a;
    // In a the green row takes only red; in b the blue row takes only green.
    a(1, 1) = 0;
    a(1, 0) = 255;
    color_transform b;
    b(2, 2) = 0;
    b(2, 1) = 255;
    const color_transform c = a * b;
    // The product's blue row takes red at full weight, while its green row still takes red from a.
    EXPECT_EQ(c(2, 0), 255);
    EXPECT_EQ(c(2, 1), 0);
    EXPECT_EQ(c(2, 2), 0);
    EXPECT_EQ(c(1, 0), 255);
}

TEST(color_transform, compound_assignment_composes_in_the_same_order)
{
    const color_transform a(0x808080, 0, 0);
    const color_transform b(0xFFFFFF, 0, 0x404040);
    color_transform c = a;
    // *= keeps the same order as *, with the left operand applied first.
    c *= b;
    EXPECT_EQ(c, a * b);
}

TEST(color_transform, mix_weighs_entries_and_truncates)
{
    const color_transform a(0xFFFFFF, 0, 0xFFFFFF);
    const color_transform b(0, 0, 0);
    // The weight is a's share: 1 gives a, and 0 gives b, whose entries are all zero.
    EXPECT_EQ(mix_colors(a, b, 1), a);
    EXPECT_EQ(mix_colors(a, b, 0), b);
    const color_transform half = mix_colors(a, b, boost::rational<int>(1, 2));
    const color_transform third = mix_colors(a, b, boost::rational<int>(2, 6));
    for (int c = 0; c < 3; ++c) {
        // With a half, 255 * 1 / 2 truncates to 127 on the diagonal and in the offset; 2/6 reduces
        // to a third, and 255 / 3 = 85. Entries that are zero in both stay 0.
        EXPECT_EQ(half(c, c), 127);
        EXPECT_EQ(half(c, 3), 127);
        EXPECT_EQ(third(c, c), 85);
        EXPECT_EQ(half((c + 1) % 3, c), 0);
    }
}

TEST(color_transform_death, entry_outside_the_matrix_fails)
{
    color_transform t;
    // Row 3 and column 4 are each one past the 3 by 4 bounds.
    EXPECT_DEATH(t(3, 0), "failed assertion");
    EXPECT_DEATH(t(0, 4), "failed assertion");
}

}
