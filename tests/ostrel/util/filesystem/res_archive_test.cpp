/*
 * Tests res_archive, which reads a packed archive from a file, and memory_res_archive, which reads
 * one from a block in memory, against archives built by pack_res_archive. The trailer's first 4
 * bytes hold the directory offset, the directory starts with an entry count, and each entry holds
 * a name length, the name, an offset, a stored size and a size, all little-endian. The
 * parameterised res_reader suite runs each shared test on both readers, and the plain tests cover
 * behaviour of one reader alone. The layout helper finds single fields so that a test can damage
 * exactly one of them and check the error message, the file name it carries and the log.
 */
#include "ostrel/util/filesystem/res_archive.hpp"

#include <chrono>
#include <future>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/filesystem/memory_res_archive.hpp"
#include "res_pack/res_packer.hpp"
#include "support/address_space_limit.hpp"
#include "support/error_description.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel;
using namespace ostrel::filesystem;
using ostrel::tools::pack_res_archive;
using ostrel::tools::res_file;
using lantrix_test::data_error_of;

// incorrect_size is expected when an entry's recorded size disagrees with what its stream decodes
// to. beyond_end is expected when an entry's offset and stored size reach past the archive's end,
// which includes a file that has shrunk since it was opened.
const char* const incorrect_size = "LZMA error: compressed stream contains incorrect size data.";
const char* const beyond_end = "res_archive: entry data beyond the end of the archive.";

// Reads a little-endian u32 with the lowest byte first, so bytes 01 02 00 00 give 0x0201 = 513.
// Each byte is cast to unsigned char first so that bytes of 0x80 and above are not sign-extended
// into the upper bits.
std::uint32_t u32_at(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

// The inverse of u32_at, it writes v low byte first over the four bytes at `at`, which must
// already exist in bytes.
void put_u32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Where the fields of a packed archive (base_offset 0) lie.
struct layout {
    // The directory offset is read from the trailer, and it equals the directory's position in the
    // string only when the base offset is 0.
    explicit layout(const std::string& file) : size(file.size()), directory(u32_at(file, file.size() - 8)) {}
    std::size_t trailer() const { return size - 8; }
    std::size_t count() const { return directory; }
    // The fields of the first directory entry, whose name has `name_length` bytes.
    std::size_t name_length() const { return directory + 4; }
    // For a one-byte name the offset lies at directory + 9, the stored size at directory + 13 and
    // the size at directory + 17.
    std::size_t offset(std::size_t name_length) const { return directory + 8 + name_length; }
    std::size_t stored_size(std::size_t name_length) const { return offset(name_length) + 4; }
    std::size_t entry_size(std::size_t name_length) const { return offset(name_length) + 8; }
    std::size_t size;
    std::size_t directory;
};

// The base offset is left at the packer's default, which is the base-0 form that layout and
// res_reader expect.
std::string packed(const std::vector<res_file>& files) { return pack_res_archive(files); }

// The entries include bytes of zero and 0xFF, an empty entry, a 200000-byte entry and names under
// folders, given in unsorted order.
const std::vector<res_file> sample_files = {
    {"game.txt", "script"},
    {"maps/intro.tessary_map", std::string("\x01\x00\x02\x00\xFF", 5)},
    {"maps/zz.tessary_map", "z"},
    {"areas/forest.txt", "forest"},
    {"mail.txt", "post"},
    {"empty.txt", ""},
    {"big.bin", std::string(200000, '\x7F')},
};

enum class form { file, memory };

// Gives the suffix of each test name, so a failure names the reader it came from.
std::string form_name(const testing::TestParamInfo<form>& info)
{
    return info.param == form::file ? "file" : "memory";
}

// Each test runs on the file reader and on the memory reader, which share the
// directory and entry format. Archives are given in the file form with
// base_offset 0; the memory form is the same bytes less the last 4.
class res_reader : public testing::TestWithParam<form> {
protected:
    // The file form writes the bytes to data.res and opens them from there. The memory form strips
    // the last 4 bytes and points memory_res_archive into block, so the returned reference stays
    // valid only until the next call.
    archive& open(const std::string& file_bytes)
    {
        if (GetParam() == form::file) {
            file_archive = std::make_unique<res_archive>(folder.write("data.res", file_bytes));
            return *file_archive;
        }
        // The old memory archive is dropped before block is reassigned, since reassigning can move
        // the bytes it points into.
        memory_archive.reset();
        block = file_bytes.substr(0, file_bytes.size() - 4);
        memory_archive = std::make_unique<memory_res_archive>(block.data(), int(block.size()));
        return *memory_archive;
    }
    bool is_open() const
    {
        return file_archive ? file_archive->is_open() : memory_archive->is_open();
    }

    lantrix_test::temp_folder folder;
    lantrix_test::recorded_log log;
    std::string block;
    std::unique_ptr<res_archive> file_archive;
    std::unique_ptr<memory_res_archive> memory_archive;
};

// Runs every TEST_P twice, once with each reader, suffixed "file" and "memory".
INSTANTIATE_TEST_SUITE_P(forms, res_reader, testing::Values(form::file, form::memory), form_name);

// Names match exactly and with case: neither a different case nor a prefix of a name finds the
// entry, and a good archive logs nothing.
TEST_P(res_reader, reads_every_entry_by_its_exact_name)
{
    archive& a = open(packed(sample_files));
    ASSERT_TRUE(is_open());
    for (const res_file& f : sample_files) {
        EXPECT_TRUE(a.exists(f.name)) << f.name;
        EXPECT_EQ(a.read(f.name), f.data) << f.name;
    }
    EXPECT_FALSE(a.exists("GAME.TXT"));
    EXPECT_THROW(a.read("GAME.TXT"), file_not_found);
    EXPECT_THROW(a.read("game.tx"), file_not_found);
    EXPECT_TRUE(log.lines.empty());
}

// When two entries share a name, read returns the later entry and the listing shows the name once.
TEST_P(res_reader, duplicate_name_later_entry_wins)
{
    archive& a = open(packed({{"game.txt", "first"}, {"other", "x"}, {"game.txt", "second"}}));
    EXPECT_EQ(a.read("game.txt"), "second");
    EXPECT_EQ(a.list_files(""), (std::vector<std::string>{"game.txt", "other"}));
}

TEST_P(res_reader, missing_name_carries_the_name)
{
    archive& a = open(packed(sample_files));
    try {
        a.read("maps/missing.tessary_map");
        FAIL() << "no exception";
    } catch (const file_not_found& e) {
        EXPECT_EQ(*boost::get_error_info<file_name_info>(e), "maps/missing.tessary_map");
    }
}

TEST_P(res_reader, empty_or_negative_count_is_an_open_empty_archive)
{
    // 0xFFFFFFFF and 0x80000000 are negative as signed 32-bit numbers (-1 and the minimum). Like
    // 0, they give an open archive with no entries and no log line.
    for (std::uint32_t count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        std::string bytes = packed({});
        put_u32(bytes, layout(bytes).count(), count);
        archive& a = open(bytes);
        EXPECT_TRUE(is_open()) << count;
        EXPECT_FALSE(a.exists("a"));
        EXPECT_THROW(a.read("a"), file_not_found);
        EXPECT_TRUE(a.list_files("").empty());
    }
    EXPECT_TRUE(log.lines.empty());
}

// Matching is by bytes, so "Maps/" finds nothing, "ma" also takes mail.txt, and results come in
// ascending byte order.
TEST_P(res_reader, lists_names_by_byte_prefix_in_ascending_order)
{
    archive& a = open(packed(sample_files));
    struct row {
        std::string prefix;
        std::vector<std::string> names;
    };
    const row rows[] = {
        {"maps/", {"maps/intro.tessary_map", "maps/zz.tessary_map"}},
        {"ma", {"mail.txt", "maps/intro.tessary_map", "maps/zz.tessary_map"}},
        {"areas/", {"areas/forest.txt"}},
        {"Maps/", {}},
        {"zzz", {}},
        {"", {"areas/forest.txt", "big.bin", "empty.txt", "game.txt", "mail.txt",
              "maps/intro.tessary_map", "maps/zz.tessary_map"}},
    };
    for (const row& r : rows)
        EXPECT_EQ(a.list_files(r.prefix), r.names) << "prefix '" << r.prefix << "'";
}

TEST_P(res_reader, size_zero_in_the_directory_takes_the_stream_size)
{
    std::string bytes = packed({{"t", "twelve bytes"}});
    // "twelve bytes" is 12 bytes long, and the size field of the one-byte name "t" is zeroed so
    // that the stream's own size is used.
    put_u32(bytes, layout(bytes).entry_size(1), 0);
    EXPECT_EQ(open(bytes).read("t"), "twelve bytes");
}

TEST_P(res_reader, size_differing_from_the_stream_fails)
{
    std::string bytes = packed({{"t", "twelve bytes"}});
    // A recorded size of 13 against a stream of 12 bytes is refused rather than padded or cut.
    put_u32(bytes, layout(bytes).entry_size(1), 13);
    archive& a = open(bytes);
    EXPECT_EQ(data_error_of([&] { a.read("t"); }), incorrect_size);
}

// The sizes an archive claims are checked against what it holds before they
// are used: each row damages one field of a good archive.
TEST_P(res_reader, lying_entry_fields_fail_that_entry_only)
{
    const std::vector<res_file> files = {{"a", "alpha alpha alpha"}, {"b", "beta"}};
    const std::string good = packed(files);
    layout at(good);
    struct row {
        const char* what;
        std::size_t field;
        std::uint32_t value;
        std::string message;
    };
    // Both the offset of 0x7FFFFF00 and 0xFFFFFFF0, which wraps past zero when added in 32 bits,
    // land beyond the end. A stored size of 20 ends the stream early and fails with the library's
    // code, and a stored size of 3 is too short for the stream's header.
    const row rows[] = {
        {"offset beyond the file", at.offset(1), 0x7FFFFF00u, beyond_end},
        {"offset wrapping around", at.offset(1), 0xFFFFFFF0u, beyond_end},
        {"stored size beyond the file", at.stored_size(1), 0xFFFFFFFFu, beyond_end},
        {"gigabytes from a few bytes", at.entry_size(1), 0xFFFFFFFFu, incorrect_size},
        {"stored size cut short", at.stored_size(1), 20, "LZMA error: 6"},
        {"stored size of 3", at.stored_size(1), 3, "LZMA error: compressed stream too short to contain header."},
    };
    for (const row& r : rows) {
        std::string bytes = good;
        put_u32(bytes, r.field, r.value);
        archive& a = open(bytes);
        ASSERT_TRUE(is_open()) << r.what;
        // The error must carry the entry's name, "a", as well as the message.
        EXPECT_EQ(lantrix_test::named_data_error_of([&] { a.read("a"); }), std::make_pair(r.message, std::string("a")))
            << r.what;
        // The next read starts afresh.
        EXPECT_EQ(a.read("b"), "beta") << r.what;
    }
}

// Some 600 KB of stored data pass the bound of 8192 decoded bytes per stored
// byte with a claim of 4 GB. The claims are compared before anything is
// allocated, and the output grows only as far as the data really decodes.
TEST_P(res_reader, claimed_gigabytes_fail_within_the_memory_the_data_can_fill)
{
    // The fixed seed gives the same random noise on every run, and random data barely compresses,
    // so the stored size stays near the 600000 bytes.
    std::mt19937 random(7);
    std::string noise(600000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    const std::string good = packed({{"n", noise}});
    layout at(good);
    // The entry's stream is the first in the file; its size field is at 5.
    const std::size_t stream_size_field = 5;
    struct row {
        const char* what;
        std::uint32_t entry_size;
        std::uint32_t stream_size;
        std::string message;
    };
    // In the first row the stream still states the true size, so the mismatch is caught. In the
    // other two rows the decoder believes the claim and fails only when the data runs out, and an
    // entry size of 0 defers to the stream's claim.
    const row rows[] = {
        {"the entry claims them", 0xFFFFFFF0u, std::uint32_t(noise.size()), incorrect_size},
        {"the entry and its stream claim them", 0xFFFFFFF0u, 0xFFFFFFF0u, "LZMA error: 6"},
        {"the stream claims them for an entry of size 0", 0, 0xFFFFFFF0u, "LZMA error: 6"},
    };
    for (const row& r : rows) {
        std::string bytes = good;
        put_u32(bytes, at.entry_size(1), r.entry_size);
        put_u32(bytes, stream_size_field, r.stream_size);
        archive& a = open(bytes);
        ASSERT_TRUE(is_open()) << r.what;
        // The read runs with address-space growth held to 64 << 20 bytes (64 MiB), far below the 4
        // GB claimed. The lambda returns 0 only if the expected message came.
        const int result = lantrix_test::run_with_address_space_growth_limit(64 << 20, [&] {
            return data_error_of([&] { a.read("n"); }) == r.message ? 0 : 1;
        });
        EXPECT_EQ(result, 0) << r.what;
    }
}

TEST_P(res_reader, damaged_directory_leaves_the_archive_closed)
{
    const std::string good = packed({{"name", "data"}, {"other", "more"}});
    layout at(good);
    struct row {
        const char* what;
        std::string bytes;
    };
    // Each copy of good damages one field. The directory offset is set to the file size, just past
    // the last byte, or to 0xFFFFFFF0, and the count is raised to 2000000000 or to 3 for an
    // archive that holds 2 entries.
    std::string beyond = good;
    put_u32(beyond, at.trailer(), std::uint32_t(good.size()));
    std::string negative = good;
    put_u32(negative, at.trailer(), 0xFFFFFFF0u);
    std::string billions = good;
    put_u32(billions, at.count(), 2000000000u);
    std::string one_more = good;
    put_u32(one_more, at.count(), 3);
    std::string long_name = good;
    put_u32(long_name, at.name_length(), 0xFFFFFFF0u);
    std::string name_to_the_end = good;
    // The name then starts at name_length() + 4 and runs to the last byte of the file, over the
    // trailer.
    put_u32(name_to_the_end, at.name_length(), std::uint32_t(good.size() - at.name_length() - 4));
    std::string count_zero = good;
    put_u32(count_zero, at.count(), 0);
    std::string one_less = good;
    put_u32(one_less, at.count(), 1);
    const row rows[] = {
        {"directory offset beyond the file", beyond},
        {"negative directory offset", negative},
        {"count of billions", billions},
        {"count one more than the entries", one_more},
        {"name length beyond the file", long_name},
        {"name running into the trailer", name_to_the_end},
        {"nothing but a trailer", std::string("\0\0\0\0\0\0\0\0", 8)},
        // Bytes between the directory and the trailer that no entry accounts
        // for: no archive, though its trailer and count would read as one.
        {"count of 0 before the entries", count_zero},
        {"count one less than the entries", one_less},
        {"zeros", std::string(100, '\0')},
    };
    for (const row& r : rows) {
        archive& a = open(r.bytes);
        EXPECT_FALSE(is_open()) << r.what;
        EXPECT_TRUE(a.list_files("").empty()) << r.what;
    }
    // Every refusal logs exactly one line.
    EXPECT_EQ(log.lines.size(), std::size(rows));
}

TEST(res_archive, file_shorter_than_its_trailer_is_refused)
{
    lantrix_test::temp_folder folder;
    lantrix_test::recorded_log log;
    // Sizes 0 to 7 are all shorter than the 8-byte trailer, and each attempt adds one log line
    // naming the path.
    for (std::size_t n = 0; n < 8; ++n) {
        std::string path = folder.write("short", std::string(n, '\0'));
        res_archive a(path);
        EXPECT_FALSE(a.is_open()) << n;
        EXPECT_FALSE(a.exists("x"));
        ASSERT_EQ(log.lines.size(), n + 1);
        EXPECT_EQ(log.lines.back(), "res_archive: Damaged archive file '" + path + "'");
    }
}

// A file of zeros reads as a trailer pointing at a directory of no entries
// at its start, with all the rest unaccounted for. Only the trailer and the
// directory's first bytes are read before it is refused.
TEST(res_archive, huge_file_of_zeros_is_refused_without_being_read)
{
    lantrix_test::temp_folder folder;
    const std::string path = folder.write("res01", "");
    // Sparse: no disk space taken.
    boost::filesystem::resize_file(path, std::uint64_t(1) << 30);
    // The log is created inside the limited call, so its lines are checked there, and reading the
    // whole file would break the 64 MiB limit.
    const int result = lantrix_test::run_with_address_space_growth_limit(64 << 20, [&] {
        lantrix_test::recorded_log log;
        const res_archive a(path);
        return !a.is_open() && log.lines == std::vector<std::string>{"res_archive: Damaged archive file '" + path + "'"}
            ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

// Opening a FIFO for reading would wait until a writer opens it.
TEST(res_archive, fifo_is_refused_without_waiting_for_a_writer)
{
    lantrix_test::temp_folder folder;
    const std::string path = folder.file("res01");
    // The FIFO has no writer, so a blocking open for reading would never return.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    lantrix_test::recorded_log log;
    // The open runs on another thread so that the test can give up after 10 seconds instead of
    // hanging.
    std::future<bool> opened = std::async(std::launch::async, [&] { return res_archive(path).is_open(); });
    const bool waited = opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    if (waited) {
        // Lets a blocked opening go on, so that the test can end.
        const int writer = ::open(path.c_str(), O_WRONLY);
        ::close(writer);
    }
    EXPECT_FALSE(waited);
    EXPECT_FALSE(opened.get());
    // The FIFO is reported as a file that cannot be opened.
    EXPECT_EQ(log.lines, std::vector<std::string>{"res_archive: Unable to open file '" + path + "'"});
}

TEST(res_archive, unopenable_file_is_logged_and_closed)
{
    lantrix_test::temp_folder folder;
    lantrix_test::recorded_log log;
    res_archive a(folder.file("missing"));
    EXPECT_FALSE(a.is_open());
    EXPECT_FALSE(a.exists("game.txt"));
    EXPECT_TRUE(a.list_files("").empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"res_archive: Unable to open file '" + (folder.file("missing")) + "'"}));
    EXPECT_EQ(log.levels.at(0), error_level);
}

TEST(res_archive, appended_behind_other_bytes)
{
    lantrix_test::temp_folder folder;
    const std::string front = "an executable, say, or any other data";
    // The front is 37 bytes, and its length is given to the packer as the base offset, while the
    // trailer at the file's end still locates the archive.
    std::string path = folder.write("joined", front + pack_res_archive(sample_files, std::uint32_t(front.size())));
    res_archive a(path);
    ASSERT_TRUE(a.is_open());
    for (const res_file& f : sample_files)
        EXPECT_EQ(a.read(f.name), f.data) << f.name;
}

TEST(res_archive, file_shrunk_while_open_gives_data_errors_until_it_is_whole_again)
{
    lantrix_test::temp_folder folder;
    const std::string bytes = pack_res_archive(sample_files);
    const std::string path = folder.write("res00", bytes);
    res_archive a(path);
    ASSERT_TRUE(a.is_open());
    // The directory read at opening survives the resize, but every read then fails with
    // beyond_end.
    boost::filesystem::resize_file(path, 0);
    for (const res_file& f : sample_files)
        EXPECT_EQ(data_error_of([&] { a.read(f.name); }), beyond_end) << f.name;
    // Written again in place: the archive reads it as before.
    lantrix_test::write_file(path, bytes);
    for (const res_file& f : sample_files)
        EXPECT_EQ(a.read(f.name), f.data) << f.name;
}

TEST(res_archive, reopening_replaces_the_entries_and_close_empties_them)
{
    lantrix_test::temp_folder folder;
    res_archive a(folder.write("one", pack_res_archive({{"one.txt", "1"}})));
    // Opening a second file drops the first file's entries, and close leaves no entries to list.
    a.open(folder.write("two", pack_res_archive({{"two.txt", "2"}})));
    EXPECT_FALSE(a.exists("one.txt"));
    EXPECT_EQ(a.read("two.txt"), "2");
    a.close();
    EXPECT_FALSE(a.is_open());
    EXPECT_TRUE(a.list_files("").empty());
}

TEST(res_archive, read_of_a_closed_archive_stops_the_program)
{
    // No temporary folder: the dying child would leave it behind.
    res_archive a("/nonexistent-folder/res00");
    // EXPECT_DEATH runs the read in a child process and matches the assertion text as a regular
    // expression, hence the escaped parentheses.
    EXPECT_DEATH(a.read("x"), "failed assertion `this->is_open\\(\\)'");
}

TEST(memory_res_archive, block_shorter_than_its_trailer_is_refused)
{
    lantrix_test::recorded_log log;
    const char bytes[4] = {};
    // Lengths of -1 to 3 are refused: a memory block lacks the file's last 4 bytes, so it needs at
    // least 4 bytes of trailer.
    for (int n = -1; n < 4; ++n) {
        memory_res_archive a(bytes, n);
        EXPECT_FALSE(a.is_open()) << n;
        EXPECT_TRUE(a.list_files("").empty());
    }
    memory_res_archive none(nullptr, 0);
    EXPECT_FALSE(none.is_open());
    // Five refusals in the loop plus the null block make 6 log lines.
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_EQ(log.lines.back(), "memory_res_archive: Damaged archive");
}

TEST(memory_res_archive, exists_on_a_closed_archive_stops_the_program)
{
    memory_res_archive a(nullptr, 0);
    // exists on a closed archive fails the same assertion that read does.
    EXPECT_DEATH(a.exists("x"), "failed assertion `this->is_open\\(\\)'");
}

}
