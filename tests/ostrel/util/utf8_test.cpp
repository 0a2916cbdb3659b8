/*
 * Checks as_utf8 and the wide-string conversions. as_utf8 strips a UTF-8 byte-order mark and
 * converts UTF-16 with either mark. It turns CR LF and lone CR into LF. Invalid UTF-8 comes back
 * with only its line ends changed, and one "Invalid utf8" line is logged however many bad bytes it
 * holds. A table pins single cases. An exhaustive and random comparison against a reference
 * definition checks the validity report and line ends together. Broken UTF-16 throws data errors,
 * and the wide functions throw utf8-cpp exceptions.
 */
#include "ostrel/util/utf8.hpp"

#include <random>

#include <utf8.h>
#include <gtest/gtest.h>

#include "support/error_description.hpp"
#include "support/recording_logger.hpp"

namespace {

using ostrel::as_utf8;

// Builds a string from byte values, so values over 0x7F need no casts.
std::string bytes(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}

// Counts occurrences that don't overlap, restarting after each match.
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
    // How many "Invalid utf8" lines stderr must show for the input.
    int invalid_reports;
};

// A UTF-8 mark is stripped only at the very start. A UTF-16 mark after it stays as bytes and makes
// the text invalid, as does a mark cut short. Invalid input keeps its bytes but still has its line
// ends fixed.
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
        // Counting lines rather than testing for any shows that several bad bytes give a single
        // report.
        EXPECT_EQ(count_lines(logged, "Invalid utf8\n"), c.invalid_reports);
    }
}

// The rule by its definition: utf8-cpp's validate_next from the start, with
// the two noncharacters refused, and every CR handled on its own.
bool reference_valid(const std::string& text)
{
    // validate_next advances the iterator past each sequence it accepts, so the loop ends at the
    // end of the text or at the first invalid sequence.
    auto it = text.begin();
    while (it != text.end()) {
        std::uint32_t code_point = 0;
        if (utf8::internal::validate_next(it, text.end(), code_point) != utf8::internal::UTF8_OK
            || code_point == 0xFFFE || code_point == 0xFFFF)
            return false;
    }
    return true;
}

// A CR followed by LF is dropped and any other CR becomes LF. For example, "\r\r\n" gives "\n" for
// the first CR, drops the second and keeps the LF, so "\n\n".
std::string reference_line_ends(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            result += '\n';
    return result;
}

// Every string of up to three bytes from a set that holds each kind of byte
// (ASCII, CR, LF, the edges of every continuation range, every kind of lead
// byte, bytes that never occur), and random longer strings of them: the
// text and the "Invalid utf8" report agree with the rule's definition.
TEST(as_utf8, validity_and_line_ends_agree_with_the_definition)
{
    // 29 kinds, so lengths 1 to 3 give 29 + 841 + 24389 strings, plus the empty one.
    const unsigned char kinds[] = {0x00, '\r', '\n', 'a', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBD, 0xBE, 0xBF, 0xC0,
                                   0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::vector<std::string> inputs{""};
    // Each pass extends only the strings added by the previous pass, those from first up to last,
    // by one byte.
    for (std::size_t first = 0, length = 1; length <= 3; ++length) {
        const std::size_t last = inputs.size();
        for (std::size_t i = first; i < last; ++i)
            for (unsigned char b : kinds)
                inputs.push_back(inputs[i] + char(b));
        first = last;
    }
    // A fixed seed keeps the 30000 random strings, of 0 to 39 bytes each, the same on every run.
    std::mt19937 random(3);
    for (int n = 0; n < 30000; ++n) {
        std::string text;
        for (int length = int(random() % 40); length > 0; --length)
            text += char(kinds[random() % std::size(kinds)]);
        inputs.push_back(text);
    }
    // The recording logger shows whether each single call reported, while captured stderr keeps
    // the many reports off the console.
    lantrix_test::recording_logger sink;
    testing::internal::CaptureStderr();
    for (const std::string& input : inputs) {
        // Not a byte-order mark: those take other paths.
        const std::string text = "x" + input;
        const std::size_t reports = sink.lines.size();
        const std::string result = as_utf8(text);
        const bool reported = sink.lines.size() != reports;
        // A report must happen exactly when the reference calls the text invalid, so reported
        // equal to valid is a failure.
        if (result != reference_line_ends(text) || reported == reference_valid(text)) {
            ADD_FAILURE() << "input bytes " << testing::PrintToString(text);
            // Stops at the first failing input to avoid printing thousands of failures.
            break;
        }
    }
    testing::internal::GetCapturedStderr();
}

// The library's own error, so that the reader of the file reports it with
// the file's name and survives it as it does any other damage.
TEST(as_utf8, utf16_errors_are_data_errors)
{
    // Unpaired surrogates give "Invalid UTF-16", and the noncharacters 0xFFFE and 0xFFFF read in
    // either byte order give "Invalid code point".
    const struct {
        std::string input;
        const char* description;
    } rows[] = {
        {bytes({0xFF, 0xFE, 0x00, 0xD8, 'a', 0}), "Invalid UTF-16"},
        {bytes({0xFE, 0xFF, 0xDC, 0x00}), "Invalid UTF-16"},
        {bytes({0xFE, 0xFF, 0xFF, 0xFE}), "Invalid code point"},
        {bytes({0xFF, 0xFE, 0xFF, 0xFF}), "Invalid code point"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(lantrix_test::data_error_of([&] { as_utf8(row.input); }), row.description)
            << testing::PrintToString(row.input);
}

TEST(utf8_wide, round_trip)
{
    std::wstring wide = {L'a', wchar_t(0xE9), wchar_t(0x20AC), wchar_t(0x1F600)};
    // The wide overload encodes each wchar_t as one code point. 0x1F600 becomes the four bytes at
    // the end.
    std::string narrow = as_utf8(wide);
    EXPECT_EQ(narrow, bytes({'a', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(ostrel::utf8_to_wstring(narrow), wide);
}

TEST(utf8_wide, invalid_input_raises)
{
    // A lone surrogate can't be encoded, and the wide conversion refuses the noncharacter 0xFFFF.
    // A cut-off lead byte fails somewhere in the utf8::exception family, and a stray continuation
    // byte is invalid_utf8.
    EXPECT_THROW(as_utf8(std::wstring(1, wchar_t(0xD800))), utf8::invalid_code_point);
    EXPECT_THROW(ostrel::utf8_to_wstring(bytes({0xEF, 0xBF, 0xBF})), utf8::invalid_code_point);
    EXPECT_THROW(ostrel::utf8_to_wstring(bytes({0xC3})), utf8::exception);
    EXPECT_THROW(ostrel::utf8_to_wstring(bytes({0x80})), utf8::invalid_utf8);
}

}
