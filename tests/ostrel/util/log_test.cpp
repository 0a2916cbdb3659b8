/*
 * Checks ostrel::log: each message goes to stderr as the exact line, with no level filter, and to
 * every live logger in the order the loggers were made. A destroyed logger drops out and the
 * others keep their order. Extra arguments are formatted into the text printf-style. Constructing
 * a logger subclass is all the tests do to register it.
 */
#include "ostrel/util/log.hpp"

#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

// One list shared by several loggers, so the order in which they receive a message can be seen.
struct shared_record {
    std::vector<std::string> lines;
};

struct named_logger : logger {
    named_logger(std::string name, shared_record& record) : name(std::move(name)), record(record) {}
    void log(log_level level, const std::string& text) override
    {
        // Records "name:level:text" with the level as its number, for example "A:2:hello" for
        // warning_level.
        record.lines.push_back(name + ":" + std::to_string(level) + ":" + text);
    }
    std::string name;
    shared_record& record;
};

std::string logged_to_stderr(void (*action)())
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

TEST(log, writes_exactly_the_line_to_stderr)
{
    EXPECT_EQ(logged_to_stderr([] { log(error_level, "Invalid utf8"); }), "Invalid utf8\n");
}

TEST(log, warnings_are_not_filtered_from_stderr)
{
    EXPECT_EQ(logged_to_stderr([] { log(debug_level, "quiet"); }), "quiet\n");
}

TEST(log, sinks_receive_in_registration_order)
{
    shared_record record;
    named_logger a("A", record);
    named_logger b("B", record);
    logged_to_stderr([] { log(warning_level, "hello"); });
    EXPECT_EQ(record.lines, (std::vector<std::string>{"A:2:hello", "B:2:hello"}));
}

TEST(log, destroyed_sink_receives_nothing_and_others_keep_order)
{
    shared_record record;
    named_logger a("A", record);
    auto b = std::make_unique<named_logger>("B", record);
    named_logger c("C", record);
    b.reset();
    logged_to_stderr([] { log(error_level, "x"); });
    // B was destroyed before the call, so only A and C appear, still in their order; error_level
    // is 3.
    EXPECT_EQ(record.lines, (std::vector<std::string>{"A:3:x", "C:3:x"}));
}

TEST(log, formats_one_argument)
{
    EXPECT_EQ(logged_to_stderr([] {
        // The std::string argument fills the %s.
        log(error_level, "res_archive: Unable to open file '%s'", std::string("data.res"));
    }), "res_archive: Unable to open file 'data.res'\n");
}

}
