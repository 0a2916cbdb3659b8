/*
 * Tests how set_default_user_dir chooses the user folder. XDG_DATA_HOME is used when it is set,
 * non-empty and absolute; otherwise HOME's .local/share; otherwise the working folder. The working
 * folder is also used when the chosen folder cannot be created. Because the user folder is shared
 * by the whole process, the fixture saves it before each test and restores it in TearDown.
 */
#include "ostrel/tessary/base/default_user_dir.hpp"

#include <optional>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/user_dir.hpp"
#include "support/scoped_environment_variable.hpp"
#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

namespace fs = boost::filesystem;
using namespace ostrel::tessary;
using lantrix_test::scoped_environment_variable;

class default_user_dir_test : public testing::Test {
protected:
    void TearDown() override { set_user_dir(saved); }
    // Read when the fixture is built, before the test body changes the folder.
    std::string saved = get_user_dir();
    lantrix_test::temp_folder folder;
};

TEST_F(default_user_dir_test, data_home_then_home_then_working_folder)
{
    const std::string data_home = folder.file("data");
    const std::string home = folder.file("home");
    const std::string working = fs::current_path().string();
    // A plain file where a folder must be created.
    lantrix_test::write_file(folder.file("file"), "");

    // std::nullopt stands for a variable that is not set, as the "neither" case falls back to the
    // working folder.
    const struct {
        const char* what;
        std::optional<std::string> xdg_data_home;
        std::optional<std::string> home;
        std::string user_dir;
    } cases[] = {
        {"data home", data_home, home, data_home + "/Ostrel/Lantrix Saga"},
        {"home without data home", std::nullopt, home, home + "/.local/share/Ostrel/Lantrix Saga"},
        {"empty data home", std::string(), home, home + "/.local/share/Ostrel/Lantrix Saga"},
        {"relative data home", std::string("data"), home, home + "/.local/share/Ostrel/Lantrix Saga"},
        {"neither", std::nullopt, std::nullopt, working},
        {"folder cannot be made", folder.file("file"), home, working},
    };
    for (const auto& c : cases) {
        scoped_environment_variable xdg("XDG_DATA_HOME", c.xdg_data_home);
        scoped_environment_variable home_variable("HOME", c.home);
        // A value no case expects, so a call that left the folder unchanged fails the comparison.
        set_user_dir("before");
        set_default_user_dir();
        EXPECT_EQ(get_user_dir(), c.user_dir) << c.what;
        // The folder must exist after the call. In "folder cannot be made" a plain file sits where
        // data home's folders would go, so the working folder is chosen.
        EXPECT_TRUE(fs::is_directory(get_user_dir())) << c.what;
    }
}

}
