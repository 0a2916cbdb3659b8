/*
 * Tests that set_user_dir stores the folder exactly as given and that get_user_file joins it to a
 * file name with one slash. An empty folder gives the file name alone. The fixture saves the
 * process-wide folder and restores it after the test.
 */
#include "ostrel/tessary/base/user_dir.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ostrel::tessary;

class user_dir_test : public testing::Test {
protected:
    void TearDown() override { set_user_dir(saved); }
    std::string saved = get_user_dir();
};

TEST_F(user_dir_test, files_join_the_folder_with_a_slash)
{
    struct {
        const char* folder;
        const char* file;
        const char* expected;
    } const cases[] = {
        {"/home/ann/.local/share/Ostrel/Lantrix Saga", "config",
         "/home/ann/.local/share/Ostrel/Lantrix Saga/config"},
        {"saves", "log.txt", "saves/log.txt"},
        // An empty folder is the working folder, not the root.
        {"", "log.txt", "log.txt"},
    };
    for (const auto& c : cases) {
        set_user_dir(c.folder);
        // No trailing slash is added or removed.
        EXPECT_EQ(get_user_dir(), c.folder);
        EXPECT_EQ(get_user_file(c.file), c.expected) << c.folder;
    }
}

}
