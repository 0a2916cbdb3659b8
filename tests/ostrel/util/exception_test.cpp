/*
 * Checks the exception classes: which handlers catch each class, which values each constructor
 * attaches as boost error info, what what() returns, and the texts built from these. to_string
 * gives the full diagnostic with tag names and throw location, context_line gives a single line
 * fit for a player, and log sends the to_string text to the logger at error level. The last tests
 * check that bin_istream::fail throws a parse_error carrying the stream position and the message.
 */
#include "ostrel/util/exception.hpp"

#include <sstream>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include "ostrel/util/bin_istream.hpp"
#include "ostrel/util/log.hpp"

namespace {

using namespace ostrel;

template <typename Info, typename E>
bool has_info(const E& e)
{
    // get_error_info returns a null pointer when the exception carries no value with that tag.
    return boost::get_error_info<Info>(e) != nullptr;
}

TEST(exception, file_not_found_what_omits_the_name)
{
    file_not_found e("maps/a.tessary_map");
    // The name travels only as file_name_info, never inside what().
    EXPECT_STREQ(e.what(), "file not found");
    ASSERT_TRUE(has_info<file_name_info>(e));
    EXPECT_EQ(*boost::get_error_info<file_name_info>(e), "maps/a.tessary_map");
}

TEST(exception, data_and_parse_errors_keep_the_standard_what)
{
    EXPECT_STREQ(data_error().what(), std::exception().what());
    EXPECT_STREQ(parse_error().what(), std::exception().what());
}

TEST(exception, parse_error_carries_either_position_or_line_and_column)
{
    // There are two overloads: file, line, column and description, or file, byte position and
    // description. Each attaches only its own kind of position.
    parse_error by_line("f", 3, 7, "bad");
    EXPECT_EQ(*boost::get_error_info<line_info>(by_line), 3);
    EXPECT_EQ(*boost::get_error_info<column_info>(by_line), 7);
    EXPECT_FALSE(has_info<stream_pos_info>(by_line));

    parse_error by_pos("f", 42, "bad");
    EXPECT_EQ(*boost::get_error_info<stream_pos_info>(by_pos), 42);
    EXPECT_EQ(*boost::get_error_info<error_description_info>(by_pos), "bad");
    EXPECT_FALSE(has_info<line_info>(by_pos));
    EXPECT_FALSE(has_info<column_info>(by_pos));
}

// Which handler catches which exception: each row throws one class and lists
// whether a handler for each base catches it.
struct catch_case {
    const char* name;
    void (*thrower)();
    // Expected results for handlers of error, data_error, parse_error and file_not_found. All
    // three classes are always caught as std::exception, boost::exception and ostrel::exception.
    bool as_error, as_data_error, as_parse_error, as_file_not_found;
};

template <typename Handler>
bool caught_by(void (*thrower)())
{
    // The catch-all handler swallows any other exception, so a miss reads as false rather than
    // ending the test.
    try {
        thrower();
    } catch (const Handler&) {
        return true;
    } catch (...) {
    }
    return false;
}

const catch_case catch_cases[] = {
    {"file_not_found", [] { BOOST_THROW_EXCEPTION(file_not_found("x")); }, true, false, false, true},
    {"data_error", [] { BOOST_THROW_EXCEPTION(data_error()); }, true, true, false, false},
    {"parse_error", [] { BOOST_THROW_EXCEPTION(parse_error()); }, true, true, true, false},
};

TEST(exception, catch_matrix)
{
    for (const catch_case& c : catch_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(caught_by<std::exception>(c.thrower));
        EXPECT_TRUE(caught_by<boost::exception>(c.thrower));
        EXPECT_TRUE(caught_by<ostrel::exception>(c.thrower));
        EXPECT_EQ(caught_by<error>(c.thrower), c.as_error);
        EXPECT_EQ(caught_by<data_error>(c.thrower), c.as_data_error);
        EXPECT_EQ(caught_by<parse_error>(c.thrower), c.as_parse_error);
        EXPECT_EQ(caught_by<file_not_found>(c.thrower), c.as_file_not_found);
    }
}

TEST(exception, to_string_names_the_attached_values_and_what)
{
    try {
        BOOST_THROW_EXCEPTION(file_not_found("sounds/door.ogg"));
    } catch (const error& e) {
        std::string text = e.to_string();
        EXPECT_NE(text.find("sounds/door.ogg"), std::string::npos);
        EXPECT_NE(text.find("file_name_info_tag"), std::string::npos);
        EXPECT_NE(text.find("file not found"), std::string::npos);
        // BOOST_THROW_EXCEPTION records the throwing source file, and to_string includes it.
        EXPECT_NE(text.find("exception_test"), std::string::npos) << "throw location";
    }
}

TEST(exception, context_line_reads_as_a_player_reads_it)
{
    // Each case gives the exact line expected. A file name alone is followed by ': ' and what().
    // Line and column, or byte position, join the name with commas before the description. A
    // newline inside the description becomes a space. With nothing attached, the line is the
    // standard what().
    const struct {
        const char* what;
        void (*thrower)();
        std::string line;
    } cases[] = {
        {"a missing file", [] { BOOST_THROW_EXCEPTION(file_not_found("cutscenes/intro.txt")); },
         "cutscenes/intro.txt: file not found"},
        {"line and column", [] { BOOST_THROW_EXCEPTION(parse_error("areas/cave.txt", 3, 7, "expected ':'")); },
         "areas/cave.txt, line 3, column 7: expected ':'"},
        {"a byte", [] { BOOST_THROW_EXCEPTION(parse_error("maps/a.tessary_map", 42, "bad header")); },
         "maps/a.tessary_map, byte 42: bad header"},
        {"a description alone", [] { BOOST_THROW_EXCEPTION(data_error() << error_description_info("LZMA error")); },
         "LZMA error"},
        {"nothing attached", [] { BOOST_THROW_EXCEPTION(data_error()); }, std::exception().what()},
        {"a text of two lines", [] { BOOST_THROW_EXCEPTION(data_error() << error_description_info("a\nb")); },
         "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.thrower();
            FAIL() << "nothing thrown";
        } catch (const error& e) {
            const std::string line = e.context_line();
            EXPECT_EQ(line, c.line);
            // Unlike to_string, the line carries no source path and no C++ names.
            EXPECT_EQ(line.find("exception_test"), std::string::npos) << "no source path";
            EXPECT_EQ(line.find("ostrel::"), std::string::npos) << "no C++ names";
        }
    }
}

// Keeps each line and level it is given; the test relies on it receiving e.log()'s output without
// being passed anywhere.
struct recording_logger : logger {
    std::vector<std::pair<log_level, std::string>> lines;
    void log(log_level level, const std::string& text) override { lines.emplace_back(level, text); }
};

TEST(exception, log_writes_the_diagnostic_text_as_an_error)
{
    recording_logger sink;
    // Whatever e.log() writes to stderr is captured and dropped; only the recorded lines are
    // checked.
    testing::internal::CaptureStderr();
    file_not_found e("a.txt");
    e.log();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].first, error_level);
    EXPECT_EQ(sink.lines[0].second, e.to_string());
}

TEST(bin_istream, fail_attaches_position_and_message)
{
    std::istringstream in("abcdef");
    // Four bytes are skipped first, so the position attached is 4.
    in.ignore(4);
    bin_istream reader(in);
    try {
        reader.fail("Bad header");
        FAIL() << "fail returned";
    } catch (const parse_error& e) {
        EXPECT_EQ(*boost::get_error_info<stream_pos_info>(e), 4);
        EXPECT_EQ(*boost::get_error_info<error_description_info>(e), "Bad header");
        EXPECT_FALSE(has_info<file_name_info>(e));
    }
}

TEST(bin_istream, fail_on_a_failed_stream_records_minus_one)
{
    std::istringstream in("ab");
    char buffer[8];
    // Reading eight bytes from a two-byte stream sets failbit; the position attached to the error
    // is then -1.
    in.read(buffer, sizeof buffer);
    ASSERT_TRUE(in.fail());
    try {
        bin_istream(in).fail("Truncated");
    } catch (const parse_error& e) {
        EXPECT_EQ(*boost::get_error_info<stream_pos_info>(e), -1);
    }
}

}
