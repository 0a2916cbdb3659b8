/*
 * Checks the resource archive packer: the exact byte layout it writes, the file list it takes from
 * a folder, and the res_pack program, whose output the archive reader must be able to open.
 */
#include "res_pack/res_packer.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/filesystem/dir_archive.hpp"
#include "ostrel/util/filesystem/res_archive.hpp"
#include "ostrel/util/lzma.hpp"
#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel;
using ostrel::tools::res_file;

// The layout byte by byte: streams in order, the directory, the trailer.
TEST(res_packer, writes_streams_then_directory_then_trailer)
{
    const std::vector<res_file> files = {{"a.txt", "alpha"}, {"b", ""}};
    // The 100 is written as the last value of the archive.
    const std::string packed = ostrel::tools::pack_res_archive(files, 100);
    const std::string a = lzma_compress("alpha");
    const std::string b = lzma_compress("");

    std::ostringstream expected;
    expected << a << b;
    save(expected, 2);
    save(expected, std::string("a.txt"));
    // Each directory entry holds the name, the offset of its stream, the compressed size and the
    // original size; "alpha" starts at 0 and is 5 bytes before packing.
    save(expected, 0u);
    save(expected, unsigned(a.size()));
    save(expected, 5u);
    save(expected, std::string("b"));
    save(expected, unsigned(a.size()));
    save(expected, unsigned(b.size()));
    save(expected, 0u);
    // This is the directory offset: the directory starts right after both streams.
    save(expected, int(a.size() + b.size()));
    save(expected, 100u);
    EXPECT_EQ(packed, expected.str());

    const std::string block = ostrel::tools::pack_memory_res_archive(files);
    // The in-memory form is the plain archive minus its last four bytes.
    EXPECT_EQ(block, ostrel::tools::pack_res_archive(files).substr(0, packed.size() - 4));
}

TEST(res_packer, files_of_a_folder_are_its_files_by_relative_name)
{
    lantrix_test::temp_folder folder;
    folder.write("data/maps/a.tessary_map", "map");
    folder.write("data/version.txt", "1.0\n");
    // A name beginning with a dot, as here, is left out of the list.
    folder.write("data/.hidden", "no");
    filesystem::dir_archive source(folder.file("data"));
    const std::vector<res_file> files = ostrel::tools::files_of(source);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "maps/a.tessary_map");
    EXPECT_EQ(files[0].data, "map");
    EXPECT_EQ(files[1].name, "version.txt");
    EXPECT_EQ(files[1].data, "1.0\n");
}

TEST(res_pack_command, packs_folders_and_named_files_in_order)
{
    lantrix_test::temp_folder folder;
    folder.write("data/maps/a.tessary_map", "map");
    folder.write("data/version.txt", "from folder");
    const std::string single = folder.write("v.txt", "from file");
    const std::string out = folder.file("res00");
    // Arguments after the output are folders or name=path pairs; the later entry for version.txt
    // wins.
    ASSERT_EQ(lantrix_test::run_program({RES_PACK_COMMAND, out, folder.file("data"), "version.txt=" + single}), 0);

    filesystem::res_archive archive(out);
    ASSERT_TRUE(archive.is_open());
    EXPECT_EQ(archive.list_files(""), (std::vector<std::string>{"maps/a.tessary_map", "version.txt"}));
    EXPECT_EQ(archive.read("maps/a.tessary_map"), "map");
    EXPECT_EQ(archive.read("version.txt"), "from file");
}

TEST(res_pack_command, unreadable_input_fails_without_an_archive)
{
    lantrix_test::temp_folder folder;
    const std::string out = folder.file("res00");
    // A missing folder or named file ends with status 1 and no arguments with status 2, and none
    // of these runs leaves an archive.
    EXPECT_EQ(lantrix_test::run_program({RES_PACK_COMMAND, out, folder.file("no_folder")}), 1);
    EXPECT_EQ(lantrix_test::run_program({RES_PACK_COMMAND, out, "x=" + folder.file("no_file")}), 1);
    EXPECT_EQ(lantrix_test::run_program({RES_PACK_COMMAND}), 2);
    EXPECT_FALSE(boost::filesystem::exists(out));
}

}
