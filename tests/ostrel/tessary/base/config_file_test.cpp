/*
 * Tests config_file, which reads its file at the first get_section call of a run, logs invalid
 * lines to stderr and rewrites the file with sections and keys sorted, then writes the whole file
 * again at each set. Each test gets a fresh temporary folder and works on the "config" file in it,
 * and logged_by compares what one step wrote to stderr. The cases cover line ends, duplicates,
 * invalid lines, a missing file, an unreadable or read-only path and a disk that fills during a
 * write. Permission cases are dropped or skipped for the superuser, because permissions do not
 * bind it.
 */
#include "ostrel/tessary/base/config_file.hpp"

#include <csignal>
#include <functional>
#include <sstream>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using ostrel::tessary::config_file;
using lantrix_test::read_file;
using lantrix_test::write_file;

// Runs action while googletest captures stderr and returns exactly what was written there during
// the call; stdout is not captured.
std::string logged_by(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

// folder is declared before path so that it is built first, because path's initializer calls
// folder.file.
class config_file_test : public testing::Test {
protected:
    lantrix_test::temp_folder folder;
    const std::string path = folder.file("config");
};

// An expected result of get_section(section).get(key); an empty value also stands for a key that
// is absent.
struct lookup {
    const char* section;
    const char* key;
    const char* value;
};

// file is written before the config_file is made; rewritten is the file after the first reading,
// logged is stderr during that reading, and lookups are checked after it.
struct reading_case {
    const char* what;
    const char* file;
    const char* rewritten;
    const char* logged;
    std::vector<lookup> lookups;
};

TEST_F(config_file_test, first_reading_rewrites_the_file_sorted_once)
{
    // Worked examples: "scale = 2" keeps the blanks, so the key is "scale " and the value " 2",
    // and a lookup of "scale" finds nothing. Byte order puts "" before "Zeta" before "audio". A
    // line "[" is invalid, so its k=v falls into the empty section. When a reading finds no valid
    // setting, the file is not rewritten and keeps its CRLF line ends.
    const reading_case cases[] = {
        {"windows line ends", "[display]\r\nscale=2\r\ndriver=software\r\n",
         "[display]\ndriver=software\nscale=2\n\n", "", {{"display", "scale", "2"}}},
        {"old mac line ends", "[audio]\rmusic=off\reffects=on", "[audio]\neffects=on\nmusic=off\n\n", "",
         {{"audio", "music", "off"}}},
        {"later duplicate wins", "[general]\nmax_chapter=2\nmax_chapter=5\n", "[general]\nmax_chapter=5\n\n", "",
         {{"general", "max_chapter", "5"}}},
        {"lone bracket is invalid", "[\nk=v\n", "[]\nk=v\n\n", "Invalid line in config file: '['\n",
         {{"", "k", "v"}}},
        {"empty brackets name the empty section", "[audio]\na=1\n[]\nb=2\n", "[]\nb=2\n\n[audio]\na=1\n\n", "",
         {{"", "b", "2"}, {"audio", "b", ""}}},
        {"blanks around the equals sign are kept", "[display]\nscale = 2\n", "[display]\nscale = 2\n\n", "",
         {{"display", "scale", ""}, {"display", "scale ", " 2"}}},
        {"value keeps a second equals sign", "[keyboard]\nfire==x=\n", "[keyboard]\nfire==x=\n\n", "",
         {{"keyboard", "fire", "=x="}}},
        {"upper case sorts first", "[general]\nb=1\n[audio]\nx=1\n[Zeta]\ny=1\n",
         "[Zeta]\ny=1\n\n[audio]\nx=1\n\n[general]\nb=1\n\n", "", {{"Zeta", "y", "1"}}},
        {"a repeated header continues its section", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3", "[a]\nx=1\nz=3\n\n[b]\ny=2\n\n",
         "", {{"a", "z", "3"}}},
        {"invalid lines are dropped", "[audio]\nmusic\n\n\nmusic=on\n",
         "[audio]\nmusic=on\n\n", "Invalid line in config file: 'music'\n", {{"audio", "music", "on"}}},
        {"settings before any header", "k=v\n[a]\n", "[]\nk=v\n\n", "", {{"", "k", "v"}, {"a", "k", ""}}},
        {"no setting leaves the file alone", "[display]\r\n\r\nnonsense\r\n", "[display]\r\n\r\nnonsense\r\n",
         "Invalid line in config file: 'nonsense'\n", {{"display", "scale", ""}}},
    };
    // Every case reuses the same path. write_file replaces its contents and a new config_file is
    // built each time, so nothing carries over between cases. get_section("anything") starts the
    // reading, and only that call's stderr is compared.
    for (const auto& c : cases) {
        write_file(path, c.file);
        config_file config(path);
        const std::string logged = logged_by([&] { config.get_section("anything"); });
        EXPECT_EQ(logged, c.logged) << c.what;
        EXPECT_EQ(read_file(path), c.rewritten) << c.what;
        for (const auto& l : c.lookups)
            EXPECT_EQ(config.get_section(l.section).get(l.key), l.value) << c.what << ": " << l.key;
    }
}

TEST_F(config_file_test, missing_file_is_created_empty_and_filled_at_the_first_set)
{
    // A missing file is created empty on first access. Sections that were only asked for still
    // appear as empty headers at the next write, which is why [display] and [keyboard] show up
    // below.
    config_file config(path);
    EXPECT_EQ(logged_by([&] { EXPECT_EQ(config.get_section("display").get("scale"), ""); }),
              "Config file not found.  Attempting to create...\n");
    EXPECT_TRUE(boost::filesystem::exists(path));
    EXPECT_EQ(read_file(path), "");

    // Asking for "keyboard" without setting anything still adds an empty section to the next
    // write.
    config.get_section("keyboard");
    EXPECT_EQ(logged_by([&] { config.get_section("audio").set("music", "off"); }), "");
    EXPECT_EQ(read_file(path), "[audio]\nmusic=off\n\n[display]\n\n[keyboard]\n\n");
}

TEST_F(config_file_test, set_rewrites_the_file_even_with_an_unchanged_value)
{
    write_file(path, "[audio]\nmusic=off\n");
    config_file config(path);
    auto& audio = config.get_section("audio");
    // This outside change comes after the reading, so the in-memory copy still holds music=off and
    // the next set writes over the change.
    write_file(path, "changed by another program");

    audio.set("music", "off");
    EXPECT_EQ(read_file(path), "[audio]\nmusic=off\n\n");
    audio.set("effects", "on");
    EXPECT_EQ(read_file(path), "[audio]\neffects=on\nmusic=off\n\n");
}

TEST_F(config_file_test, folder_that_cannot_hold_the_file_keeps_values_for_the_run)
{
    // The parent folder does not exist, so the creation and the reading both fail, each logged
    // once. Later sets fail to write, but their values stay in memory.
    config_file config(folder.file("no such folder/config"));
    EXPECT_EQ(logged_by([&] { config.get_section("general"); }),
              "Config file not found.  Attempting to create...\nUnable to open config file for reading.\n");
    // Read once per run only.
    EXPECT_EQ(logged_by([&] { config.get_section("display"); }), "");

    auto& general = config.get_section("general");
    EXPECT_EQ(logged_by([&] { general.set("max_chapter", "3"); }), "Unable to open config file for writing.\n");
    EXPECT_EQ(general.get("max_chapter"), "3");
}

// Something is at the path but cannot be read as a file: the run goes on
// with an empty configuration and never writes over it.
TEST_F(config_file_test, unreadable_path_gives_defaults_and_is_never_written_over)
{
    namespace fs = boost::filesystem;
    // make puts something at path; unchanged checks afterwards that it was not replaced or
    // emptied.
    struct unreadable {
        const char* what;
        std::function<void()> make;
        std::function<bool()> unchanged;
    };
    std::vector<unreadable> cases = {
        {"a folder", [&] { fs::create_directory(path); }, [&] { return fs::is_empty(path); }},
        // Not even the superuser can open it.
        {"a link that leads to itself", [&] { fs::create_symlink("config", path); },
         [&] { return fs::read_symlink(path) == "config"; }},
    };
    // Added only for other users, since the superuser could read the file whatever its
    // permissions.
    if (geteuid() != 0)
        cases.push_back({"a file without read permission",
                         [&] {
                             write_file(path, "[display]\nscale=3\n");
                             // Write permission without read permission: the file exists but
                             // cannot be opened for reading.
                             fs::permissions(path, fs::owner_write);
                         },
                         [&] {
                             // Read permission is given back first, so that the check itself can
                             // read the file.
                             fs::permissions(path, fs::owner_read | fs::owner_write);
                             return read_file(path) == "[display]\nscale=3\n";
                         }});
    for (const unreadable& c : cases) {
        c.make();
        config_file config(path);
        EXPECT_EQ(logged_by([&] { EXPECT_EQ(config.get_section("display").get("scale"), ""); }),
                  "Unable to open config file for reading.\n")
            << c.what;
        auto& display = config.get_section("display");
        EXPECT_EQ(logged_by([&] { display.set("scale", "2"); }), "Unable to open config file for writing.\n")
            << c.what;
        EXPECT_EQ(display.get("scale"), "2") << c.what;
        EXPECT_TRUE(c.unchanged()) << c.what;
        // Clears path so that the next case's make starts on a free name.
        fs::remove_all(path);
    }
}

TEST_F(config_file_test, read_only_file_is_kept_and_reported_once_while_its_values_hold)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "write protection does not bind the superuser";
    // The CRLF line ends make the reading want a sorted rewrite. The read-only file refuses it,
    // and that refusal is logged once.
    const std::string original = "[display]\r\nscale=2\r\ntarget=window\r\nshow_fps=on\r\n";
    write_file(path, original);
    boost::filesystem::permissions(path, boost::filesystem::owner_read);

    config_file config(path);
    EXPECT_EQ(logged_by([&] { config.get_section("display"); }), "Unable to open config file for writing.\n");
    EXPECT_EQ(read_file(path), original);
    EXPECT_EQ(config.get_section("display").get("target"), "window");
}

// A child process whose files may not grow beyond a few bytes stands for a
// full disk; what it logs is read through a pipe, which the limit spares.
std::string logged_with_full_disk(const std::function<void()>& action)
{
    // The child points stderr at the pipe's write end and ignores SIGXFSZ, so a write past the
    // limit fails instead of killing it. It then caps file size at 16 bytes, runs action and
    // exits. The parent closes its write end so that read sees end of file once the child is gone,
    // collects all output, then reaps the child.
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_FSIZE, &limit);
        action();
        // Skips the exit-time clean-up that belongs to the parent.
        _exit(0);
    }
    close(pipe_ends[1]);
    std::string logged;
    char buffer[256];
    // Stops at end of file (0) or at an error (-1).
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        logged.append(buffer, static_cast<std::size_t>(n));
    close(pipe_ends[0]);
    waitpid(child, nullptr, 0);
    return logged;
}

TEST_F(config_file_test, failed_write_leaves_the_old_file_whole)
{
    const std::string original = "[audio]\nmusic=on\n\n";
    write_file(path, original);
    config_file config(path);
    auto& audio = config.get_section("audio");
    // The set runs in the child, so the parent's in-memory value stays "on". Only the file on disk
    // and the child's log are checked. The 100-byte value pushes the rewrite past the 16-byte
    // limit.
    const std::string logged = logged_with_full_disk([&] { audio.set("music", std::string(100, 'x')); });
    EXPECT_EQ(logged, "Unable to open config file for writing.\n");
    EXPECT_EQ(read_file(path), original);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(boost::filesystem::directory_iterator(folder.path()),
                            boost::filesystem::directory_iterator()),
              1);
}

}
