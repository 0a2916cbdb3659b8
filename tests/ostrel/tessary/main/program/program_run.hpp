#ifndef TESTS_OSTREL_TESSARY_MAIN_PROGRAM_PROGRAM_RUN_HPP
#define TESTS_OSTREL_TESSARY_MAIN_PROGRAM_PROGRAM_RUN_HPP

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "res_pack/res_packer.hpp"
#include "support/temp_folder.hpp"
#include "tile_set_write/tile_set_writer.hpp"

extern char** environ;

namespace lantrix_test {

namespace fs = boost::filesystem;
using lantrix_test::read_file;
using lantrix_test::write_file;

// A 2 x 2 picture in the 24-bit form of the BMP format, rows bottom up.
inline std::string small_bmp()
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

// What the ordinary start shows after the window opened: an intro that
// ends at once, and the title screen's picture and font. Its backdrop map
// is left out; the title screen goes on without it.
inline std::vector<ostrel::tools::res_file> title_screen_files()
{
    ostrel::tools::tile_set_description title;
    title.tile_width = 8;
    title.tile_height = 8;
    title.images.emplace_back(8 * 8, 0x4080C0);
    title.tiles = {{0, {1}}};
    return {{"cutscenes/intro.txt", ""},
            {"tilesets/title.tessary_tileset", ostrel::tools::write_tile_set(title)},
            {"fonts/VeraSeBd.ttf", lantrix_test::read_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf")}};
}

// The lines that the title screen logs as it first shows.
inline const std::vector<std::string> title_screen_shown = {
    "Loading tile map drow_cavern1...", "Unable to find file 'maps/drow_cavern1.tessary_map'.",
    "Loading tileset title..."};

inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first lines of every run that opens its window.
inline const std::vector<std::string> normal_start = {"In main", "display settings loaded."};

// The owners' closing lines after the window opened, in their order.
inline const std::vector<std::string> owners_closing = {
    "Shutting down sound system...",
    "Sound system successfully shut down.",
    "Shutting down input...",
    "Input successfully shut down.",
    "Shutting down SDL...",
    "SDL successfully shut down.",
};

inline const std::vector<std::string> normal_shutdown =
    std::vector<std::string>{"Shutting down..."} + owners_closing + std::vector<std::string>{"Returning from main..."};

// A quit skips "Shutting down..." and logs nothing of its own.
inline const std::vector<std::string> quit_shutdown = owners_closing + std::vector<std::string>{"Returning from main..."};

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
        std::vector<ostrel::tools::res_file> files = {{"version.txt", "1.2.3\n"}, {"icon.bmp", small_bmp()}};
        for (const ostrel::tools::res_file& f : title_screen_files())
            files.push_back(f);
        write_archive("res00", files);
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
    std::string log_text() const { return read_file(user_folder() + "/log.txt"); }
    std::vector<std::string> logged() const { return lines_of(log_text()); }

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
    int run_command(std::vector<std::string> command) { return finish(start(std::move(command))); }

    // Starts a command as run_command does, without waiting for it; -1 when
    // it cannot start.
    pid_t start(std::vector<std::string> command)
    {
        std::vector<std::string> entries;
        for (const auto& [name, value] : environment_of_run())
            entries.push_back(name + "=" + value);

        std::vector<char*> argv;
        for (auto& a : command)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : entries)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, stderr_file().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? child : -1;
    }

    // Runs the program until `log` (its log file) holds the line, then
    // closes its window (SIGTERM, which SDL turns into a quit); gives its
    // exit code.
    int run_until_logged(const std::vector<std::string>& arguments, const std::string& log, const std::string& line)
    {
        std::vector<std::string> command{program()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const pid_t child = start(command);
        if (child == -1)
            return -1;
        // A run that ended early is finished at once.
        for (int waited_ms = 0; waited_ms < 60000; waited_ms += 10) {
            if (read_file(log).find(line + "\n") != std::string::npos)
                break;
            siginfo_t info = {};
            if (waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0)
                break;
            usleep(10000);
        }
        kill(child, SIGTERM);
        return finish(child);
    }

    // Waits for a started command; gives its exit code, -1 when it did not
    // exit normally or never started.
    int finish(pid_t child)
    {
        if (child == -1)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        stderr_text = read_file(stderr_file());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The environment of the test with the variables set for the program.
    std::map<std::string, std::string> environment_of_run() const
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
        return variables;
    }

    std::string stderr_file() const { return folder.file("stderr"); }

    lantrix_test::temp_folder folder;
    // Variables set for the program; those without a value are removed.
    std::map<std::string, std::optional<std::string>> environment;
    std::string stderr_text;
};

}

#endif
