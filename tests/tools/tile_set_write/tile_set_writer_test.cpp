/*
 * Checks the tile set writer and the helpers of its command: write_tile_set turns a
 * tile_set_description (version, tile width and height, images of pixels, tiles) into bytes,
 * cut_images splits a picture into tile-sized images, and parse_frame_list reads frame numbers
 * with orientation marks. The command test builds a set from a BMP and a raw file and compares it
 * with write_tile_set of the description it should yield. Bad arguments exit 1 or 2 and leave no
 * file.
 */
#include "tile_set_write/tile_set_writer.hpp"

#include <sstream>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/util/binary_io.hpp"
#include "ostrel/util/image/bmp_codec.hpp"
#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tools;
using testing::ElementsAre;

// The layout field by field, in both versions.
TEST(tile_set_writer, writes_header_images_and_records_in_each_versions_layout)
{
    // Version 1, tiles 2 × 1, one image of two pixels, and two tiles: slot 5 with frames 1 and
    // 0xA001 and a last value 9, and slot 2 with no frames and 0.
    const tile_set_description set{1, 2, 1, {{0x7F112233, 0x00445566}}, {{5, {1, 0xA001}, 9}, {2, {}, 0}}};
    for (const int version : {0, 1}) {
        // A copy per pass, so both versions start from the same description.
        tile_set_description s = set;
        s.version = version;
        std::ostringstream expected;
        ostrel::save(expected, version);
        ostrel::save(expected, 2);
        ostrel::save(expected, 1);
        ostrel::save(expected, 1);
        // Version 0 moves a pixel's low three bytes up and puts 255 less its top byte at the
        // bottom: 0x7F112233 gives 0x11223380 and 0x00445566 gives 0x445566FF.
        ostrel::save(expected, version ? 0x7F112233u : 0x11223380u);
        ostrel::save(expected, version ? 0x00445566u : 0x445566FFu);
        // The int 2 is the tile count; the casts to unsigned short mark the 16-bit fields.
        ostrel::save(expected, 2);
        // Only version 1 writes a tile's slot before its frame count and a single byte after its
        // frames.
        if (version)
            ostrel::save(expected, static_cast<unsigned short>(5));
        ostrel::save(expected, 2);
        ostrel::save(expected, static_cast<unsigned short>(1));
        ostrel::save(expected, static_cast<unsigned short>(0xA001));
        if (version) {
            expected.put(9);
            ostrel::save(expected, static_cast<unsigned short>(2));
        }
        ostrel::save(expected, 0);
        if (version)
            expected.put(0);
        EXPECT_EQ(write_tile_set(s), expected.str()) << version;
    }
}

TEST(tile_set_writer, refuses_an_image_of_another_size)
{
    // A 2 × 2 tile needs four pixels, and this image has three.
    EXPECT_THROW(write_tile_set({1, 2, 2, {{1, 2, 3}}, {}}), std::invalid_argument);
}

TEST(tile_set_writer, cuts_a_picture_row_by_row_and_keys_out_one_colour)
{
    // Each pixel is 0xAA000000 plus 0x10 per row and 1 per column, so row 1, column 1 is
    // 0xAA000011.
    ostrel::multi_array<unsigned int, 2> picture(ostrel::box_from_dimensions(ostrel::vec(5, 3)));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture[ostrel::vec(x, y)] = 0xAA000000u + 0x10 * y + x;
    // Cut into 2 × 1 images with key 0x000011; the AA top byte is dropped from every pixel.
    const auto images = cut_images(picture, 2, 1, 0x000011u);
    // Two images a row; the fifth column is left out.
    ASSERT_EQ(images.size(), 6u);
    EXPECT_THAT(images[0], ElementsAre(0x00u, 0x01u));
    EXPECT_THAT(images[1], ElementsAre(0x02u, 0x03u));
    // 0xAA000011 matches the key in its low three bytes and becomes 0xFF000000, the transparent
    // value.
    EXPECT_THAT(images[2], ElementsAre(0x10u, 0xFF000000u));
    EXPECT_THAT(images[5], ElementsAre(0x22u, 0x23u));
    // Six pixels wide is more than the picture's five, so no image fits.
    EXPECT_TRUE(cut_images(picture, 6, 1).empty());
}

TEST(tile_set_writer, frame_lists_take_image_numbers_and_orientation_marks)
{
    // The number takes the low 13 bits, up to 8191, and m, f and t add 0x2000, 0x4000 and 0x8000:
    // "8191mft" is 0xFFFF.
    EXPECT_THAT(parse_frame_list("1,2m,3f,4t,8191mft,0"),
                ElementsAre(1, 0x2002, 0x4003, 0x8004, 0xFFFF, 0));
    // A tile may have no frames.
    EXPECT_TRUE(parse_frame_list("").empty());
    // An empty entry, a number over 8191, an unknown mark, a sign or a leading space each throw.
    for (const char* bad : {"x", "1,,2", "8192", "2q", "-1", " 1"})
        EXPECT_THROW(parse_frame_list(bad), std::invalid_argument) << bad;
}

TEST(tile_set_write_command, writes_the_set_of_its_bmp_and_raw_inputs)
{
    lantrix_test::temp_folder folder;
    ostrel::multi_array<unsigned int, 2> picture(ostrel::box_from_dimensions(ostrel::vec(2, 1)));
    picture[ostrel::vec(0, 0)] = 0xFF00FF;
    picture[ostrel::vec(1, 0)] = 0x123456;
    const std::string bmp = folder.write("sheet.bmp", ostrel::encode_bmp(picture));
    std::ostringstream raw_words;
    ostrel::save(raw_words, 0x80ABCDEFu);
    const std::string raw = folder.write("glow.raw", raw_words.str());
    const std::string out = folder.file("set.tessary_tileset");

    // The BMP gives two 1 × 1 images and the raw file a third; "4:3t" puts its tile in slot 4 and
    // the bare "1" after it in slot 5.
    ASSERT_EQ(lantrix_test::run_program({TILE_SET_WRITE_COMMAND, out, "--size", "1x1", "--version", "0", "--key",
                                         "ff00ff", bmp, raw, "--tile", "1,2m", "--tile", "4:3t", "--tile", "1"}),
              0);
    std::ifstream in(out, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The ff00ff pixel matches the key and becomes 0xFF000000; the raw word 0x80ABCDEF is taken as
    // it is.
    const tile_set_description expected{
        0, 1, 1, {{0xFF000000}, {0x123456}, {0x80ABCDEF}}, {{0, {1, 0x2002}, 0}, {4, {0x8003}, 0}, {5, {1}, 0}}};
    EXPECT_EQ(written, write_tile_set(expected));
}

TEST(tile_set_write_command, bad_arguments_fail_without_a_file)
{
    lantrix_test::temp_folder folder;
    const std::string out = folder.file("set.tessary_tileset");
    const std::string three_bytes = folder.write("short.raw", "abc");
    EXPECT_EQ(lantrix_test::run_program({TILE_SET_WRITE_COMMAND}), 2);
    EXPECT_EQ(lantrix_test::run_program({TILE_SET_WRITE_COMMAND, out}), 1);
    // Three bytes are not a whole 4-byte pixel.
    EXPECT_EQ(lantrix_test::run_program({TILE_SET_WRITE_COMMAND, out, "--size", "1x1", three_bytes}), 1);
    EXPECT_EQ(lantrix_test::run_program({TILE_SET_WRITE_COMMAND, out, "--size", "1x1", "--tile", "1q"}), 1);
    EXPECT_EQ(lantrix_test::run_program({TILE_SET_WRITE_COMMAND, out, "--size", "1x1", folder.file("none")}), 1);
    EXPECT_FALSE(boost::filesystem::exists(out));
}

}
