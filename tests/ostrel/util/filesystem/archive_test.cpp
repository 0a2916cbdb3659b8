/*
 * Checks the behaviour shared by the archive stores. A memory block packed by the res packer backs
 * most tests. read returns the stored bytes unchanged, read_text returns normalised text, write on
 * a read-only store logs an error and changes nothing, and conversion or size errors are data
 * errors naming the file. The store_kinds table builds the same seven-byte file in each kind of
 * store, so one test can check the size limit of read across all of them.
 */
#include "ostrel/util/filesystem/archive.hpp"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "ostrel/util/exception.hpp"
#include "ostrel/util/filesystem/compound_archive.hpp"
#include "ostrel/util/filesystem/dir_archive.hpp"
#include "ostrel/util/filesystem/memory_res_archive.hpp"
#include "ostrel/util/filesystem/res_archive.hpp"
#include "res_pack/res_packer.hpp"
#include "support/address_space_limit.hpp"
#include "support/error_description.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::filesystem;
using lantrix_test::named_data_error_of;

TEST(archive, read_text_normalises_and_read_keeps_the_bytes)
{
    const std::string bytes = "\xEF\xBB\xBF" "line one\r\nline two\rend";
    const std::string block = ostrel::tools::pack_memory_res_archive({{"t.txt", bytes}});
    memory_res_archive store(block.data(), int(block.size()));
    archive& a = store;
    // The three leading bytes are dropped, and both CR LF and a lone CR become LF; read on the
    // lines below keeps every byte.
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
    // The refused write leaves the stored text unchanged.
    EXPECT_EQ(store.read("t.txt"), "kept");
}

TEST(archive, text_that_cannot_be_converted_names_its_file)
{
    const std::string block = ostrel::tools::pack_memory_res_archive({
        {"areas/lone.txt", std::string("\xFF\xFE\x00\xD8" "a\0", 6)},
        {"areas/nonchar.txt", std::string("\xFE\xFF\xFF\xFE", 4)},
    });
    memory_res_archive store(block.data(), int(block.size()));
    // named_data_error_of pairs the error description with the attached file name; each bad text
    // gives its own description.
    EXPECT_EQ(named_data_error_of([&] { store.read_text("areas/lone.txt"); }),
              std::make_pair(std::string("Invalid UTF-16"), std::string("areas/lone.txt")));
    EXPECT_EQ(named_data_error_of([&] { store.read_text("areas/nonchar.txt"); }),
              std::make_pair(std::string("Invalid code point"), std::string("areas/nonchar.txt")));
}

// Each kind of store holding the same file, "name.txt" of seven bytes.
struct store_kind {
    const char* kind;
    // Builds the store from a fresh temporary folder or from the packed block; the block is made
    // once before the loop and outlives every store made from it.
    std::function<std::unique_ptr<archive>(const lantrix_test::temp_folder&, const std::string& block)> make;
};

const std::vector<ostrel::tools::res_file> seven_bytes = {{"name.txt", "seven b"}};

const store_kind store_kinds[] = {
    {"res file", [](const lantrix_test::temp_folder& folder, const std::string&) {
         return std::make_unique<res_archive>(folder.write("res00", ostrel::tools::pack_res_archive(seven_bytes)));
     }},
    {"memory block", [](const lantrix_test::temp_folder&, const std::string& block) {
         return std::make_unique<memory_res_archive>(block.data(), int(block.size()));
     }},
    {"folder", [](const lantrix_test::temp_folder& folder, const std::string&) {
         folder.write("files/name.txt", "seven b");
         return std::make_unique<dir_archive>(folder.file("files"));
     }},
    {"compound", [](const lantrix_test::temp_folder& folder, const std::string&) {
         auto store = std::make_unique<compound_archive>();
         store->add_res_archive(folder.write("res00", ostrel::tools::pack_res_archive(seven_bytes)));
         return store;
     }},
};

TEST(archive, every_store_refuses_a_file_larger_than_its_reader_takes)
{
    const std::string block = ostrel::tools::pack_memory_res_archive(seven_bytes);
    for (const store_kind& kind : store_kinds) {
        lantrix_test::temp_folder folder;
        const std::unique_ptr<archive> store = kind.make(folder, block);
        std::string out;
        // The third argument is the largest size taken: a file of exactly that size is read, and
        // one byte more is refused as too large.
        store->read("name.txt", out, 7);
        EXPECT_EQ(out, "seven b") << kind.kind;
        EXPECT_EQ(named_data_error_of([&] { store->read("name.txt", out, 6); }),
                  std::make_pair(std::string("file too large"), std::string("name.txt")))
            << kind.kind;
    }
}

// A few kilobytes that decode to more text than any reader takes are refused
// before they are decoded.
TEST(archive, read_text_refuses_a_text_beyond_its_bound_before_decoding_it)
{
    // The spaces pack into under 64 KiB, as the next line checks, yet need more than max_text_size
    // bytes once decoded.
    static const std::string block = ostrel::tools::pack_memory_res_archive({
        {"game.txt", std::string(archive::max_text_size + 1, ' ')},
        {"short.txt", "short"},
    });
    ASSERT_LT(block.size(), 64u << 10);
    memory_res_archive store(block.data(), int(block.size()));
    // The read runs with address space growth capped at 8 MiB; the lambda returns 0 only when it
    // sees the expected file too large error naming game.txt.
    const int result = lantrix_test::run_with_address_space_growth_limit(8 << 20, [&] {
        const auto error = named_data_error_of([&] { store.read_text("game.txt"); });
        return error == std::make_pair(std::string("file too large"), std::string("game.txt")) ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
    // The store still serves other files after the refusal.
    EXPECT_EQ(store.read_text("short.txt"), "short");
}

}
