#include "ostrel/tessary/base/replace_file_contents.hpp"

#include <functional>
#include <string>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

namespace {

// Called with each descriptor that the program syncs, while a test sets it.
std::function<void(int)> on_fsync;

}

// Stands in for the C library's fsync in this test program, so that a test
// sees what is synced and when; the real call follows.
extern "C" int fsync(int fd)
{
    if (on_fsync)
        on_fsync(fd);
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

namespace fs = boost::filesystem;
using ostrel::tessary::replace_file_contents;
using lantrix_test::read_file;
using lantrix_test::write_file;

TEST(replace_file_contents, new_file_gets_the_contents_and_nothing_else_is_left)
{
    lantrix_test::temp_folder folder;
    ASSERT_TRUE(replace_file_contents(folder.file("config"), "[a]\nb=c\n\n"));
    EXPECT_EQ(read_file(folder.file("config")), "[a]\nb=c\n\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// The new contents are on the disk before they take the file's name, and the
// folder after: a power loss at any point leaves the old file or the new one.
TEST(replace_file_contents, contents_are_synced_before_the_rename_and_the_folder_after)
{
    lantrix_test::temp_folder folder;
    const std::string path = folder.write("config", "old");
    struct synced {
        std::string name;
        std::string contents;
        std::string file_at_path;
    };
    std::vector<synced> calls;
    on_fsync = [&](int fd) {
        const fs::path name = fs::read_symlink("/proc/self/fd/" + std::to_string(fd));
        calls.push_back({name.string(), fs::is_directory(name) ? "" : read_file(name.string()), read_file(path)});
    };
    const bool replaced = replace_file_contents(path, "new");
    on_fsync = nullptr;
    ASSERT_TRUE(replaced);
    ASSERT_EQ(calls.size(), 2u);
    const fs::path real_folder = fs::canonical(folder.path());
    EXPECT_EQ(fs::path(calls[0].name).parent_path(), real_folder);
    EXPECT_NE(fs::path(calls[0].name).filename(), "config");
    EXPECT_EQ(calls[0].contents, "new");
    EXPECT_EQ(calls[0].file_at_path, "old");
    EXPECT_EQ(calls[1].name, real_folder.string());
    EXPECT_EQ(calls[1].file_at_path, "new");
}

TEST(replace_file_contents, old_file_keeps_its_permissions)
{
    lantrix_test::temp_folder folder;
    write_file(folder.file("config"), "old");
    fs::permissions(folder.file("config"), fs::owner_read | fs::owner_write);
    ASSERT_TRUE(replace_file_contents(folder.file("config"), "new"));
    EXPECT_EQ(read_file(folder.file("config")), "new");
    EXPECT_EQ(fs::status(folder.file("config")).permissions(), fs::owner_read | fs::owner_write);
}

TEST(replace_file_contents, symbolic_link_still_leads_to_the_replaced_file)
{
    lantrix_test::temp_folder folder;
    fs::create_directory(folder.path() / "dotfiles");
    write_file(folder.file("dotfiles/config"), "old");
    fs::create_symlink("dotfiles/config", folder.path() / "config");
    ASSERT_TRUE(replace_file_contents(folder.file("config"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "config"));
    EXPECT_EQ(read_file(folder.file("dotfiles/config")), "new");
}

TEST(replace_file_contents, missing_folder_fails)
{
    lantrix_test::temp_folder folder;
    EXPECT_FALSE(replace_file_contents(folder.file("missing/config"), "new"));
}

}
