#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "program_run.hpp"

namespace {

using namespace lantrix_test;

// The intro, then the title screen until the window is closed.
TEST_F(lantrix_saga_run, normal_run_shows_the_title_and_shuts_down_in_order_when_closed)
{
    EXPECT_EQ(run_until_logged({}, user_folder() + "/log.txt", title_screen_shown.back()), 0) << stderr_text;
    EXPECT_EQ(logged(), normal_start + title_screen_shown + quit_shutdown);
}

// The game named on the command line cannot be read: the log says so, and
// the ordinary start follows.
TEST_F(lantrix_saga_run, saved_game_folder_becomes_the_user_folder)
{
    write_config(folder.file("saves"));
    const std::string log = folder.file("saves/log.txt");
    EXPECT_EQ(run_until_logged({folder.file("saves/Ann.lantrix_saga_savegame")}, log, title_screen_shown.back()), 0) << stderr_text;
    const std::vector<std::string> lines = lines_of(read_file(log));
    ASSERT_EQ(lines.size(), normal_start.size() + 1 + title_screen_shown.size() + quit_shutdown.size())
        << read_file(log);
    EXPECT_EQ(lines[normal_start.size()], "Unable to open savegame file for reading");
    EXPECT_EQ(std::vector<std::string>(lines.end() - quit_shutdown.size(), lines.end()), quit_shutdown);
    EXPECT_FALSE(fs::exists(user_folder() + "/log.txt"));
}

TEST_F(lantrix_saga_run, without_home_the_working_folder_is_the_user_folder)
{
    environment["HOME"] = std::nullopt;
    environment["XDG_DATA_HOME"] = std::nullopt;
    write_config(folder.path().string());
    EXPECT_EQ(run_until_logged({}, folder.file("log.txt"), title_screen_shown.back()), 0) << stderr_text;
    EXPECT_EQ(lines_of(read_file(folder.file("log.txt"))), normal_start + title_screen_shown + quit_shutdown);
}

// A run that ends for an error of a data file before the window opens: the
// what() text of the error, then a line with its context, which names
// `cause`, as a player reads it: no source path, no C++ names.
void expect_data_file_failure(const std::vector<std::string>& lines, const std::string& what,
                              const std::string& cause)
{
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"In main", "Shutting down SDL...", "SDL successfully shut down.", what}));
    EXPECT_NE(lines[4].find(cause), std::string::npos) << lines[4];
    for (const char* developers_text : {".cpp", "ostrel::", "Throw location", "Dynamic exception type"})
        EXPECT_EQ(lines[4].find(developers_text), std::string::npos) << lines[4];
    EXPECT_EQ(lines[5], "Returning from main...");
}

TEST_F(lantrix_saga_run, missing_version_text_ends_the_run_after_sdl_closed)
{
    write_archive("res00", {{"icon.bmp", small_bmp()}});
    EXPECT_EQ(run(), 1);
    expect_data_file_failure(logged(), "file not found", "version.txt: file not found");
}

TEST_F(lantrix_saga_run, missing_archives_are_reported_on_stderr_and_skipped)
{
    fs::remove(game_folder() / "res00");
    EXPECT_EQ(run(), 1);
    expect_data_file_failure(logged(), "file not found", "version.txt");
    const std::string prefix = "res_archive: Unable to open file '" + game_folder().string() + "/";
    for (const char* name : {"res01p", "res01", "res00p", "res00"})
        EXPECT_NE(stderr_text.find(prefix + name + "'\n"), std::string::npos) << name;
}

// The line of the context names the damaged file as well as the damage.
TEST_F(lantrix_saga_run, damaged_data_file_ends_the_run_with_its_description_and_name)
{
    std::string damaged_stream = ostrel::tools::pack_res_archive({{"version.txt", "1.2.3\n"}, {"icon.bmp", small_bmp()}});
    // The size field of the first stream, which now differs from its entry's.
    damaged_stream[5] = 7;
    const std::string lone_surrogate = ostrel::tools::pack_res_archive(
        {{"version.txt", std::string("\xFF\xFE\x00\xD8", 4)}, {"icon.bmp", small_bmp()}});
    const struct {
        std::string archive;
        const char* cause;
    } rows[] = {
        {damaged_stream, "LZMA error: compressed stream contains incorrect size data."},
        {lone_surrogate, "Invalid UTF-16"},
    };
    for (const auto& row : rows) {
        write_file((game_folder() / "res00").string(), row.archive);
        EXPECT_EQ(run(), 1) << row.cause;
        const std::vector<std::string> lines = logged();
        expect_data_file_failure(lines, "std::exception", row.cause);
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_NE(lines[4].find("version.txt"), std::string::npos) << lines[4];
    }
}

// The configuration is read when the input opens, before the window.
TEST_F(lantrix_saga_run, configuration_that_is_a_folder_gives_the_defaults)
{
    fs::remove(user_folder() + "/config");
    fs::create_directory(user_folder() + "/config");
    EXPECT_EQ(run_until_logged({}, user_folder() + "/log.txt", title_screen_shown.back()), 0) << log_text();
    const std::vector<std::string> lines = logged();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "In main");
    EXPECT_EQ(lines[1], "Unable to open config file for reading.");
    EXPECT_EQ(lines.back(), "Returning from main...");
    EXPECT_TRUE(fs::is_directory(user_folder() + "/config"));
}

TEST_F(lantrix_saga_run, display_that_cannot_open_ends_after_display_input_and_sdl_closed)
{
    // A full-screen 640 x 480 window does not fit an X screen of 320 x 200,
    // with any driver or zoom.
    environment["SDL_VIDEODRIVER"] = "x11";
    EXPECT_EQ(run_command({"xvfb-run", "-a", "-s", "-screen 0 320x200x24 -noreset", program()}), 1) << stderr_text;
    const auto lines = logged();
    ASSERT_EQ(lines.size(), 8u) << read_file(user_folder() + "/log.txt");
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"In main", "display settings loaded.", "Shutting down input...",
                                        "Input successfully shut down.", "Shutting down SDL...",
                                        "SDL successfully shut down."}));
    // The display's own error text.
    EXPECT_NE(lines[6], "<Unknown exception>");
    EXPECT_EQ(lines[7], "Returning from main...");
}

TEST_F(lantrix_saga_run, video_driver_that_cannot_start_ends_with_sdl_error)
{
    environment["SDL_VIDEODRIVER"] = "no_such_driver";
    EXPECT_EQ(run(), 1);
    const auto lines = logged();
    ASSERT_EQ(lines.size(), 3u) << read_file(user_folder() + "/log.txt");
    EXPECT_EQ(lines[0], "In main");
    EXPECT_EQ(lines[1].rfind("Error initializing SDL: ", 0), 0u) << lines[1];
    EXPECT_GT(lines[1].size(), std::string("Error initializing SDL: ").size());
    EXPECT_EQ(lines[2], "Returning from main...");
}

// SDL turns SIGTERM into the quit event that closing the window sends. The
// stress test reads it at its first input step, a second after its 17th
// song switch; its 15 slow switches leave ample time for the signal.
TEST_F(lantrix_saga_run, window_closed_during_the_stress_test_ends_quietly_with_exit_code_0)
{
    const pid_t child = start({program(), "--stress-test"});
    ASSERT_NE(child, -1);
    const std::string started = "Stress testing music...\n";
    siginfo_t info = {};
    while (log_text().find(started) == std::string::npos &&
           waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0)
        usleep(10000);
    kill(child, SIGTERM);
    EXPECT_EQ(finish(child), 0) << stderr_text;
    EXPECT_EQ(logged(), normal_start + std::vector<std::string>{"Stress testing music..."} + quit_shutdown);
}

}
