#include "ostrel/tessary/base/replace_file_contents.hpp"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "support/temp_folder.hpp"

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
