/*
 * Checks read_version_text on a version.txt packed alone into a fresh in-memory archive for each
 * case, including a missing file. Only one trailing line feed is dropped: "1.0\n\n" gives "1.0\n".
 * A text of 1 << 20 (1048576) sevens is cut to 100 bytes. For the two-byte pieces, "v" plus 60
 * pieces is 121 bytes. Cutting at 100 would split a piece, so the result stops at "v" plus 49
 * pieces: 99 bytes.
 */
#include "ostrel/tessary/main/version_string.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/compound_archive.hpp"
#include "res_pack/res_packer.hpp"

namespace {

using ostrel::tessary::read_version_text;

std::string repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(version_string, one_trailing_line_feed_is_dropped_from_the_text)
{
    const struct {
        std::string file;
        std::string version;
    } cases[] = {
        {"1.0.3\n", "1.0.3"},
        {"1.0\n\n", "1.0\n"},
        {"2.0", "2.0"},
        {"", ""},
        {"\n", ""},
        {"1.1\r\n", "1.1"},
        {"\xEF\xBB\xBF" "1.2\n", "1.2"},
        // A text of one huge line is cut to what the title screen shows, and
        // never inside a character.
        {std::string(1 << 20, '7') + "\n", std::string(100, '7')},
        {"v" + repeated("\xC3\xA9", 60), "v" + repeated("\xC3\xA9", 49)},
    };
    for (const auto& c : cases) {
        const std::string bytes = ostrel::tools::pack_memory_res_archive({{"version.txt", c.file}});
        ostrel::filesystem::compound_archive store;
        ASSERT_TRUE(store.add_memory_archive(bytes.data(), static_cast<int>(bytes.size())));
        // Only the first 40 bytes of the file go into a failure message, so the huge case stays
        // readable.
        EXPECT_EQ(read_version_text(store), c.version) << '"' << c.file.substr(0, 40) << '"';
    }
}

// An archive store with nothing added holds no version.txt.
TEST(version_string, missing_file_raises_file_not_found)
{
    ostrel::filesystem::compound_archive store;
    EXPECT_THROW(read_version_text(store), ostrel::file_not_found);
}

}
