/*
 * Checks three things: that glyph text becomes an 8x8 font with one byte per row, that each bad
 * line raises std::invalid_argument with its line number in the message, and that the font_write
 * program writes those same bytes to a file.
 */
#include "font_write/font8x8_source.hpp"

#include <gtest/gtest.h>

#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using ostrel::tools::font8x8_from_glyphs;

TEST(font8x8_source, rows_become_bytes_with_the_leftmost_column_in_bit_0)
{
    const std::string font = font8x8_from_glyphs("# two glyphs\n"
                                                 "glyph A X ........ ..XX\n"
                                                 "\n"
                                                 "glyph space .......X\n");
    // 256 characters of 8 row bytes each.
    ASSERT_EQ(font.size(), 2048u);
    EXPECT_EQ(font['A' * 8], '\x01');
    EXPECT_EQ(font['A' * 8 + 1], '\0');
    // Row "..XX" lights columns 2 and 3, so bits 2 and 3 are set: 0x0C.
    EXPECT_EQ(font['A' * 8 + 2], '\x0C');
    // Column 7, the rightmost, is bit 7: 0x80.
    EXPECT_EQ(font[' ' * 8], '\x80');
    // Every byte from the space's second row up to 'A' is zero, so characters not given stay
    // blank.
    EXPECT_EQ(font.find_first_not_of('\0', ' ' * 8 + 1), std::size_t('A' * 8));
}

TEST(font8x8_source, faults_name_their_line)
{
    struct fault {
        const char* text;
        const char* message;
    };
    for (const fault& f : {fault{"glyph A\nglyph A\n", "line 2: character given twice"},
                           fault{"glyph AB\n", "line 1: 'AB' is not one character or \"space\""},
                           fault{"glyph A XXXXXXXXX\n", "line 1: row 'XXXXXXXXX' is wider than 8 columns"},
                           fault{"glyph A X.O\n", "line 1: row 'X.O' holds a character other than X and ."},
                           fault{"glyph A . . . . . . . . .\n", "line 1: more than 8 rows"},
                           fault{"letter A\n", "line 1: expected \"glyph\" and a character"}}) {
        try {
            font8x8_from_glyphs(f.text);
            ADD_FAILURE() << f.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), f.message) << f.text;
        }
    }
}

TEST(font_write_command, writes_the_font_file)
{
    lantrix_test::temp_folder folder;
    const std::string glyphs = folder.write("f.glyphs", "glyph ! X\n"), out = folder.file("f.fnt");
    ASSERT_EQ(lantrix_test::run_program({FONT_WRITE_COMMAND, glyphs, out}), 0);
    EXPECT_EQ(lantrix_test::read_file(out), font8x8_from_glyphs("glyph ! X\n"));
    // Without an output path the program ends with status 2.
    EXPECT_EQ(lantrix_test::run_program({FONT_WRITE_COMMAND, glyphs}), 2);
}

}
