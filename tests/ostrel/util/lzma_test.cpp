/*
 * Checks lzma_compress and lzma_decompress. The stream starts with a 13-byte header: the coder
 * settings byte, then an eight-byte little-endian size field at bytes 5 to 12. Round trips must
 * return the input. Each kind of malformed stream must throw a data error with its own message,
 * and damaged data must fail rather than crash. Interop tests run the xz command to decode these
 * streams and to produce one the decoder must refuse.
 */
#include "ostrel/util/lzma.hpp"

#include <random>

#include <gtest/gtest.h>

#include "support/error_description.hpp"
#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel;

// A seed makes the bytes the same on every run, so a failure can be reproduced.
std::string random_bytes(std::size_t n, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(generator());
    return s;
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string s;
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

// What decoding `in` into an output of `expected_size` bytes throws.
std::string decode_failure(const std::string& in, std::size_t expected_size = 0)
{
    // Returns the thrown data error's description. The table below relies on it giving "no error"
    // when decoding succeeds.
    return lantrix_test::data_error_of([&] {
        std::string out(expected_size, '\0');
        lzma_decompress(in, out);
    });
}

// Overwrites the size field one byte at a time, lowest byte first. For example, 6 gives 06
// followed by seven zero bytes.
std::string with_size_field(std::string stream, std::uint64_t size)
{
    for (int i = 0; i < 8; ++i)
        stream[5 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return stream;
}

const char* const too_short = "LZMA error: compressed stream too short to contain header.";
const char* const incorrect_size = "LZMA error: compressed stream contains incorrect size data.";
const char* const leftover = "LZMA error: incomplete stream consumed.";

TEST(lzma, round_trip_returns_the_input)
{
    const std::string inputs[] = {
        "",
        "a",
        "hello hello hello hello",
        std::string(1 << 20, '\0'),
        repeated("line of text\r\n", 5000),
        // Incompressible data codes to a little more than its own size.
        random_bytes(300000, 1),
        repeated(random_bytes(1000, 2), 70),
    };
    for (const std::string& input : inputs) {
        std::string packed = lzma_compress(input);
        EXPECT_EQ(lzma_decompress(packed), input) << "input of " << input.size() << " bytes";
        // Filled with 'x' so that any byte the decoder doesn't write shows up in the comparison;
        // the empty input skips this form.
        std::string out(input.size(), 'x');
        if (!input.empty()) {
            lzma_decompress(packed, out);
            EXPECT_EQ(out, input);
        }
    }
}

TEST(lzma, header_holds_the_coder_settings_and_size)
{
    std::string packed = lzma_compress("abcdef");
    ASSERT_GE(packed.size(), 13u);
    // lc 3, lp 0, pb 2.
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), (2 * 5 + 0) * 9 + 3);
    EXPECT_EQ(packed.substr(5, 8), std::string("\x06\0\0\0\0\0\0\0", 8));

    std::string empty = lzma_compress("");
    EXPECT_EQ(empty.substr(5, 8), std::string(8, '\0'));
    // Even empty input leaves coded data after the header.
    EXPECT_GT(empty.size(), 13u);
}

TEST(lzma, every_failure_has_its_message)
{
    const std::string five = lzma_compress("12345");
    const std::string big = lzma_compress(std::string(100000, 'z'));
    std::string bad_properties = five;
    // 225 is one past the largest settings byte the formula above can give, (4 * 5 + 4) * 9 + 8 =
    // 224.
    bad_properties[0] = static_cast<char>(225);
    struct row {
        const char* what;
        std::string stream;
        std::size_t expected_size;
        std::string message;
    };
    // The header takes 13 bytes, so 12 are too few. A declared size of 5 passes when the caller
    // expects 5 or nothing, but not 6. Sizes needing more than 32 bits, the all-ones undeclared
    // length and 0xF0000000 are refused as incorrect size data. Claiming 6 bytes for a 5-byte
    // stream, or cutting the stream short, fails inside the decoder.
    const row rows[] = {
        {"twelve bytes", std::string(12, '\0'), 0, too_short},
        {"empty input", "", 0, too_short},
        {"header without coded data", five.substr(0, 13), 0, "LZMA error: 6"},
        {"size field 5, caller expects 6", five, 6, incorrect_size},
        {"size field 5, caller expects 5", five, 5, "no error"},
        {"size field 5, caller expects nothing", five, 0, "no error"},
        {"high half of the size set", with_size_field(five, 5 + (std::uint64_t(1) << 32)), 0, incorrect_size},
        {"undeclared length", with_size_field(five, ~std::uint64_t(0)), 0, incorrect_size},
        {"one byte too many", five + "!", 0, leftover},
        {"cut short", big.substr(0, big.size() - 3), 0, "LZMA error: 6"},
        {"unsupported properties", bad_properties, 0, "LZMA error: 4"},
        {"gigabytes claimed by a few bytes", with_size_field(five, 0xF0000000u), 0, incorrect_size},
        {"more data claimed than the stream holds", with_size_field(five, 6), 0, "LZMA error: 6"},
    };
    for (const row& r : rows)
        EXPECT_EQ(decode_failure(r.stream, r.expected_size), r.message) << r.what;
}

TEST(lzma, damaged_data_fails_without_crashing)
{
    const std::string original = repeated("The heroine walks through the rooms of tiled levels. ", 400);
    const std::string packed = lzma_compress(original);
    int failures = 0;
    // Starts past the header and flips one byte in every seven, so the header always stays valid
    // and only coded data is damaged.
    for (std::size_t at = 13; at < packed.size(); at += 7) {
        std::string damaged = packed;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        std::string message = decode_failure(damaged);
        // A flipped byte may still decode, so only real failures are checked for the message
        // prefix. At least one must fail.
        if (message != "no error") {
            ++failures;
            EXPECT_EQ(message.compare(0, 12, "LZMA error: "), 0) << message;
        }
    }
    EXPECT_GT(failures, 0);
}

// Feeds `data` through the xz command with the given arguments.
std::string xz(const std::vector<std::string>& args, const std::string& data)
{
    lantrix_test::temp_folder folder;
    std::vector<std::string> argv{"xz"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Runs the command with the input file as stdin and the output file as stdout; status 0 is
    // required.
    int status = lantrix_test::run_program(argv, folder.write("in", data), folder.file("out"));
    EXPECT_EQ(status, 0);
    return lantrix_test::read_file(folder.file("out"));
}

TEST(lzma_interop, xz_decodes_our_streams)
{
    const std::string inputs[] = {"", "x", repeated("interop ", 10000), random_bytes(50000, 3)};
    for (const std::string& input : inputs)
        EXPECT_EQ(xz({"--format=lzma", "-dc"}, lzma_compress(input)), input) << input.size() << " bytes";
}

TEST(lzma_interop, stream_of_undeclared_length_from_xz_is_refused)
{
    std::string stream = xz({"--format=lzma", "-c"}, repeated("data ", 100));
    ASSERT_GT(stream.size(), 13u);
    // The stream xz writes here must be refused with the incorrect size message.
    EXPECT_EQ(decode_failure(stream), incorrect_size);
}

}
