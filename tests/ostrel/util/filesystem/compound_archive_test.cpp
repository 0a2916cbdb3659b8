/*
 * Checks compound_archive, which asks its added archives in the order they were added. A read or
 * exists lookup takes the first archive that holds the name, list_files merges the names of all
 * archives, and writes go only to the first directory archive. The fixture packs res archives into
 * a temporary folder and gives each test an empty compound to fill.
 */
#include "ostrel/util/filesystem/compound_archive.hpp"

#include <boost/exception/get_error_info.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "res_pack/res_packer.hpp"
#include "support/error_description.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel;
using namespace ostrel::filesystem;
using ostrel::tools::pack_memory_res_archive;
using ostrel::tools::pack_res_archive;
using ostrel::tools::res_file;

class compound : public testing::Test {
protected:
    std::string archive_file(const std::string& name, const std::vector<res_file>& files)
    {
        // Returns what folder.write gives for the written file, which add_res_archive takes.
        return folder.write(name, pack_res_archive(files));
    }

    lantrix_test::temp_folder folder;
    compound_archive data_files;
};

TEST_F(compound, first_archive_added_that_holds_the_name_wins)
{
    // The game's order of lookup: patches before the archives they patch.
    const char* const order[] = {"res01p", "res01", "res00p", "res00"};
    // Each archive holds from.txt and a file only it has, both containing its own name, so the
    // reads show which archive answered.
    for (const char* name : order)
        ASSERT_TRUE(data_files.add_res_archive(archive_file(name, {
            {"from.txt", name},
            {std::string("only_") + name, name},
        })));
    // res01p was added first, so its copy hides the other three.
    EXPECT_EQ(data_files.read("from.txt"), "res01p");
    for (const char* name : order)
        EXPECT_EQ(data_files.read(std::string("only_") + name), name);
}

TEST_F(compound, missing_everywhere_is_file_not_found_with_the_name)
{
    data_files.add_res_archive(archive_file("res00", {{"a", "1"}}));
    try {
        data_files.read("version.txt");
        FAIL() << "no exception";
    } catch (const file_not_found& e) {
        EXPECT_EQ(*boost::get_error_info<file_name_info>(e), "version.txt");
    }
    compound_archive empty;
    EXPECT_THROW(empty.read("a"), file_not_found);
    EXPECT_FALSE(empty.exists("a"));
    EXPECT_TRUE(empty.list_files("").empty());
}

TEST_F(compound, damaged_entry_in_an_earlier_archive_is_not_hidden)
{
    std::string damaged = pack_res_archive({{"game.txt", "first copy"}});
    // Flipping these two bytes damages the entry while the archive still opens, as the next
    // assertion requires.
    damaged[13] = static_cast<char>(damaged[13] ^ 0xFF);
    damaged[14] = static_cast<char>(damaged[14] ^ 0xFF);
    ASSERT_TRUE(data_files.add_res_archive(folder.write("res01", damaged)));
    ASSERT_TRUE(data_files.add_res_archive(archive_file("res00", {{"game.txt", "sound copy"}})));
    // The error names the entry, so that its log line says which file is damaged.
    const auto error = lantrix_test::named_data_error_of([&] { data_files.read("game.txt"); });
    // Any description other than "no error" passes: the read must fail rather than fall through to
    // the sound copy in res00.
    EXPECT_NE(error.first, "no error");
    EXPECT_EQ(error.second, "game.txt");
}

TEST_F(compound, exists_asks_every_archive)
{
    data_files.add_res_archive(archive_file("res01", {{"a", "1"}}));
    data_files.add_res_archive(archive_file("res00", {{"b", "2"}}));
    EXPECT_TRUE(data_files.exists("a"));
    EXPECT_TRUE(data_files.exists("b"));
    EXPECT_FALSE(data_files.exists("c"));
}

TEST_F(compound, lists_the_names_of_all_archives_sorted_once_each)
{
    data_files.add_res_archive(archive_file("res01", {{"maps/b", ""}, {"maps/d", ""}, {"game.txt", ""}}));
    data_files.add_res_archive(archive_file("res00", {{"maps/a", ""}, {"maps/d", ""}, {"maps/c", ""}}));
    // maps/d appears once though both archives hold it, the list comes back sorted across
    // archives, and the argument is a name prefix, so game.txt is left out here.
    EXPECT_EQ(data_files.list_files("maps/"),
              (std::vector<std::string>{"maps/a", "maps/b", "maps/c", "maps/d"}));
    EXPECT_EQ(data_files.list_files("g"), (std::vector<std::string>{"game.txt"}));
}

TEST_F(compound, archive_that_does_not_open_is_not_added)
{
    lantrix_test::recorded_log log;
    // A missing file logs an open failure and is not added; a too-short file and a three-byte
    // memory block are refused as well.
    EXPECT_FALSE(data_files.add_res_archive(folder.file("res01p")));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"res_archive: Unable to open file '" + (folder.file("res01p")) + "'"}));
    EXPECT_FALSE(data_files.add_res_archive(folder.write("res01", "short")));
    EXPECT_FALSE(data_files.add_memory_archive("abc", 3));
    EXPECT_THROW(data_files.read("a"), file_not_found);
    EXPECT_FALSE(data_files.exists("a"));
}

TEST_F(compound, memory_archives_are_asked_in_order_too)
{
    const std::string block = pack_memory_res_archive({{"a", "from memory"}, {"m", "memory only"}});
    data_files.add_res_archive(archive_file("res01", {{"a", "from file"}}));
    ASSERT_TRUE(data_files.add_memory_archive(block.data(), int(block.size())));
    // The res file was added before the memory block, so its copy of a wins; m is found only in
    // the block.
    EXPECT_EQ(data_files.read("a"), "from file");
    EXPECT_EQ(data_files.read("m"), "memory only");
}

TEST_F(compound, writes_reach_the_first_directory_archive_only)
{
    data_files.add_res_archive(archive_file("res00", {{"a", "1"}}));
    data_files.add_dir_archive(folder.file("first"));
    data_files.add_dir_archive(folder.file("second"));
    // The directories are created after being added; the write below still lands in first.
    boost::filesystem::create_directories(folder.file("first"));
    boost::filesystem::create_directories(folder.file("second"));
    data_files.write("config", "settings");
    EXPECT_EQ(lantrix_test::read_file(folder.file("first/config")), "settings");
    EXPECT_FALSE(boost::filesystem::exists(folder.file("second/config")));
    // Written files are read back through the compound archive too.
    EXPECT_EQ(data_files.read("config"), "settings");
}

TEST_F(compound, write_without_a_directory_archive_is_refused)
{
    lantrix_test::recorded_log log;
    data_files.add_res_archive(archive_file("res00", {{"a", "1"}}));
    // With only a res archive there is nowhere to write: the refusal is logged with the same
    // message a read-only store gives, and the read returns the old content.
    data_files.write("a", "2");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Cannot write file 'a': filesystem not configured for writing."}));
    EXPECT_EQ(data_files.read("a"), "1");
}

}
