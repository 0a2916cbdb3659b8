/*
 * Tests a raw bitmap format: a 16-byte magic ending in a NUL, then version, width and height as
 * 4-byte fields, then each pixel as a little-endian 32-bit word, row by row. Decoding checks the
 * magic, version 0, each size from 0 to 65535, and that the pixel data is exactly width times
 * height words long; each failure gets its own parse error message. Images are written from their
 * own bounds but read back at the origin.
 */
#include "ostrel/util/image/bitmap_codec.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/image/image_test_support.hpp"

namespace {

using namespace ostrel;
using lantrix_test::make_image;
using lantrix_test::parse_error_of;

// The length argument keeps the trailing NUL, where the literal constructor alone would stop
// before it.
const std::string magic("Morvanel bitmap\0", 16);

// The header with any version and size, then the given bytes.
std::string bitmap_file(unsigned int version, int width, int height, const std::string& rest = "")
{
    std::ostringstream out;
    out << magic;
    save(out, version);
    save(out, width);
    save(out, height);
    return out.str() + rest;
}

TEST(bitmap_codec, empty_image_is_the_28_byte_header)
{
    const std::string file = encode_bitmap(multi_array<unsigned int, 2>());
    EXPECT_EQ(file, bitmap_file(0, 0, 0));
    // 16 bytes of magic plus three 4-byte fields make 28.
    EXPECT_EQ(file.size(), 28u);
    EXPECT_EQ(decode_bitmap(file).get_dimensions(), vec(0, 0));
}

TEST(bitmap_codec, pixels_are_little_endian_words_row_by_row)
{
    const multi_array<unsigned int, 2> image = make_image(2, 2, {0x11223344, 0xFF000001, 0x00ABCDEF, 0x80808080});
    // 0x11223344 is written lowest byte first, as 44 33 22 11.
    const std::string expected_pixels("\x44\x33\x22\x11" "\x01\x00\x00\xFF" "\xEF\xCD\xAB\x00" "\x80\x80\x80\x80",
                                      16);
    EXPECT_EQ(encode_bitmap(image), bitmap_file(0, 2, 2, expected_pixels));
}

TEST(bitmap_codec, round_trip_keeps_every_word)
{
    const multi_array<unsigned int, 2> image = make_image(3, 2, {1, 2, 3, 0xFFFFFFFF, 0x80000000, 0x12345678});
    const multi_array<unsigned int, 2> decoded = decode_bitmap(encode_bitmap(image));
    EXPECT_EQ(decoded.get_bounds(), image.get_bounds());
    EXPECT_EQ(decoded.data, image.data);
}

TEST(bitmap_codec, image_away_from_the_origin_reads_back_at_the_origin)
{
    multi_array<unsigned int, 2> image(box<int, 2>(vec(5, 7), vec(7, 8)));
    image[vec(5, 7)] = 10;
    image[vec(6, 7)] = 20;
    const multi_array<unsigned int, 2> decoded = decode_bitmap(encode_bitmap(image));
    // Only the dimensions survive, so the corner (5, 7) becomes (0, 0) and (6, 7) becomes (1, 0).
    EXPECT_EQ(decoded.get_bounds(), box_from_dimensions(vec(2, 1)));
    EXPECT_EQ(decoded[vec(1, 0)], 20u);
}

struct rejection {
    const char* name;
    std::string data;
    const char* message;
};

TEST(bitmap_codec, damaged_files_are_parse_errors)
{
    // One pixel is one 4-byte word.
    const std::string one_pixel(4, '\x7F');
    std::string bad_terminator = bitmap_file(0, 0, 0);
    // Index 15 is the magic's closing NUL.
    bad_terminator[15] = 'x';
    std::string bad_magic = bitmap_file(0, 0, 0);
    bad_magic[0] = 'm';
    // A 26-byte file stops inside the height field. 65535 by 65535 passes the size check but has
    // no pixel words. Two pixels need 8 bytes where only 7 follow.
    const rejection cases[] = {
        {"magic not terminated", bad_terminator, "Not a morvanel bitmap."},
        {"wrong magic", bad_magic, "Not a morvanel bitmap."},
        {"empty file", "", "Not a morvanel bitmap."},
        {"version 1", bitmap_file(1, 0, 0), "Unsupported bitmap version."},
        {"width 65536", bitmap_file(0, 65536, 1), "Unreasonably large bitmap."},
        {"width -1", bitmap_file(0, -1, 1), "Unreasonably large bitmap."},
        {"height 65536", bitmap_file(0, 1, 65536), "Unreasonably large bitmap."},
        {"byte after the last pixel", bitmap_file(0, 1, 1, one_pixel + "x"), "Extra data past end of bitmap."},
        {"header cut short", bitmap_file(0, 1, 1).substr(0, 26), "Truncated bitmap header."},
        {"largest size with no pixels", bitmap_file(0, 65535, 65535), "Truncated bitmap pixel data."},
        {"last pixel cut short", bitmap_file(0, 2, 1, one_pixel + "abc"), "Truncated bitmap pixel data."},
    };
    for (const rejection& c : cases)
        EXPECT_EQ(parse_error_of(decode_bitmap, c.data), c.message) << c.name;
}

}
