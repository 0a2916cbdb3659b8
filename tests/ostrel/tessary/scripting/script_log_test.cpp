/*
 * Checks the program-wide script error log. With no sink installed, a message is formatted from a
 * printf-style pattern and written to standard error with a newline added. An installed sink gets
 * each formatted message once, with no newline added, and nothing reaches standard error.
 * Installing null restores standard error. The fixture clears the recorded messages before each
 * test and removes the sink afterwards.
 */
#include "ostrel/tessary/scripting/script_log.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ostrel::tessary::install_script_log;
using ostrel::tessary::log_script_error;

// record keeps no state of its own, so the messages it gets land in this shared vector.
std::vector<std::string> received;

void record(const std::string& message)
{
    received.push_back(message);
}

// The sink is program-wide: each test leaves standard error installed.
class script_log : public testing::Test {
protected:
    void SetUp() override { received.clear(); }
    // Uninstalling here keeps a failed test from leaving record installed for later tests in the
    // same program.
    void TearDown() override { install_script_log(nullptr); }
};

TEST_F(script_log, goes_to_standard_error_while_nothing_is_installed)
{
    testing::internal::CaptureStderr();
    log_script_error("%s: Unmatched bracket", std::string("file \"a\" at line 1, column 2"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "file \"a\" at line 1, column 2: Unmatched bracket\n");
}

TEST_F(script_log, installed_sink_receives_each_message_once_and_alone)
{
    install_script_log(record);
    testing::internal::CaptureStderr();
    log_script_error("Invalid class id: '%s'", std::string("nothing"));
    log_script_error("two\nlines");
    // Captured standard error stays empty while record is installed. The embedded newline of
    // "two\nlines" reaches the sink as one message.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(received, (std::vector<std::string>{"Invalid class id: 'nothing'", "two\nlines"}));
}

TEST_F(script_log, null_sink_puts_standard_error_back)
{
    install_script_log(record);
    install_script_log(nullptr);
    testing::internal::CaptureStderr();
    log_script_error("Unassigned local var: 'x'");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unassigned local var: 'x'\n");
    EXPECT_TRUE(received.empty());
}

}
