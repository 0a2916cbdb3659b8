#include "ostrel/util/utf8.hpp"

#include <utf8.h>
#include <gtest/gtest.h>

namespace {

using ostrel::as_utf8;

std::string bytes(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}

int count_lines(const std::string& text, const std::string& line)
{
    int n = 0;
    for (std::string::size_type at = text.find(line); at != std::string::npos;
         at = text.find(line, at + line.size()))
        ++n;
    return n;
}

struct normalisation_case {
    const char* name;
    std::string input;
    std::string expected;
    int invalid_reports;
};

const normalisation_case normalisation_cases[] = {
    {"utf8_mark_removed", bytes({0xEF, 0xBB, 0xBF, 'a'}), "a", 0},
    {"crlf_becomes_lf", "a\r\nb", "a\nb", 0},
    {"lone_cr_becomes_lf", "a\rb", "a\nb", 0},
    {"cr_cr_lf_gives_two_lf", "\r\r\n", "\n\n", 0},
    {"trailing_cr", "a\r", "a\n", 0},
    {"utf16_le_with_mark", bytes({0xFF, 0xFE, 'a', 0, 0x0D, 0, 0x0A, 0}), "a\n", 0},
    {"utf16_be_with_mark", bytes({0xFE, 0xFF, 0, 'a'}), "a", 0},
    {"utf16_mark_alone", bytes({0xFF, 0xFE}), "", 0},
    {"utf16_odd_final_byte_ignored", bytes({0xFF, 0xFE, 'a', 0, 'b'}), "a", 0},
    {"utf16_surrogate_pair", bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), bytes({0xF0, 0x9F, 0x98, 0x80}), 0},
    {"utf8_mark_then_utf16_mark_stays", bytes({0xEF, 0xBB, 0xBF, 0xFF, 0xFE, 'a', 0}), bytes({0xFF, 0xFE, 'a', 0}), 1},
    {"short_mark_is_invalid", bytes({0xEF, 0xBB}), bytes({0xEF, 0xBB}), 1},
    {"three_invalid_bytes_reported_once", bytes({'x', 0x80, 'y', 0xC0, 0xFF}), bytes({'x', 0x80, 'y', 0xC0, 0xFF}), 1},
    {"overlong_form_is_invalid", bytes({0xC0, 0xAF}), bytes({0xC0, 0xAF}), 1},
    {"surrogate_code_point_is_invalid", bytes({0xED, 0xA0, 0x80}), bytes({0xED, 0xA0, 0x80}), 1},
    {"noncharacter_fffe_is_invalid", bytes({0xEF, 0xBF, 0xBE}), bytes({0xEF, 0xBF, 0xBE}), 1},
    {"noncharacter_ffff_is_invalid", bytes({0xEF, 0xBF, 0xBF}), bytes({0xEF, 0xBF, 0xBF}), 1},
    {"beyond_10ffff_is_invalid", bytes({0xF4, 0x90, 0x80, 0x80}), bytes({0xF4, 0x90, 0x80, 0x80}), 1},
    {"valid_multibyte_kept", bytes({0xC3, 0xA9, '\r', 0xE2, 0x82, 0xAC}), bytes({0xC3, 0xA9, '\n', 0xE2, 0x82, 0xAC}), 0},
    {"invalid_bytes_still_get_line_ends_fixed", bytes({0xFF, '\r', '\n'}), bytes({0xFF, '\n'}), 1},
    {"empty", "", "", 0},
};

TEST(as_utf8, normalisation_table)
{
    for (const normalisation_case& c : normalisation_cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        std::string result = as_utf8(c.input);
        std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(count_lines(logged, "Invalid utf8\n"), c.invalid_reports);
    }
}

TEST(as_utf8, utf16_errors_reach_the_caller)
{
    EXPECT_THROW(as_utf8(bytes({0xFF, 0xFE, 0x00, 0xD8, 'a', 0})), utf8::invalid_utf16);
    EXPECT_THROW(as_utf8(bytes({0xFE, 0xFF, 0xFF, 0xFE})), utf8::invalid_code_point);
    EXPECT_THROW(as_utf8(bytes({0xFF, 0xFE, 0xFF, 0xFF})), utf8::invalid_code_point);
}

TEST(utf8_wide, round_trip)
{
    std::wstring wide = {L'a', wchar_t(0xE9), wchar_t(0x20AC), wchar_t(0x1F600)};
    std::string narrow = as_utf8(wide);
    EXPECT_EQ(narrow, bytes({'a', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(ostrel::utf8_to_wstring(narrow), wide);
}

TEST(utf8_wide, invalid_input_raises)
{
    EXPECT_THROW(as_utf8(std::wstring(1, wchar_t(0xD800))), utf8::invalid_code_point);
    EXPECT_THROW(ostrel::utf8_to_wstring(bytes({0xEF, 0xBF, 0xBF})), utf8::invalid_code_point);
    EXPECT_THROW(ostrel::utf8_to_wstring(bytes({0xC3})), utf8::exception);
    EXPECT_THROW(ostrel::utf8_to_wstring(bytes({0x80})), utf8::invalid_utf8);
}

}
