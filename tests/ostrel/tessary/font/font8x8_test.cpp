/*
 * Tests the 8x8 bitmap font loader against small font files built in memory. Each file holds 256
 * cells of eight row bytes, and a character's cell starts at its code times 8. load_font8x8 reads
 * a named file at size 8 or 16, while get_font keeps one font per name and size. Glyph images are
 * read back as letter grids through glyph_letters and compared row by row. Each fixture test owns
 * an sdl_system, and the last test checks that fonts fetched from the cache expire once that
 * sdl_system is destroyed.
 */
#include "ostrel/tessary/font/font8x8.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/font/glyph_pixels.hpp"
#include "ostrel/util/exception.hpp"
#include "support/add_once.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::glyph_letters;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A font file of 2048 bytes with the given rows of some characters.
std::string font_file(const std::vector<std::pair<int, std::vector<unsigned char>>>& cells)
{
    // 2048 bytes is 256 characters of 8 rows each. Rows not given stay 0 and read as blank.
    std::string bytes(2048, '\0');
    // Row r of character c is byte c * 8 + r, so row 0 of 'A' (65) is byte 520. The shown callers
    // give at most 8 rows, so no cell spills into the next character.
    for (const auto& [c, rows] : cells)
        for (std::size_t r = 0; r < rows.size(); ++r)
            bytes[c * 8 + r] = static_cast<char>(rows[r]);
    return bytes;
}

// Character 'A': bit 0 (the leftmost pixel) of row 0, then a diagonal of two,
// then the last pixel of the cell.
const std::vector<unsigned char> cell_a = {0x01, 0x00, 0x04, 0x08, 0x00, 0x00, 0x00, 0x80};
// Character 'B': the top-left pixel and its diagonal neighbour.
const std::vector<unsigned char> cell_b = {0x01, 0x02};
// Character 'C': one pixel at column 3, row 3.
const std::vector<unsigned char> cell_c = {0, 0, 0, 0x08};

// The files go to add_once under the key "font8x8_test". Both the fixture's SetUpTestSuite and the
// font_cache test, which has no fixture, call this function.
void add_test_fonts()
{
    lantrix_test::add_once("font8x8_test", [&] {
        // long.fnt has 16 bytes of 0xFF past its 2048. The last-cell check below expects character
        // 255 to stay blank, so those extra bytes must not reach any cell.
        lantrix_test::add_data_files({
            {"fonts/test8.fnt", font_file({{'A', cell_a}, {'B', cell_b}, {'C', cell_c}})},
            // 100 bytes: character 12 keeps its first four rows.
            {"fonts/short.fnt", std::string(96, '\0') + "\x0F\x0F\x0F\x0F"},
            {"fonts/long.fnt", font_file({{'A', cell_a}}) + std::string(16, '\xFF')},
        });
    });
}

class font8x8_test : public testing::Test {
protected:
    static void SetUpTestSuite() { add_test_fonts(); }

    // One SDL session lasts for each test. Fonts fetched from get_font are tied to it, as the
    // font_cache test shows.
    sdl_system sdl;
};

TEST_F(font8x8_test, small_font_glyph_is_white_where_lit_with_a_black_shadow_below_right)
{
    const auto f = load_font8x8("test8", 8);
    // In cell_a, row 2's 0x04 lights column 2 and row 3's 0x08 lights column 3, so bit n of a row
    // byte is column n from the left. Each shadow lands one pixel right and one down.
    const font::glyph& a = f->use_glyph('A');
    // At size 8 a glyph advances one full cell and is drawn from the pen with no offset.
    EXPECT_EQ(a.advance, 8);
    EXPECT_EQ(a.x_offset, 0);
    EXPECT_EQ(a.y_offset, 0);
    // The lit pixel of the last row and column casts no shadow.
    EXPECT_THAT(glyph_letters(a.image.image), ElementsAre("W.......",
                                                          ".B......",
                                                          "..W.....",
                                                          "...W....",
                                                          "....B...",
                                                          "........",
                                                          "........",
                                                          ".......W"));
    // A lit pixel covers the shadow that would fall on it.
    EXPECT_THAT(glyph_letters(f->use_glyph('B').image.image),
                ElementsAre("W.......", ".W......", "..B.....", "........", "........", "........",
                            "........", "........"));
}

TEST_F(font8x8_test, large_font_doubles_shades_from_the_upper_left_and_casts_a_two_pixel_shadow)
{
    const auto f = load_font8x8("test8", 16);
    const font::glyph& c = f->use_glyph('C');
    EXPECT_EQ(c.advance, 16);
    // 'C' lights source pixel (3, 3), which doubles to rows and columns 6 and 7. Its 2 by 2 shadow
    // starts two pixels further down and right, at rows and columns 8 and 9.
    std::vector<std::string> expected(16, "................");
    expected[6] = "......WL........";
    expected[7] = "......LD........";
    expected[8] = "........BB......";
    expected[9] = "........BB......";
    EXPECT_THAT(glyph_letters(c.image.image), ElementsAreArray(expected));
}

TEST_F(font8x8_test, large_font_fills_the_inner_corners_of_a_diagonal)
{
    const auto f = load_font8x8("test8", 16);
    const std::vector<std::string> b = glyph_letters(f->use_glyph('B').image.image);
    // Source pixels (0, 0) and (1, 1) double to the blocks 0..1 and 2..3; the
    // pixels (2, 1) and (1, 2) have two lit neighbours each.
    EXPECT_EQ(b[0].substr(0, 5), "WL...");
    EXPECT_EQ(b[1].substr(0, 5), "LLL..");
    EXPECT_EQ(b[2].substr(0, 5), ".LLL.");
    EXPECT_EQ(b[3].substr(0, 5), "..LDB");
}

TEST_F(font8x8_test, other_sizes_are_refused_after_the_file_is_read)
{
    // test8 exists, so this runtime_error comes from the size check and not from the file lookup.
    // Its exact text is pinned down.
    EXPECT_THAT([] { load_font8x8("test8", 12); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Illegal size for 8x8 font: 12")));
}

TEST_F(font8x8_test, a_missing_file_raises_file_not_found)
{
    // Both the direct loader and the cached lookup report a missing name with the same exception
    // type.
    EXPECT_THROW(load_font8x8("missing", 8), ostrel::file_not_found);
    EXPECT_THROW(get_font("missing", 8), ostrel::file_not_found);
}

TEST_F(font8x8_test, a_short_file_reads_as_blank_rows_and_a_long_one_is_cut)
{
    // short.fnt ends after byte 99. Character 12 (bytes 96 to 99) gets four rows of 0x0F, lighting
    // columns 0 to 3, and its rows 4 to 7 read as zero. The shadow of row 3 therefore still shows
    // in row 4, shifted one pixel right.
    const auto f = load_font8x8("short", 8);
    EXPECT_THAT(glyph_letters(f->use_glyph(12).image.image),
                ElementsAre("WWWW....", "WWWWB...", "WWWWB...", "WWWWB...", ".BBBB...", "........",
                            "........", "........"));
    // Character 13 starts at byte 104, wholly past the end of the file, and comes out blank.
    EXPECT_THAT(glyph_letters(f->use_glyph(13).image.image), testing::Each("........"));
    const auto g = load_font8x8("long", 8);
    // The 16 extra bytes of long.fnt lie past the last cell, and character 255 stays blank, so
    // nothing past 2048 bytes reaches a glyph.
    EXPECT_THAT(glyph_letters(g->use_glyph(255).image.image), testing::Each("........"));
}

TEST_F(font8x8_test, get_font_keeps_one_font_per_name_and_size)
{
    const auto small = get_font("test8", 8);
    EXPECT_EQ(get_font("test8", 8), small);
    const auto large = get_font("test8", 16);
    EXPECT_NE(large, small);
    // Line skip equals the size. At size 8 the ascent is 0 and the descent the full 8, so a whole
    // glyph sits below the pen's y.
    EXPECT_EQ(large->get_line_skip(), 16);
    EXPECT_EQ(small->get_line_skip(), 8);
    EXPECT_EQ(small->get_ascent(), 0);
    EXPECT_EQ(small->get_descent(), 8);
}

TEST_F(font8x8_test, string_width_is_the_widest_line_from_ink_to_ink)
{
    const auto f = get_font("test8", 8);
    struct row {
        const char* text;
        int width;
    };
    // Each line is measured on its own and the widest one counts. "AB" is 16 because every test8
    // glyph advances 8 and inks from column 0 to column 7, and lines with no characters measure 0.
    const row rows[] = {
        {"", 0}, {"A", 8}, {"AB", 16}, {"AB\n", 16}, {"A\nABC", 24}, {"\n\n", 0}, {"ABC\nA", 24},
    };
    for (const row& r : rows)
        EXPECT_EQ(f->get_string_width(r.text), r.width) << r.text;
    // At size 16 every measure doubles.
    EXPECT_EQ(get_font("test8", 16)->get_string_width("AB"), 32);
}

TEST(font_cache, fonts_are_let_go_when_sdl_shuts_down)
{
    // No fixture runs here, so the test registers the font files itself.
    add_test_fonts();
    // Only a weak_ptr is held, so the test sees when the cache itself lets the font go.
    boost::weak_ptr<font> kept;
    {
        sdl_system sdl;
        kept = get_font("test8", 8);
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
    // A later SDL owner gets the clean-up again.
    {
        sdl_system sdl;
        kept = get_font("test8", 8);
    }
    EXPECT_TRUE(kept.expired());
}

}
