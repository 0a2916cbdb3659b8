/*
 * Checks how encode_image and decode_image pick a codec from the extension string. "bmp" and
 * "bitmap" must give exactly what encode_bmp and encode_bitmap give, and must log nothing. Any
 * other extension falls back to the bitmap codec and logs one line. The match is case-sensitive,
 * so "BMP" counts as unrecognized.
 */
#include "ostrel/util/image/image_codec.hpp"

#include <gtest/gtest.h>

#include "ostrel/util/image/bitmap_codec.hpp"
#include "ostrel/util/image/bmp_codec.hpp"
#include "ostrel/util/image/image_test_support.hpp"
#include "support/recording_logger.hpp"

namespace {

using namespace ostrel;
using lantrix_test::recording_logger;
using lantrix_test::make_image;

// A 2 by 1 image: two pixel words, row after row.
const multi_array<unsigned int, 2> sample = make_image(2, 1, {0x00102030, 0x00405060});

TEST(image_codec, known_extensions_choose_their_codec_silently)
{
    // Counts every line logged while it lives, so the empty check below proves that the known
    // extensions log nothing.
    recording_logger sink;
    EXPECT_EQ(encode_image(sample, "bmp"), encode_bmp(sample));
    EXPECT_EQ(encode_image(sample, "bitmap"), encode_bitmap(sample));
    EXPECT_EQ(decode_image(encode_bmp(sample), "bmp").data, sample.data);
    EXPECT_EQ(decode_image(encode_bitmap(sample), "bitmap").data, sample.data);
    EXPECT_TRUE(sink.lines.empty());
}

TEST(image_codec, other_extensions_are_logged_and_read_as_bitmap)
{
    recording_logger sink;
    // The fallback also writes its message to stderr; capturing it keeps the test output quiet.
    testing::internal::CaptureStderr();
    const multi_array<unsigned int, 2> decoded = decode_image(encode_bitmap(sample), "BMP");
    const std::string encoded = encode_image(sample, "png");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(decoded.data, sample.data);
    EXPECT_EQ(encoded, encode_bitmap(sample));
    // The "2:" prefix is the level the recording logger records, which is the value of
    // warning_level, as the log tests show. The order follows the calls: decode first, then
    // encode.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"2:Unrecognized image file extension: 'BMP'.",
                                                    "2:Unrecognized image file extension: 'png'."}));
}

}
