/*
 * Checks log_file, a log sink that writes each message at or above its level to a file and flushes
 * it at once. The constructor takes a std::string, a boost path or a C string, and opens the file
 * afresh, replacing old content. stderr still gets every message. A sink whose file can't be
 * opened drops messages without creating folders. A destroyed sink writes nothing more.
 */
#include "ostrel/util/log_file.hpp"

#include <gtest/gtest.h>

#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel;

// Runs an action with stderr captured and returns what it wrote. The tests also use it just to
// keep log output off the console.
std::string stderr_of(void (*action)())
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST(log_file, keeps_messages_at_or_above_its_level_and_stderr_gets_all)
{
    lantrix_test::temp_folder folder;
    const std::string path = folder.file("library.log");
    // Content from an earlier run, which opening the sink must discard.
    lantrix_test::write_file(path, "an old run\n");
    std::string written;
    {
        // An error_level sink keeps errors only; the warning_level and debug_level sinks below
        // keep more.
        log_file sink(path, error_level);
        // Each constructor opens the file afresh.
        log_file by_path(boost::filesystem::path(folder.file("by_path.log")), warning_level);
        log_file by_chars(folder.file("by_chars.log").c_str(), debug_level);
        // stderr is not filtered by any sink's level: all three messages appear.
        EXPECT_EQ(stderr_of([] {
            ostrel::log(warning_level, "a warning");
            ostrel::log(error_level, "an error");
            ostrel::log(debug_level, "detail");
        }), "a warning\nan error\ndetail\n");
        // Flushed as written, readable while the sink lives.
        written = lantrix_test::read_file(path);
    }
    // Only the error passed the error_level filter, and the old line is gone.
    EXPECT_EQ(written, "an error\n");
    EXPECT_EQ(lantrix_test::read_file(folder.file("by_path.log")), "a warning\nan error\n");
    EXPECT_EQ(lantrix_test::read_file(folder.file("by_chars.log")), "a warning\nan error\ndetail\n");
}

TEST(log_file, sink_without_a_file_drops_messages_and_others_still_get_them)
{
    lantrix_test::temp_folder folder;
    // Sinks registered before and after the failed one, to show that it breaks neither.
    lantrix_test::recorded_log before;
    log_file sink(folder.file("missing/library.log"), debug_level);
    lantrix_test::recorded_log after;
    EXPECT_EQ(stderr_of([] { ostrel::log(error_level, "still here"); }), "still here\n");
    EXPECT_EQ(before.lines, (std::vector<std::string>{"still here"}));
    EXPECT_EQ(after.lines, (std::vector<std::string>{"still here"}));
    // The sink doesn't create the missing folder in order to open its file.
    EXPECT_FALSE(boost::filesystem::exists(folder.file("missing")));
}

TEST(log_file, destroyed_sink_receives_nothing_more)
{
    lantrix_test::temp_folder folder;
    const std::string path = folder.file("library.log");
    {
        log_file sink(path, debug_level);
        stderr_of([] { ostrel::log(error_level, "first"); });
    }
    stderr_of([] { ostrel::log(error_level, "second"); });
    // "second" was logged after the sink's scope ended, so only "first" reached the file.
    EXPECT_EQ(lantrix_test::read_file(path), "first\n");
}

}
