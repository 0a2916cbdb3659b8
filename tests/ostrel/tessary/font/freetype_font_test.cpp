/*
 * Tests the FreeType-based font code in two layers. First, make_freetype_glyph_image is fed
 * hand-built FT_Bitmap values and turns coverage into a shaded image with a shadow row and column.
 * Second, fonts fetched through get_font for file names with a dot are compared with
 * reference_face, which opens the same TrueType bytes straight through FreeType. The fixture adds
 * a real font under two names plus a broken file. Each fixture test holds an sdl_system and a
 * fresh reference_face.
 */
#include "ostrel/tessary/font/freetype_font.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/font/freetype_glyph_image.hpp"
#include "support/error_description.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// Flattens an image row by row, top to bottom, so that whole images compare with ==.
std::vector<unsigned int> pixels_of(const pixory::bitmap& image)
{
    std::vector<unsigned int> pixels;
    for (unsigned int y = 0; y < image.get_height(); ++y)
        pixels.insert(pixels.end(), image[y], image[y] + image.get_width());
    return pixels;
}

// Builds an 8-bit grey FT_Bitmap that only points at the caller's buffer, which must outlive it.
// pitch is the byte step from one row to the next and may be padded or negative.
FT_Bitmap grey_coverage(unsigned char* buffer, unsigned int width, unsigned int rows, int pitch)
{
    FT_Bitmap b{};
    b.buffer = buffer;
    b.width = width;
    b.rows = rows;
    b.pitch = pitch;
    b.pixel_mode = FT_PIXEL_MODE_GRAY;
    b.num_grays = 256;
    return b;
}

TEST(freetype_glyph_image, shades_the_coverage_and_adds_a_shadow_row_and_column)
{
    unsigned char coverage[] = {255, 128};
    // Two coverage pixels give a 3 by 2 image: one extra column and one extra row for the shadow.
    const bitmap image = make_freetype_glyph_image(grey_coverage(coverage, 2, 1, 2));
    ASSERT_EQ(image.image.get_width(), 3u);
    ASSERT_EQ(image.image.get_height(), 2u);
    // (0, 0): n = 128, grey = 255 * (192 + 16) / 255 = 208, opaque.
    // (1, 0): n = -255, grey = 128 * (192 - 31) / 255 = 80, alpha 128.
    // Row 1: the shadow of both, as opaque as their coverage.
    const std::vector<unsigned int> expected = {0x00D0D0D0, 0x7F505050, 0xFF000000,
                                                0xFF000000, 0x00000000, 0x7F000000};
    // The top byte is 255 minus the alpha: 0x00 is opaque, 0x7F is alpha 128, and 0xFF000000 marks
    // an empty cell.
    EXPECT_EQ(pixels_of(image.image), expected);
}

TEST(freetype_glyph_image, reads_rows_top_to_bottom_whatever_the_sign_of_the_pitch)
{
    // Rows padded to four bytes: a lit row above an empty one.
    unsigned char coverage[] = {200, 9, 9, 9, 0, 9, 9, 9};
    const bitmap down = make_freetype_glyph_image(grey_coverage(coverage, 1, 2, 4));
    // The padding bytes of 9 past the width must be ignored, and either sign of the pitch must
    // yield the same image.
    const bitmap up = make_freetype_glyph_image(grey_coverage(coverage, 1, 2, -4));
    EXPECT_EQ(pixels_of(up.image), pixels_of(down.image));
    // grey = 200 * 192 / 255 = 150; the shadow falls into row 1, column 1.
    EXPECT_EQ(down.image[0][0], 0x37969696u);
    EXPECT_EQ(down.image[1][0], 0xFF000000u);
    // The shadow's top byte 0x37 is 255 - 200, matching the coverage of the lit pixel above it.
    EXPECT_EQ(down.image[1][1], 0x37000000u);
}

TEST(freetype_glyph_image, one_bit_coverage_counts_as_full_and_other_formats_draw_nothing)
{
    unsigned char bits[] = {0x80};
    FT_Bitmap mono = grey_coverage(bits, 1, 1, 1);
    // In mono mode, 0x80 lights the first pixel. It comes out as opaque grey 0xC0C0C0 with an
    // opaque shadow.
    mono.pixel_mode = FT_PIXEL_MODE_MONO;
    const std::vector<unsigned int> expected = {0x00C0C0C0, 0xFF000000, 0xFF000000, 0x00000000};
    EXPECT_EQ(pixels_of(make_freetype_glyph_image(mono).image), expected);

    unsigned char colour[16] = {};
    FT_Bitmap bgra = grey_coverage(colour, 2, 2, 8);
    bgra.pixel_mode = FT_PIXEL_MODE_BGRA;
    // A BGRA colour bitmap and a grey bitmap of width 0 both yield an empty image.
    EXPECT_TRUE(!make_freetype_glyph_image(bgra).image);
    EXPECT_TRUE(!make_freetype_glyph_image(grey_coverage(colour, 0, 2, 0)).image);
}

// The same TrueType file opened apart from the font code.
class reference_face {
public:
    // The bytes are copied into the member first and the face is built over that member, because
    // FreeType reads a memory face's bytes for as long as the face lives.
    explicit reference_face(const std::string& contents) : contents(contents)
    {
        EXPECT_EQ(FT_Init_FreeType(&library), 0);
        EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(this->contents.data()),
                                     static_cast<FT_Long>(this->contents.size()), 0, &face),
                  0);
    }
    // The face is released before the library it was created in.
    ~reference_face()
    {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }

    // Resizes the one face in place and returns it, so a result holds only until the next call
    // with another size.
    FT_Face sized(int size)
    {
        FT_Set_Pixel_Sizes(face, size, size);
        return face;
    }

private:
    std::string contents;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

class freetype_font_test : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        lantrix_test::add_data_files({
            {"fonts/VeraSeBd.ttf", lantrix_test::dejavu_sans_bold()},
            {"fonts/my.font", lantrix_test::dejavu_sans_bold()},
            {"fonts/broken.ttf", "not a font at all"},
        });
    }

    sdl_system sdl;
    // Built from the same bytes as fonts/VeraSeBd.ttf, so its values are the expected ones.
    reference_face reference{lantrix_test::dejavu_sans_bold()};
};

TEST_F(freetype_font_test, metrics_are_the_face_values_rounded_up_to_whole_pixels)
{
    for (const int size : {16, 24}) {
        const auto f = get_font("VeraSeBd.ttf", size);
        const FT_Face face = reference.sized(size);
        const FT_Fixed y_scale = face->size->metrics.y_scale;
        // Face values are in font units. FT_MulFix scales them to 26.6 pixels, and adding 63
        // before shifting by 6 rounds up to whole pixels. The descent negates yMin after that
        // rounding.
        EXPECT_EQ(f->get_ascent(), (FT_MulFix(face->bbox.yMax, y_scale) + 63) >> 6);
        EXPECT_EQ(f->get_descent(), -((FT_MulFix(face->bbox.yMin, y_scale) + 63) >> 6));
        EXPECT_EQ(f->get_line_skip(), (FT_MulFix(face->height, y_scale) + 63) >> 6);
        // Ascent plus descent spans the whole bounding box, so it is at least the pixel size.
        EXPECT_GE(f->get_ascent() + f->get_descent(), size);
        EXPECT_FALSE(f->is_scaled());
    }
}

TEST_F(freetype_font_test, glyphs_of_two_sizes_sharing_one_face_are_rendered_at_their_own_size)
{
    const auto small = get_font("VeraSeBd.ttf", 16);
    const auto large = get_font("VeraSeBd.ttf", 24);
    // Bytes above 127 are the characters U+0080 to U+00FF.
    for (const int c : {int('A'), int('g'), 0xE9, 0xFF}) {
        for (const auto& [f, size] : {std::pair(large, 24), std::pair(small, 16)}) {
            const font::glyph& g = f->use_glyph(c);
            const FT_Face face = reference.sized(size);
            // Sizes alternate, large then small, on the same face. A glyph rendered at the size
            // last set for the other font would not match the reference.
            ASSERT_EQ(FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER), 0);
            // advance.x is in 26.6 fixed point, and shifting by 6 drops the fraction. bitmap_top
            // counts up from the baseline, so the y offset is its negative.
            EXPECT_EQ(g.advance, face->glyph->advance.x >> 6) << c << " at " << size;
            EXPECT_EQ(g.x_offset, face->glyph->bitmap_left);
            EXPECT_EQ(g.y_offset, -face->glyph->bitmap_top);
            EXPECT_EQ(pixels_of(g.image.image),
                      pixels_of(make_freetype_glyph_image(face->glyph->bitmap).image));
        }
    }
}

TEST_F(freetype_font_test, the_space_has_an_advance_and_no_image)
{
    const auto f = get_font("VeraSeBd.ttf", 16);
    const font::glyph& space = f->use_glyph(' ');
    EXPECT_TRUE(!space.image.image);
    EXPECT_GT(space.advance, 0);
    // The same glyph object comes back on a second use, compared by address.
    EXPECT_EQ(&f->use_glyph(' '), &space);
    // A string's width is the first character's left extent, plus each advance up to the last
    // character, plus the last character's right extent.
    EXPECT_EQ(f->get_string_width("A A"), f->get_left_extent('A') + f->get_advance('A', 0)
                                              + space.advance + f->get_right_extent('A'));
}

TEST_F(freetype_font_test, a_name_with_a_dot_anywhere_is_a_truetype_file)
{
    // my.font holds the same data under a name without .ttf. Equal line skips show it was opened
    // as a TrueType file and not as an 8x8 one.
    const auto f = get_font("my.font", 16);
    EXPECT_EQ(f->get_line_skip(), get_font("VeraSeBd.ttf", 16)->get_line_skip());
}

// A damaged world file: the error names it, for its line in the log.
TEST_F(freetype_font_test, a_file_that_is_no_font_is_refused_by_its_name)
{
    // The expected pair is the error message and the path of the file under the data folder.
    EXPECT_EQ(lantrix_test::named_data_error_of([] { get_font("broken.ttf", 16); }),
              std::make_pair(std::string("Unable to load font"), std::string("fonts/broken.ttf")));
}

}
