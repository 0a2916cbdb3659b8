/*
 * Tests the BMP decoder and encoder against files assembled by bmp_builder from the header fields
 * and rows it is given. Decoding turns each pixel into a 0xRRGGBB word: through a palette at 8
 * bits, from three stored bytes at 24 bits, or from the little-endian word at 15, 16 and 32 bits.
 * Rows are stored bottom-up when the height is positive. A 4-bit image is accepted but decodes as
 * black, and damaged or inconsistent files are parse errors whose messages name the fault.
 * Encoding writes a 24-bit file, so only the low 24 bits of each word come back.
 */
#include "ostrel/util/image/bmp_codec.hpp"

#include <climits>

#include <gtest/gtest.h>

#include "ostrel/util/image/image_test_support.hpp"
#include "support/bmp_builder.hpp"

namespace {

using namespace ostrel;
using lantrix_test::bmp_builder;
using lantrix_test::make_image;
using lantrix_test::parse_error_of;

// Builds raw bytes from a list, so values above 0x7F need no escapes.
std::string bytes(std::initializer_list<unsigned char> values)
{
    return std::string(values.begin(), values.end());
}

// A 3 by 2 image of 24 bits whose six pixels are 0x010203 ... 0x161718.
bmp_builder three_by_two_24_bit(int height)
{
    bmp_builder bmp;
    bmp.width = 3;
    bmp.height = height;
    // Each pixel is stored blue, green, red, so the bytes 03 02 01 decode to 0x010203.
    bmp.rows = {bytes({0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x09, 0x08, 0x07}),
                bytes({0x13, 0x12, 0x11, 0x16, 0x15, 0x14, 0x18, 0x17, 0x16})};
    return bmp;
}

TEST(bmp_codec, rows_of_positive_height_start_at_the_bottom)
{
    const std::string file = three_by_two_24_bit(2).bytes();
    // A 54-byte header is followed by rows of 9 bytes, each padded to 12, a multiple of four.
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    const multi_array<unsigned int, 2> image = decode_bmp(file);
    EXPECT_EQ(image.get_bounds(), box_from_dimensions(vec(3, 2)));
    // With a positive height the first stored row is the bottom one, so it ends up second.
    EXPECT_EQ(image.data, (std::vector<unsigned int>{0x111213, 0x141516, 0x161718, 0x010203, 0x040506, 0x070809}));
}

TEST(bmp_codec, rows_of_negative_height_start_at_the_top)
{
    const multi_array<unsigned int, 2> image = decode_bmp(three_by_two_24_bit(-2).bytes());
    EXPECT_EQ(image.get_bounds(), box_from_dimensions(vec(3, 2)));
    EXPECT_EQ(image.data, (std::vector<unsigned int>{0x010203, 0x040506, 0x070809, 0x111213, 0x141516, 0x161718}));
}

TEST(bmp_codec, eight_bits_with_no_colour_count_read_256_entries)
{
    bmp_builder bmp;
    bmp.width = 2;
    bmp.height = 1;
    bmp.bit_count = 8;
    // Entry i holds 0xAB, i, 255 - i and i ^ 0x5A from the top byte down. Once the top byte is
    // cleared, index 0 gives 0x00FF5A and index 255 gives 0xFF00A5.
    for (unsigned int i = 0; i < 256; ++i)
        bmp.palette.push_back(0xAB000000 | i << 16 | (255 - i) << 8 | (i ^ 0x5A));
    bmp.rows = {bytes({0, 255})};
    const multi_array<unsigned int, 2> image = decode_bmp(bmp.bytes());
    // The reserved byte of each entry is cleared.
    EXPECT_EQ(image.data, (std::vector<unsigned int>{0x00FF5A, 0xFF00A5}));
}

TEST(bmp_codec, core_header_has_16_bit_sizes_and_three_byte_entries)
{
    bmp_builder bmp;
    bmp.header_size = 12;
    bmp.width = 3;
    bmp.height = 1;
    bmp.bit_count = 8;
    for (unsigned int i = 0; i < 256; ++i)
        bmp.palette.push_back(i << 16 | i << 8 | 1);
    bmp.rows = {bytes({7, 0, 200})};
    const multi_array<unsigned int, 2> image = decode_bmp(bmp.bytes());
    // Index 7 decodes as 0x070701 and index 200 as 0xC8C801, so the entries were read three bytes
    // at a time and in step.
    EXPECT_EQ(image.data, (std::vector<unsigned int>{0x070701, 0x000001, 0xC8C801}));
}

TEST(bmp_codec, pixel_words_of_32_15_and_16_bits)
{
    bmp_builder bmp;
    bmp.width = 2;
    bmp.height = 1;
    bmp.bit_count = 32;
    bmp.compression = 3;
    bmp.masks = {0xFF0000, 0xFF00, 0xFF};
    bmp.rows = {bytes({0x33, 0x22, 0x11, 0xFF, 0x01, 0x02, 0x03, 0x04})};
    // Each 4-byte word is read little-endian and its top byte dropped: 33 22 11 FF gives 0x112233,
    // and 01 02 03 04 gives 0x030201.
    EXPECT_EQ(decode_bmp(bmp.bytes()).data, (std::vector<unsigned int>{0x112233, 0x030201}));

    for (unsigned short bits : {15, 16}) {
        bmp.bit_count = bits;
        bmp.rows = {bytes({0x34, 0x12, 0xFF, 0x7F})};
        // At 15 and 16 bits the little-endian 16-bit word is returned as it is, so 34 12 gives
        // 0x1234; it is not spread into 8-bit channels.
        EXPECT_EQ(decode_bmp(bmp.bytes()).data, (std::vector<unsigned int>{0x1234, 0x7FFF})) << bits;
    }
}

TEST(bmp_codec, unread_bit_counts_give_black_pixels)
{
    bmp_builder bmp;
    bmp.width = 9;
    bmp.height = 2;
    bmp.bit_count = 4;
    bmp.palette = {0xFFFFFF, 0x123456};
    bmp.colour_count = 2;
    // Nine 4-bit pixels take 4.5 bytes, so each row holds 5. The index 1 points at 0x123456, yet
    // every pixel decodes as 0.
    bmp.rows = {bytes({0x11, 0x11, 0x11, 0x11, 0x10}), bytes({0x11, 0x11, 0x11, 0x11, 0x10})};
    const multi_array<unsigned int, 2> image = decode_bmp(bmp.bytes());
    EXPECT_EQ(image.get_bounds(), box_from_dimensions(vec(9, 2)));
    EXPECT_EQ(image.data, std::vector<unsigned int>(18, 0));
}

TEST(bmp_codec, header_larger_than_40_bytes_is_read_as_far_as_40)
{
    bmp_builder bmp = three_by_two_24_bit(1);
    bmp.rows.pop_back();
    bmp.header_size = 124;
    // The palette and masks would follow the first 40 bytes; there are none.
    EXPECT_EQ(decode_bmp(bmp.bytes()).data, (std::vector<unsigned int>{0x010203, 0x040506, 0x070809}));
}

TEST(bmp_codec, round_trip_keeps_24_bits_of_every_word)
{
    const multi_array<unsigned int, 2> image =
        make_image(3, 3, {0xFF112233, 0x00445566, 0x80778899, 1, 2, 3, 0xFFFFFF, 0, 0x7F0000});
    const std::string file = encode_bmp(image);
    EXPECT_EQ(file.substr(0, 2), "BM");
    // Nine bytes of 24-bit pixels per row pad to 12, giving 54 + 36.
    EXPECT_EQ(file.size(), 54u + 3 * 12);
    const multi_array<unsigned int, 2> decoded = decode_bmp(file);
    ASSERT_EQ(decoded.get_bounds(), image.get_bounds());
    // The top byte is lost, so 0xFF112233 comes back as 0x112233.
    for (std::size_t i = 0; i < image.data.size(); ++i)
        EXPECT_EQ(decoded.data[i], image.data[i] & 0xFFFFFF) << i;
    EXPECT_EQ(decode_bmp(encode_bmp(multi_array<unsigned int, 2>())).get_dimensions(), vec(0, 0));
}

struct rejection {
    const char* name;
    std::string data;
    const char* message;
};

// Takes the builder by value, so each case changes its own copy and good stays as built. The
// lambdas convert to the function pointer because they capture nothing.
bmp_builder with(bmp_builder bmp, void (*change)(bmp_builder&))
{
    change(bmp);
    return bmp;
}

TEST(bmp_codec, damaged_or_lying_files_are_parse_errors)
{
    const bmp_builder good = three_by_two_24_bit(2);
    const std::string good_file = good.bytes();
    std::string no_marker = good_file;
    // Byte 1 is the M of the BM marker.
    no_marker[1] = 'A';
    // 65535 by 32768 is 2,147,450,880 pixels, under 2^31, so the size checks pass and only the
    // missing data fails. 65536 by 65536 is 2^32 pixels and is rejected before any data is needed.
    // A height of INT_MIN is rejected even with width 0, whereas 0 by INT_MAX decodes in the last
    // test.
    const rejection cases[] = {
        {"missing marker", no_marker, "Missing bmp file marker."},
        {"empty file", "", "Missing bmp file marker."},
        {"run-length compression", with(good, [](bmp_builder& b) { b.compression = 1; }).bytes(),
         "Compressed BMP files not supported."},
        {"header cut short", good_file.substr(0, 30), "Truncated BMP file."},
        {"last row cut short", good_file.substr(0, good_file.size() - 1), "Truncated BMP file."},
        {"pixel offset past the end", with(good, [](bmp_builder& b) { b.pixel_offset = 1000; b.rows.clear(); }).bytes(),
         "Truncated BMP file."},
        {"two gigapixels with no pixel data",
         with(good, [](bmp_builder& b) { b.header_size = 12; b.width = 65535; b.height = 32768; b.rows.clear(); })
             .bytes(),
         "Truncated BMP file."},
        {"negative width", with(good, [](bmp_builder& b) { b.width = -3; }).bytes(), "Negative BMP width."},
        {"pixel count beyond 32 bits",
         with(good, [](bmp_builder& b) { b.width = 65536; b.height = 65536; b.rows.clear(); }).bytes(),
         "BMP image too large."},
        {"height of the most negative int", with(good, [](bmp_builder& b) { b.width = 0; b.height = INT_MIN; }).bytes(),
         "BMP image too large."},
        {"bit count 0", with(good, [](bmp_builder& b) { b.bit_count = 0; }).bytes(), "Unsupported BMP bit count."},
        {"colour count above 256",
         with(good, [](bmp_builder& b) { b.colour_count = 257; b.palette.assign(257, 0); }).bytes(),
         "Too many colours in BMP palette."},
        {"palette index beyond the entries read",
         with(good, [](bmp_builder& b) {
             b.bit_count = 8;
             b.colour_count = 2;
             b.palette = {0, 0xFFFFFF};
             // Index 2 needs a third entry, but only two are read.
             b.rows = {bytes({0, 1, 2})};
             b.height = 1;
         }).bytes(),
         "BMP palette index out of range."},
        {"masks cut short",
         with(good, [](bmp_builder& b) { b.bit_count = 32; b.compression = 3; b.rows.clear(); }).bytes(),
         "Truncated BMP file."},
    };
    for (const rejection& c : cases)
        EXPECT_EQ(parse_error_of(decode_bmp, c.data), c.message) << c.name;
}

TEST(bmp_codec, images_without_pixels_need_no_pixel_data)
{
    bmp_builder bmp;
    bmp.width = 0;
    bmp.height = INT_MAX;
    // With no pixels there is no pixel data to read, so even INT_MAX rows decode; the second file
    // is 32-bit with INT_MAX columns and no rows.
    EXPECT_EQ(decode_bmp(bmp.bytes()).get_dimensions(), vec(0, INT_MAX));
    bmp.width = INT_MAX;
    bmp.height = 0;
    bmp.bit_count = 32;
    EXPECT_EQ(decode_bmp(bmp.bytes()).get_dimensions(), vec(INT_MAX, 0));
}

}
