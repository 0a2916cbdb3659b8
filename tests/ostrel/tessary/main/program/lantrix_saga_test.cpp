#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "res_pack/res_packer.hpp"
#include "support/temp_folder.hpp"

extern char** environ;

namespace {

namespace fs = boost::filesystem;
using lantrix_test::read_file;
using lantrix_test::write_file;

// A 2 x 2 picture in the 24-bit form of the BMP format, rows bottom up.
std::string small_bmp()
{
    std::ostringstream out;
    const unsigned row_bytes = 8, pixel_bytes = 2 * row_bytes;
    out << "BM";
    ostrel::save(out, 54u + pixel_bytes);
    ostrel::save(out, 0u);
    ostrel::save(out, 54u);
    ostrel::save(out, 40u);
    ostrel::save(out, 2);
    ostrel::save(out, 2);
    ostrel::save(out, static_cast<unsigned short>(1));
    ostrel::save(out, static_cast<unsigned short>(24));
    for (unsigned value : {0u, pixel_bytes, 2835u, 2835u, 0u, 0u})
        ostrel::save(out, value);
    out << std::string("\xff\0\0\0\xff\0\0\0", row_bytes) << std::string("\0\0\xff\xff\xff\xff\0\0", row_bytes);
    return out.str();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The real program, started the way a player starts it: from a folder that
// holds it (as a link) and its data archives, with HOME and XDG_DATA_HOME
// pointing into a temporary folder.
class lantrix_saga_run : public testing::Test {
protected:
    lantrix_saga_run()
    {
        fs::create_directories(game_folder());
        fs::create_symlink(LANTRIX_SAGA_PROGRAM, program());
        environment["HOME"] = folder.file("home");
        environment["XDG_DATA_HOME"] = folder.file("data");
        environment["SDL_VIDEODRIVER"] = "dummy";
        environment["SDL_AUDIODRIVER"] = "dummy";
        write_archive("res00", {{"version.txt", "1.2.3\n"}, {"icon.bmp", small_bmp()}});
        write_config(user_folder());
    }

    // Sound off, so that no audio device is needed.
    static void write_config(const std::string& user_folder)
    {
        fs::create_directories(user_folder);
        write_file(user_folder + "/config", "[audio]\neffects=off\nmusic=off\n\n");
    }

    void write_archive(const std::string& name, const std::vector<ostrel::tools::res_file>& files) const
    {
        write_file((game_folder() / name).string(), ostrel::tools::pack_res_archive(files));
    }

    fs::path game_folder() const { return folder.path() / "game"; }
    std::string program() const { return (game_folder() / "lantrix_saga").string(); }
    std::string user_folder() const { return folder.file("data/Ostrel/Lantrix Saga"); }
    std::vector<std::string> logged() const { return lines_of(read_file(user_folder() + "/log.txt")); }

    // Runs the program, in the temporary folder, with the arguments after
    // its path; gives its exit code. What it writes to standard error is kept in `stderr_text`.
    int run(const std::vector<std::string>& arguments = {})
    {
        std::vector<std::string> command{program()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return run_command(command);
    }

    // Runs a command, found on PATH, in the temporary folder with the
    // environment of the test; gives its exit code.
    int run_command(std::vector<std::string> command)
    {
        std::map<std::string, std::string> variables;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::size_t equals = entry.find('=');
            variables[entry.substr(0, equals)] = equals == std::string::npos ? "" : entry.substr(equals + 1);
        }
        for (const auto& [name, value] : environment) {
            if (value)
                variables[name] = *value;
            else
                variables.erase(name);
        }
        std::vector<std::string> entries;
        for (const auto& [name, value] : variables)
            entries.push_back(name + "=" + value);

        std::vector<char*> argv;
        for (auto& a : command)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : entries)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const std::string stderr_file = folder.file("stderr");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        stderr_text = read_file(stderr_file);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    lantrix_test::temp_folder folder;
    // Variables set for the program; those without a value are removed.
    std::map<std::string, std::optional<std::string>> environment;
    std::string stderr_text;
};

const std::vector<std::string> normal_start = {"In main", "display settings loaded."};

const std::vector<std::string> normal_shutdown = {
    "Shutting down...",
    "Shutting down input...",
    "Input successfully shut down.",
    "Shutting down SDL...",
    "SDL successfully shut down.",
    "Returning from main...",
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(lantrix_saga_run, normal_run_starts_and_shuts_down_in_order)
{
    EXPECT_EQ(run(), 0) << stderr_text;
    EXPECT_EQ(logged(), normal_start + normal_shutdown);
}

TEST_F(lantrix_saga_run, saved_game_folder_becomes_the_user_folder)
{
    write_config(folder.file("saves"));
    EXPECT_EQ(run({folder.file("saves/Ann.lantrix_saga_savegame")}), 0) << stderr_text;
    EXPECT_EQ(lines_of(read_file(folder.file("saves/log.txt"))), normal_start + normal_shutdown);
    EXPECT_FALSE(fs::exists(user_folder() + "/log.txt"));
}

TEST_F(lantrix_saga_run, without_home_the_working_folder_is_the_user_folder)
{
    environment["HOME"] = std::nullopt;
    environment["XDG_DATA_HOME"] = std::nullopt;
    write_config(folder.path().string());
    EXPECT_EQ(run(), 0) << stderr_text;
    EXPECT_EQ(lines_of(read_file(folder.file("log.txt"))), normal_start + normal_shutdown);
}

TEST_F(lantrix_saga_run, play_name_plays_that_cutscene_and_ends)
{
    EXPECT_EQ(run({"play", "intro"}), 0) << stderr_text;
    EXPECT_EQ(logged(), normal_start + normal_shutdown);
}

const std::vector<std::string> missing_version_text = {
    "In main",
    "Shutting down SDL...",
    "SDL successfully shut down.",
    "file not found",
    "Returning from main...",
};

TEST_F(lantrix_saga_run, missing_version_text_ends_the_run_after_sdl_closed)
{
    write_archive("res00", {{"icon.bmp", small_bmp()}});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(logged(), missing_version_text);
}

TEST_F(lantrix_saga_run, missing_archives_are_reported_on_stderr_and_skipped)
{
    fs::remove(game_folder() / "res00");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(logged(), missing_version_text);
    const std::string prefix = "res_archive: Unable to open file '" + game_folder().string() + "/";
    for (const char* name : {"res01p", "res01", "res00p", "res00"})
        EXPECT_NE(stderr_text.find(prefix + name + "'\n"), std::string::npos) << name;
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

}
