/*
 * Tests log_error. Each message goes to stderr with a newline added and, once the user folder is
 * set, also to log.txt in it. The first message of a process replaces the old log. Formatted forms
 * fill boost::format directives and throw boost::io errors on a count mismatch. Death tests run in
 * child processes so that each starts with the log not yet opened; the other tests compare stderr
 * captured by logged_to_stderr.
 */
#include "ostrel/tessary/base/log_error.hpp"

#include <fstream>
#include <functional>
#include <sstream>

#include <boost/filesystem/operations.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/scripting/script_log.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using ostrel::tessary::log_error;

// Binary mode keeps line ends as written; a file that cannot be opened gives an empty string.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ends the capture before rethrowing, so that an action that throws does not leave stderr captured
// for the rest of the test program.
std::string logged_to_stderr(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    try {
        action();
    } catch (...) {
        testing::internal::GetCapturedStderr();
        throw;
    }
    return testing::internal::GetCapturedStderr();
}

// The log file is opened once per process, so the behaviour of a run's first
// message is seen in a child process. The folder is relative to the test's
// working folder, so that the re-executed child finds the same one.
TEST(log_error_death, first_message_of_a_run_replaces_the_old_log)
{
    const std::string folder = "log_error_first_message";
    boost::filesystem::remove_all(folder);
    boost::filesystem::create_directories(folder);
    // A line from an earlier run, which the first message of the child must remove.
    std::ofstream(folder + "/log.txt") << "a line of the previous run\n";

    EXPECT_EXIT(
        {
            ostrel::tessary::set_user_dir(folder);
            log_error("In main");
            log_error("");
            log_error("two\nlines");
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::Eq("In main\n\ntwo\nlines\n"));

    // The parent reads what the child wrote: the old line is gone, and the empty message still
    // left an empty line.
    EXPECT_EQ(read_file(folder + "/log.txt"), "In main\n\ntwo\nlines\n");
    boost::filesystem::remove_all(folder);
}

TEST(log_error_death, unwritable_log_still_reaches_stderr)
{
    // log.txt cannot be opened inside a missing folder, yet the message still reaches stderr and
    // the child exits normally.
    EXPECT_EXIT(
        {
            ostrel::tessary::set_user_dir("no such folder/for the log");
            log_error("display settings loaded.");
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::Eq("display settings loaded.\n"));
}

TEST(log_error_death, script_library_messages_reach_the_log_file)
{
    const std::string folder = "log_error_script_messages";
    boost::filesystem::remove_all(folder);
    boost::filesystem::create_directories(folder);

    // log_script_error formats like log_error and writes to the same stderr and log file.
    EXPECT_EXIT(
        {
            ostrel::tessary::set_user_dir(folder);
            ostrel::tessary::log_script_error("%s: Unterminated string", std::string("t.txt"));
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::Eq("t.txt: Unterminated string\n"));

    EXPECT_EQ(read_file(folder + "/log.txt"), "t.txt: Unterminated string\n");
    boost::filesystem::remove_all(folder);
}

struct format_case {
    const char* what;
    std::function<void()> action;
    const char* expected;
};

TEST(log_error, formats_fill_directives_in_order)
{
    // %s prints a char as its letter and an int in decimal, %02x pads to two hex digits, and %%
    // gives one percent sign.
    const format_case cases[] = {
        {"string and int", [] { log_error("%s:%d", std::string("tiles"), 7); }, "tiles:7\n"},
        {"two hex digits", [] { log_error("Unsupported map code: 0x%02x", 5); },
         "Unsupported map code: 0x05\n"},
        {"char as itself", [] { log_error("bad escape %s", 'q'); }, "bad escape q\n"},
        {"c string", [] { log_error("Error backing up savegame file: %s", "No space"); },
         "Error backing up savegame file: No space\n"},
        {"lexer message",
         [] {
             // The explicit template arguments pass the string literal as a std::string.
             log_error<std::string, char, int>("%s: Unrecognized character: %s (0x%02x)",
                                               "file \"a\" at line 1, column 2", '#', 0x23);
         },
         "file \"a\" at line 1, column 2: Unrecognized character: # (0x23)\n"},
        {"four arguments",
         [] { log_error("(%s, %s) does not link back to (%s, %s).", std::string("a"), 1, std::string("b"), 2); },
         "(a, 1) does not link back to (b, 2).\n"},
        {"literal percent", [] { log_error("100%% of %s", std::string("it")); }, "100% of it\n"},
        {"negative int", [] { log_error("Invalid dir: %s", -3); }, "Invalid dir: -3\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logged_to_stderr(c.action), c.expected) << c.what;
}

TEST(log_error, plain_message_is_written_unchanged)
{
    // With no arguments the text is not read as a format, so a lone % stays.
    EXPECT_EQ(logged_to_stderr([] { log_error("100% plain"); }), "100% plain\n");
}

TEST(log_error, mismatched_format_raises_and_logs_nothing)
{
    testing::internal::CaptureStderr();
    // Both calls throw before anything is written, so the captured stderr stays empty.
    EXPECT_THROW(log_error("%s and %s", std::string("one")), boost::io::too_few_args);
    EXPECT_THROW(log_error("%s", std::string("one"), 2), boost::io::too_many_args);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}
