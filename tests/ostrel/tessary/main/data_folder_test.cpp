/*
 * Checks how the game finds and mounts its data: calculate_path_prefix turns argv[0] into the
 * folder prefix of the archives, and open_data_archives opens the archives under that prefix into
 * one compound_archive, in which a name held by several archives is read from the one with the
 * highest priority.
 */
#include "ostrel/tessary/main/data_folder.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/filesystem/compound_archive.hpp"
#include "res_pack/res_packer.hpp"
#include "support/temp_folder.hpp"

namespace {

using ostrel::tessary::calculate_path_prefix;
using ostrel::tessary::open_data_archives;

// The prefix is argv0 up to and including its last slash; the bundle case needs a folder before
// Contents/MacOS and the program directly inside MacOS, and it matches case-sensitively, as the
// last three rows show.
TEST(data_folder, archives_lie_beside_the_program)
{
    const struct {
        const char* argv0;
        const char* prefix;
    } cases[] = {
        {"/opt/lantrix/lantrix_saga", "/opt/lantrix/"},
        {"build/lantrix_saga", "build/"},
        {"./lantrix_saga", "./"},
        {"lantrix_saga", ""},
        {"", ""},
        {"/lantrix_saga", "/"},
        // Inside an application bundle the archives lie in its top folder.
        {"/Applications/Lantrix Saga.app/Contents/MacOS/Lantrix Saga", "/Applications/Lantrix Saga.app/"},
        {"Contents/MacOS/lantrix_saga", ""},
        {"/x/Contents/MacOS/bin/lantrix_saga", "/x/Contents/MacOS/bin/"},
        {"/x/contents/macos/lantrix_saga", "/x/contents/macos/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculate_path_prefix(c.argv0), c.prefix) << c.argv0;
}

TEST(data_folder, patch_archives_come_first_and_a_missing_archive_is_skipped)
{
    lantrix_test::temp_folder folder;
    // Every file in an archive holds that archive's name, so a read tells which archive answered.
    const auto archive_with = [](const std::vector<std::string>& names, const std::string& origin) {
        std::vector<ostrel::tools::res_file> files;
        for (const auto& name : names)
            files.push_back({name, origin});
        return ostrel::tools::pack_res_archive(files);
    };
    lantrix_test::write_file(folder.file("res00"), archive_with({"a", "b", "c", "d"}, "res00"));
    lantrix_test::write_file(folder.file("res00p"), archive_with({"b", "c", "d"}, "res00p"));
    lantrix_test::write_file(folder.file("res01p"), archive_with({"d"}, "res01p"));
    const std::string prefix = folder.path().string() + "/";

    ostrel::filesystem::compound_archive store;
    // A missing archive is reported once on stderr and skipped, so the other three still answer
    // reads.
    testing::internal::CaptureStderr();
    open_data_archives(store, prefix);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "res_archive: Unable to open file '" + prefix + "res01'\n");

    // b is in res00 and res00p and comes from res00p; d comes from res01p, the highest priority.
    EXPECT_EQ(store.read("a"), "res00");
    EXPECT_EQ(store.read("b"), "res00p");
    EXPECT_EQ(store.read("d"), "res01p");

    // With the chapter archive present it comes before the base archives.
    lantrix_test::write_file(folder.file("res01"), archive_with({"c", "d"}, "res01"));
    ostrel::filesystem::compound_archive complete;
    open_data_archives(complete, prefix);
    // With res01 present, c comes from res01 over res00p, yet d still comes from res01p.
    EXPECT_EQ(complete.read("c"), "res01");
    EXPECT_EQ(complete.read("d"), "res01p");
}

}
