#include "ostrel/util/filesystem/archive.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/memory_res_archive.hpp"
#include "res_pack/res_packer.hpp"
#include "support/recorded_log.hpp"

namespace {

using namespace ostrel::filesystem;

TEST(archive, read_text_normalises_and_read_keeps_the_bytes)
{
    const std::string bytes = "\xEF\xBB\xBF" "line one\r\nline two\rend";
    const std::string block = ostrel::tools::pack_memory_res_archive({{"t.txt", bytes}});
    memory_res_archive store(block.data(), int(block.size()));
    archive& a = store;
    EXPECT_EQ(a.read_text("t.txt"), "line one\nline two\nend");
    std::string out = "old";
    a.read_text("t.txt", out);
    EXPECT_EQ(out, "line one\nline two\nend");
    EXPECT_EQ(a.read("t.txt"), bytes);
    EXPECT_THROW(a.read_text("missing"), ostrel::file_not_found);
}

TEST(archive, write_is_refused_with_a_message)
{
    const std::string block = ostrel::tools::pack_memory_res_archive({{"t.txt", "kept"}});
    memory_res_archive store(block.data(), int(block.size()));
    lantrix_test::recorded_log log;
    store.write("t.txt", "replaced");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Cannot write file 't.txt': filesystem not configured for writing."}));
    EXPECT_EQ(log.levels.at(0), ostrel::error_level);
    EXPECT_EQ(store.read("t.txt"), "kept");
}

}
