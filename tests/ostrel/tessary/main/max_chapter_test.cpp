/*
 * Checks max_chapter_from_text: plain decimal digits give their value capped at 8, while
 * negatives, spaces, fractions, hex, words, empty text and a 20-digit number give 0.
 */
#include "ostrel/tessary/main/max_chapter.hpp"

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::max_chapter_from_text;

TEST(max_chapter, whole_numbers_are_clamped_and_anything_else_is_zero)
{
    const struct {
        const char* text;
        int chapter;
    } cases[] = {
        {"3", 3}, {"0", 0}, {"8", 8}, {"12", 8}, {"-2", 0}, {"", 0}, {"seven", 0}, {" 3", 0}, {"3 ", 0},
        {"3.5", 0}, {"0x5", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(max_chapter_from_text(c.text), c.chapter) << '"' << c.text << '"';
}

}
