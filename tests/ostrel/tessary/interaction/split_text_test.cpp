/*
 * Checks split_text against a table of texts and widths paired with the lines expected; each
 * case's name becomes the name of its test.
 */
#include "ostrel/tessary/interaction/split_text.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::split_text;
using lines = std::vector<std::string>;

struct split_case {
    const char* name;
    std::string text;
    int width;
    lines expected;
};

class split_text_cases : public testing::TestWithParam<split_case> {};

TEST_P(split_text_cases, lines)
{
    // split_text returns the lines as a vector of strings, which is compared whole, so an extra or
    // missing line fails the case.
    EXPECT_EQ(split_text(GetParam().text, GetParam().width), GetParam().expected);
}

// Lines break at the last space within the width, and a space run right after a break is skipped.
// A word longer than the width is cut hard: width 4 cuts abcdefghij into abcd, efgh and ij.
INSTANTIATE_TEST_SUITE_P(
    table, split_text_cases,
    testing::Values(
        split_case{"empty_text_is_one_empty_line", "", 5, {""}},
        split_case{"empty_text_at_any_width", "", 1, {""}},
        split_case{"short_text_is_one_line", "abc", 5, {"abc"}},
        split_case{"the_space_after_a_full_line_is_its_break", "abcde fgh", 5, {"abcde", "fgh"}},
        split_case{"ten_letters_are_cut_hard", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        split_case{"the_last_space_within_reach_breaks", "ab  cd", 3, {"ab ", "cd"}},
        split_case{"a_space_run_after_a_break_is_skipped", "ab   cd", 2, {"ab", "cd"}},
        split_case{"newlines_make_lines_and_a_final_one_none", "a\n\nb\n", 5, {"a", "", "b"}},
        split_case{"spaces_before_a_newline_stay", "ab  \ncd", 5, {"ab  ", "cd"}},
        split_case{"spaces_after_a_newline_stay", "ab\n  cd", 5, {"ab", "  cd"}},
        split_case{"a_newline_out_of_reach_waits_for_its_line", "abc def\ng", 4, {"abc", "def", "g"}},
        split_case{"a_leading_space_is_no_break", " abcdef", 4, {" abc", "def"}},
        split_case{"trailing_spaces_end_the_text", "ab   ", 2, {"ab"}},
        // No progress would be made at these widths: each line takes one byte.
        split_case{"zero_width_places_one_byte_per_line", "abc", 0, {"a", "b", "c"}},
        split_case{"negative_width_places_one_byte_per_line", "a b", -3, {"a", "b"}}),
    [](const testing::TestParamInfo<split_case>& info) { return std::string(info.param.name); });

}
