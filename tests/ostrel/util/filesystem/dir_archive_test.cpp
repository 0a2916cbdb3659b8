/*
 * Drives dir_archive, a store of files under a root folder, through read, exists, write and
 * list_files, with each test in a fresh temporary folder and checking the log lines that
 * recorded_log captures. The tests require that names join the root with one slash, that reads
 * return bytes unchanged and that names which leave the root or name a folder count as missing.
 * Listings must be sorted, filtered by prefix, free of hidden names and free of loops back through
 * symlinks, and failed writes must be logged rather than thrown. The last test covers the
 * path_conversion helpers.
 */
#include "ostrel/util/filesystem/dir_archive.hpp"

#include <boost/exception/get_error_info.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/path_conversion.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel;
using namespace ostrel::filesystem;
namespace fs = boost::filesystem;

// gtest builds a new fixture for every test, so each test gets its own empty folder and its own
// log, and the tests compare the log's lines and levels with what dir_archive should report.
class dir_archive_test : public testing::Test {
protected:
    lantrix_test::temp_folder folder;
    lantrix_test::recorded_log log;
};

// A root given with or without a trailing slash reads the same file, and an empty root resolves
// names against the process's working folder.
TEST_F(dir_archive_test, root_is_joined_with_one_slash_or_used_as_the_working_folder)
{
    folder.write("data/maps/a.txt", "map a");
    EXPECT_EQ(dir_archive(folder.file("data")).read("maps/a.txt"), "map a");
    EXPECT_EQ(dir_archive(folder.file("data/")).read("maps/a.txt"), "map a");

    // The working folder is process-wide, so it is restored before the check and later tests do
    // not run from inside the temporary folder.
    const fs::path before = fs::current_path();
    fs::current_path(folder.file("data"));
    std::string read_relative = dir_archive("").read("maps/a.txt");
    fs::current_path(before);
    EXPECT_EQ(read_relative, "map a");
}

TEST_F(dir_archive_test, reads_files_whole_and_unchanged)
{
    std::string bytes;
    // The values i * 7 cut to a char cover zero and bytes above 0x7F, and 2500 bytes span three
    // 1024-byte pieces while the 1024-byte prefix fills exactly one, as the row names say.
    for (int i = 0; i < 2500; ++i)
        bytes += static_cast<char>(i * 7);
    const struct {
        std::string name;
        std::string contents;
    } rows[] = {
        {"empty.txt", ""},
        {"three_pieces.bin", bytes},
        {"exactly_one_piece.bin", bytes.substr(0, 1024)},
        {"crlf.txt", "a\r\nb\r\n"},
    };
    dir_archive store(folder.path().string());
    for (const auto& row : rows) {
        folder.write(row.name, row.contents);
        // The output string starts non-empty so that a read which appends instead of replacing
        // fails, most visibly on the empty file.
        std::string out = "old contents";
        store.read(row.name, out);
        EXPECT_EQ(out, row.contents) << row.name;
        EXPECT_TRUE(store.exists(row.name)) << row.name;
    }
}

// The exception carries the name exactly as the caller gave it, not the path joined to the root.
TEST_F(dir_archive_test, missing_file_is_file_not_found_with_the_name_given)
{
    dir_archive store(folder.path().string());
    try {
        store.read("maps/none.txt");
        FAIL() << "no exception";
    } catch (const file_not_found& e) {
        EXPECT_EQ(*boost::get_error_info<file_name_info>(e), "maps/none.txt");
    }
    EXPECT_FALSE(store.exists("maps/none.txt"));
}

TEST_F(dir_archive_test, names_cannot_leave_the_root)
{
    folder.write("secret.txt", "outside");
    folder.write("root/inside.txt", "inside");
    folder.write("root/sub/x.txt", "x");
    dir_archive store(folder.file("root"));
    // Each name tries a different way out: a plain parent step, a step down and then two up, a
    // bare "..", an absolute path to the same outside file, and an absolute system path.
    const std::string escaping[] = {"../secret.txt", "sub/../../secret.txt", "..", folder.file("secret.txt"),
                                    "/etc/hostname"};
    for (const std::string& name : escaping) {
        EXPECT_FALSE(store.exists(name)) << name;
        EXPECT_THROW(store.read(name), file_not_found) << name;
    }
    // "." steps that stay inside the root are allowed.
    EXPECT_EQ(store.read("sub/./x.txt"), "x");
    EXPECT_TRUE(store.list_files("../").empty());
    EXPECT_TRUE(store.list_files("sub/../../").empty());

    // An escaping write creates nothing outside the root, and the logged path shows the root and
    // the name joined as given, without normalising.
    store.write("../written.txt", "data");
    EXPECT_FALSE(fs::exists(folder.file("written.txt")));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
        "Failed to open file '" + folder.file("root") + "/../written.txt' for writing."}));
}

TEST_F(dir_archive_test, folders_are_not_files)
{
    folder.write("maps/a.txt", "a");
    dir_archive store(folder.path().string());
    // A folder is neither found nor readable as a file, and the empty name, which would be the
    // root itself, does not exist.
    EXPECT_FALSE(store.exists("maps"));
    EXPECT_THROW(store.read("maps"), file_not_found);
    EXPECT_FALSE(store.exists(""));
}

TEST_F(dir_archive_test, lists_by_prefix_sorted_without_hidden_names)
{
    // The names mix nested folders, a dot-file, a dot-folder and files at the top level, and they
    // are written out of order so that the listing must do its own sorting.
    for (const char* name : {"maps/level1.txt", "maps/legacy/old.txt", "maps/menu.txt", "maps/.level0.txt",
                             "maps/.hidden/x.txt", "areas/forest.txt", "game.txt", "maps/legacy/deep/er.txt"})
        folder.write(name, "");
    dir_archive store(folder.path().string());
    struct row {
        std::string prefix;
        std::vector<std::string> names;
    };
    // The prefix matches the whole relative name, not folder boundaries: "maps/le" takes in both
    // the legacy folder and level1.txt, and "deep/er.txt" sorts before "old.txt" because 'd' <
    // 'o'. "maps/." yields nothing because dot names are dropped, and a prefix that continues past
    // a file name matches nothing.
    const row rows[] = {
        {"maps/le", {"maps/legacy/deep/er.txt", "maps/legacy/old.txt", "maps/level1.txt"}},
        {"", {"areas/forest.txt", "game.txt", "maps/legacy/deep/er.txt", "maps/legacy/old.txt",
              "maps/level1.txt", "maps/menu.txt"}},
        {"maps/.", {}},
        {"g", {"game.txt"}},
        {"nowhere/", {}},
        {"game.txt/", {}},
    };
    for (const row& r : rows)
        EXPECT_EQ(store.list_files(r.prefix), r.names) << "prefix '" << r.prefix << "'";
}

TEST_F(dir_archive_test, links_back_up_are_not_followed_round)
{
    folder.write("data/maps/a.txt", "");
    // "up" points back to the root by an absolute path and "parent" points back by a relative one,
    // so either could be followed round forever, while "also_maps" points sideways into maps.
    fs::create_directory_symlink(folder.file("data"), folder.file("data/maps/up"));
    fs::create_directory_symlink("..", folder.file("data/maps/parent"));
    fs::create_directory_symlink(folder.file("data/maps"), folder.file("data/also_maps"));
    dir_archive store(folder.file("data"));
    // Only the sideways link is listed, under its own name, and the links that lead back to an
    // ancestor are not descended.
    EXPECT_EQ(store.list_files(""), (std::vector<std::string>{"also_maps/a.txt", "maps/a.txt"}));
}

TEST_F(dir_archive_test, write_replaces_the_file_and_creates_no_folder)
{
    dir_archive store(folder.path().string());
    folder.write("save.txt", "a much longer old text");
    // The old text is longer than the new one, so a write that did not truncate would leave its
    // tail behind.
    store.write("save.txt", "new");
    EXPECT_EQ(lantrix_test::read_file(folder.file("save.txt")), "new");

    // A missing parent folder is not created, and the failure is logged at error level instead of
    // thrown.
    store.write("missing/save.txt", "x");
    EXPECT_FALSE(fs::exists(folder.file("missing")));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
        "Failed to open file '" + folder.file("missing/save.txt") + "' for writing."}));
    EXPECT_EQ(log.levels.at(0), error_level);
}

TEST_F(dir_archive_test, write_that_fails_after_opening_is_logged)
{
    // /dev/full opens for writing but fails every write, so the failure comes after opening, and
    // systems without it skip the test.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    dir_archive("/dev").write("full", std::string(100000, 'x'));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Failed to write file '/dev/full'."}));
}

TEST(path_conversion, round_trips_and_valid_path_creates_the_parents)
{
    lantrix_test::temp_folder folder;
    EXPECT_EQ(path_as_string(as_path("a/b.txt")), "a/b.txt");
    const std::string file = folder.file("one/two/file.txt");
    // as_valid_path creates the parent folders of the path but not the file itself.
    EXPECT_EQ(path_as_string(as_valid_path(file)), file);
    EXPECT_TRUE(fs::is_directory(folder.file("one/two")));
    EXPECT_FALSE(fs::exists(file));
}

}
