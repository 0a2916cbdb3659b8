/*
 * Checks how a mini map is built from its BMP picture and its room list. Rooms are inclusive
 * rectangles, each cut into a current and a normal bitmap with holes and outline colours changed,
 * and each map is read once and kept. Further tests cover short or bad room lists, inverted and
 * out-of-picture rooms, missing or undecodable files, and BMP headers that claim more than the
 * file holds or pixels beyond the palette. Each is read through get_mini_map or read_mini_map and
 * judged by its log or error text.
 */
#include "ostrel/tessary/game/mini_map/mini_map.hpp"

#include <gtest/gtest.h>

#include "mini_map_fixtures.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/util/exception.hpp"
#include "support/address_space_limit.hpp"
#include "support/bmp_builder.hpp"
#include "support/error_description.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_mini_map;
using lantrix_test::plain_picture;
using lantrix_test::logged_lines;

// Takes row y first, then column x.
unsigned int pixel(const bitmap& b, int x, int y)
{
    return b.image[y][x];
}

TEST(mini_map, rooms_are_cut_from_the_picture_with_holes_and_outlines)
{
    auto picture = plain_picture(20, 5, 0x00FF00);
    picture[0][0] = 0;
    picture[0][1] = 0xFF00FF;
    picture[0][2] = 0x000080;
    picture[0][3] = 0x123456;
    picture[4][19] = 0xFF00FF;
    // Two rooms, x 0 to 9 and 10 to 19, over rows 0 to 4; the trailing 1 2 is not a complete group
    // and adds nothing.
    add_mini_map("cut", picture, "0 0 9 4 10 0 19 4 1 2");
    const mini_map& m = get_mini_map("cut");
    EXPECT_EQ(m.picture_width, 20);
    ASSERT_EQ(m.room_list.size(), 2u);
    for (const mini_map::room& r : m.room_list) {
        EXPECT_EQ(r.current_bitmap.image.get_width(), 10u);
        EXPECT_EQ(r.current_bitmap.image.get_height(), 5u);
        EXPECT_EQ(r.normal_bitmap.image.get_width(), 10u);
        EXPECT_EQ(r.room_y, 0);
    }
    const mini_map::room& first = m.room_list[0];
    EXPECT_EQ(first.room_x, 0);
    EXPECT_EQ(m.room_list[1].room_x, 10);
    // Black becomes 0xFF000000 in both bitmaps. Magenta and dark blue both become dark blue in the
    // current bitmap and black in the normal one, and other colours are kept.
    const unsigned int current[] = {0xFF000000, 0x000080, 0x000080, 0x123456, 0x00FF00};
    const unsigned int normal[] = {0xFF000000, 0, 0, 0x123456, 0x00FF00};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(pixel(first.current_bitmap, x, 0), current[x]) << x;
        EXPECT_EQ(pixel(first.normal_bitmap, x, 0), normal[x]) << x;
    }
    // Pixel 9, 4 of the second room is picture pixel 19, 4, so room pixels are offset by room_x.
    EXPECT_EQ(pixel(m.room_list[1].current_bitmap, 9, 4), 0x000080u);
    EXPECT_EQ(pixel(m.room_list[1].normal_bitmap, 9, 4), 0u);
}

TEST(mini_map, is_read_once)
{
    add_mini_map("once", plain_picture(4, 4, 0x00FF00), "0 0 1 1");
    const mini_map* first = &get_mini_map("once");
    // A second call gives the same object, so the files are read only the first time.
    EXPECT_EQ(&get_mini_map("once"), first);
}

TEST(mini_map, room_list_without_four_numbers_gives_no_rooms)
{
    add_mini_map("three_numbers", plain_picture(4, 4, 0x00FF00), "1 2 3");
    add_mini_map("word_in_first_group", plain_picture(4, 4, 0x00FF00), "1 2 x 4 0 0 1 1");
    // Reading stops at the first group of four that is not whole, even when a whole group follows
    // it.
    EXPECT_TRUE(get_mini_map("three_numbers").room_list.empty());
    EXPECT_TRUE(get_mini_map("word_in_first_group").room_list.empty());
}

TEST(mini_map, inverted_room_is_logged_and_left_out_keeping_the_numbers_of_the_others)
{
    // Room 0 runs from x 3 to 2 and so has no width; room 1 runs from 0 to 1.
    add_mini_map("inverted", plain_picture(4, 4, 0x00FF00), "3 0 2 3 0 0 1 1");
    std::vector<std::string> log;
    const mini_map* m = nullptr;
    log = logged_lines([&] { m = &get_mini_map("inverted"); });
    EXPECT_EQ(log, std::vector<std::string>{"Mini map 'inverted': room 0 has no pixels, it is left out"});
    // The bad room keeps its slot with empty bitmaps, so room 1 is still at index 1.
    ASSERT_EQ(m->room_list.size(), 2u);
    EXPECT_FALSE(m->room_list[0].current_bitmap.image);
    EXPECT_FALSE(m->room_list[0].normal_bitmap.image);
    EXPECT_EQ(m->room_list[1].current_bitmap.image.get_width(), 2u);
}

TEST(mini_map, room_reaching_outside_the_picture_is_clipped_to_it)
{
    auto picture = plain_picture(4, 4, 0x00FF00);
    picture[0][0] = 0x123456;
    picture[3][3] = 0x654321;
    // Room 0 starts left of and above the picture, room 1 ends past its right and bottom, and room
    // 2 lies wholly outside the 4 by 4 picture.
    add_mini_map("clipped", picture, "-2 -1 1 1 2 2 9 9 8 8 9 9");
    std::vector<std::string> log;
    const mini_map* m = nullptr;
    log = logged_lines([&] { m = &get_mini_map("clipped"); });
    const std::string outside = " reaches outside the picture, only its part inside is drawn";
    EXPECT_EQ(log, (std::vector<std::string>{"Mini map 'clipped': room 0" + outside,
                                             "Mini map 'clipped': room 1" + outside,
                                             "Mini map 'clipped': room 2" + outside}));
    ASSERT_EQ(m->room_list.size(), 3u);
    const mini_map::room& top_left = m->room_list[0];
    // Clipping also moves the position into the picture: -2, -1 to 1, 1 becomes 0, 0 with 2 by 2
    // pixels.
    EXPECT_EQ(top_left.room_x, 0);
    EXPECT_EQ(top_left.room_y, 0);
    EXPECT_EQ(top_left.current_bitmap.image.get_width(), 2u);
    EXPECT_EQ(top_left.current_bitmap.image.get_height(), 2u);
    EXPECT_EQ(pixel(top_left.current_bitmap, 0, 0), 0x123456u);
    const mini_map::room& bottom_right = m->room_list[1];
    EXPECT_EQ(bottom_right.room_x, 2);
    EXPECT_EQ(bottom_right.room_y, 2);
    EXPECT_EQ(bottom_right.current_bitmap.image.get_width(), 2u);
    EXPECT_EQ(pixel(bottom_right.current_bitmap, 1, 1), 0x654321u);
    // A room lying wholly outside is logged like the others and kept with an empty bitmap.
    EXPECT_FALSE(m->room_list[2].current_bitmap.image);
}

TEST(mini_map, missing_files_and_pictures_that_do_not_decode_are_logged_once_and_give_no_rooms)
{
    lantrix_test::bmp_builder cut;
    cut.header_size = 12;
    cut.width = 2;
    cut.height = 1;
    // The picture is cut after 25 bytes, one short of a 14-byte file header plus a 12-byte core
    // header. no_rooms has no room list, and absent has no files.
    lantrix_test::add_data_files({{"minimaps/broken.bmp", cut.bytes().substr(0, 25)},
                                  {"minimaps/broken.txt", "0 0 1 1"},
                                  {"minimaps/no_rooms.bmp", lantrix_test::bmp_file(plain_picture(2, 2, 1))}});
    const struct {
        const char* name;
        std::string line;
    } rows[] = {
        {"broken", "Mini map 'broken' is left out: 'minimaps/broken.bmp': truncated BMP header."},
        {"no_rooms", "Mini map 'no_rooms' is left out: 'minimaps/no_rooms.txt': file not found."},
        {"absent", "Mini map 'absent' is left out: 'minimaps/absent.bmp': file not found."},
    };
    for (const auto& r : rows) {
        const mini_map* m = nullptr;
        EXPECT_EQ(logged_lines([&] { m = &get_mini_map(r.name); }), std::vector<std::string>{r.line});
        EXPECT_TRUE(m->room_list.empty()) << r.name;
        // A failed map is also kept: asking again logs nothing and gives the same object.
        EXPECT_EQ(logged_lines([&] { EXPECT_EQ(&get_mini_map(r.name), m); }), std::vector<std::string>{}) << r.name;
    }
}

// SDL makes and clears the whole surface a header claims before it reads a
// row: a few bytes that claim gigabytes are refused before that, and the
// bit counts it reads are the only ones taken.
TEST(mini_map, picture_header_claiming_more_than_its_file_is_refused_before_any_surface)
{
    struct row {
        const char* what;
        unsigned int header_size;
        int width;
        int height;
        unsigned short bit_count;
        std::string description;
    };
    const std::string too_large = "BMP header claims more pixels than the file holds";
    const row rows[] = {
        {"30000 x 30000 at 32 bits", 40, 30000, 30000, 32, too_large},
        {"top-down 30000 x 30000 at 24 bits", 40, 30000, -30000, 24, too_large},
        {"60000 x 60000 at 1 bit", 40, 60000, 60000, 1, too_large},
        {"the most negative height", 40, 1, -2147483647 - 1, 8, too_large},
        {"core header of 65535 x 65535", 12, 65535, 65535, 24, too_large},
        {"negative width", 40, -30000, 30000, 24, too_large},
        {"no bits per pixel", 40, 30000, 30000, 0, "unsupported BMP bit count"},
        {"core header with 14624 bits per pixel", 12, 2, 1, 14624, "unsupported BMP bit count"},
        {"a whole 2 x 1 picture", 40, 2, 1, 24, "no error"},
    };
    for (const row& r : rows) {
        lantrix_test::bmp_builder picture;
        picture.header_size = r.header_size;
        picture.width = r.width;
        picture.height = r.height;
        picture.bit_count = r.bit_count;
        // Six bytes, exactly one row of a 2 by 1 picture at 24 bits, which the last row reads
        // without error.
        picture.rows = {std::string(6, '\x40')};
        const std::string bytes = picture.bytes();
        // The read runs under a 64 MiB limit on address space growth, so allocating a surface of
        // the claimed size would fail. The lambda returns 0 only when the error text is the
        // expected one.
        const int result = lantrix_test::run_with_address_space_growth_limit(64 << 20, [&] {
            const std::string error =
                lantrix_test::data_error_of([&] { read_mini_map("huge", bytes, "0 0 1 0"); });
            return error == r.description ? 0 : 1;
        });
        EXPECT_EQ(result, 0) << r.what;
    }
}

// A file cut inside its header's sizes, and paletted pixels beyond the
// colours the file names, are refused: a blit would read past either.
TEST(mini_map, picture_cut_in_its_header_or_with_pixels_beyond_its_palette_is_refused)
{
    lantrix_test::bmp_builder core;
    core.header_size = 12;
    core.width = 2;
    core.height = 1;
    core.bit_count = 24;
    // After the 14-byte file header, 25 bytes end after the first byte of the core header's bit
    // count (bytes 24 and 25), and 29 bytes end after the first byte of the info header's bit
    // count (bytes 28 and 29).
    EXPECT_EQ(lantrix_test::data_error_of([&] { read_mini_map("cut", core.bytes().substr(0, 25), "0 0 1 0"); }),
              "truncated BMP header");
    lantrix_test::bmp_builder info = core;
    info.header_size = 40;
    EXPECT_EQ(lantrix_test::data_error_of([&] { read_mini_map("cut", info.bytes().substr(0, 29), "0 0 1 0"); }),
              "truncated BMP header");

    lantrix_test::bmp_builder paletted;
    paletted.width = 2;
    paletted.height = 1;
    paletted.bit_count = 8;
    paletted.colour_count = 2;
    paletted.palette = {0x000000, 0xFFFFFF};
    // Index 1 is within the two palette colours.
    paletted.rows = {std::string("\x01\x01", 2)};
    EXPECT_EQ(lantrix_test::data_error_of([&] { read_mini_map("paletted", paletted.bytes(), "0 0 1 0"); }), "no error");
    // Index 0xC8 lies past the two colours the file names, so the read must fail with some error.
    paletted.rows = {std::string("\x01\xC8", 2)};
    EXPECT_NE(lantrix_test::data_error_of([&] { read_mini_map("paletted", paletted.bytes(), "0 0 1 0"); }),
              "no error");
}

}
