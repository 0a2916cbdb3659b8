/*
 * Checks tile art scripts: run_art_script reads text commands line by line ("size", "colour",
 * "key", "image", drawing commands, "tile") together with a font given as bytes, and builds an
 * art_sheet of images and tiles. Each "image" line starts a new image that the following drawing
 * lines paint, and "tile" lines gather images by name or number into frame lists. bmp_of and
 * tile_set_of turn a sheet into a BMP or a tile set, and the command test runs the built tool,
 * whose output name chooses which. Faults come back as std::invalid_argument naming their line.
 */
#include "tile_art/art_script.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/util/image/bmp_codec.hpp"
#include "support/run_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace ostrel::tools;
using testing::ElementsAre;

TEST(art_script, draws_images_in_order_with_named_and_translucent_colours)
{
    // The second argument is the font; no text is drawn here, so it is empty.
    const art_sheet sheet = run_art_script("# a comment\n"
                                           "size 2 1\n"
                                           "colour ember ff8000\n"
                                           "image first\n"
                                           "rect 0 0 1 1 ember\n"
                                           "image\n"
                                           "fill 0000ff\n"
                                           "rect 1 0 1 1 ffffff@80\n",
                                           "");
    EXPECT_EQ(sheet.tile_width, 2);
    ASSERT_EQ(sheet.images.size(), 2u);
    // An opaque colour is stored with 00 in its top byte, so ember ff8000 becomes 0x00FF8000; the
    // pixel no rect touched stays transparent_pixel.
    EXPECT_THAT(sheet.images[0].pixels(), ElementsAre(0x00FF8000u, transparent_pixel));
    // Half white over blue: opaque, red and green half, blue full.
    EXPECT_THAT(sheet.images[1].pixels(), ElementsAre(0x000000FFu, 0x008080FFu));
    // Without tile lines each image is a tile of one frame.
    ASSERT_EQ(sheet.tiles.size(), 2u);
    // Images are numbered from 1, so the second image is frame 2, and the second tile gets slot 1.
    EXPECT_THAT(sheet.tiles[1].frames, ElementsAre(2));
    EXPECT_EQ(sheet.tiles[1].slot, 1);
}

TEST(art_script, tiles_take_images_by_name_or_number_with_marks_and_repeats)
{
    // Images a and b are numbers 1 and 2, and the unnamed third is 3.
    const art_sheet sheet = run_art_script("size 1 1\nimage a\nimage b\nimage\n"
                                           "tile a*2 b/m 3/ft\n"
                                           "tile 5: b\n"
                                           "tile\n",
                                           "");
    ASSERT_EQ(sheet.tiles.size(), 3u);
    // "a*2" repeats image 1 twice; "/m" adds 0x2000, "/f" 0x4000 and "/t" 0x8000, so "b/m" is
    // 0x2002 and "3/ft" is 0xC003.
    EXPECT_THAT(sheet.tiles[0].frames, ElementsAre(1, 1, 0x2002, 0xC003));
    // "5:" sets the slot; the next tile without one takes the slot after it, 6, and a bare "tile"
    // has no frames.
    EXPECT_EQ(sheet.tiles[1].slot, 5);
    EXPECT_EQ(sheet.tiles[2].slot, 6);
    EXPECT_TRUE(sheet.tiles[2].frames.empty());
}

TEST(art_script, copies_earlier_images_and_sets_text_in_the_given_font)
{
    // The font holds 8 bytes for each of 256 character codes; only the first byte of "T", at 'T' ×
    // 8, is set, lighting a single pixel.
    std::string font(2048, '\0');
    font['T' * 8] = 0x01;
    const art_sheet sheet = run_art_script("size 3 1\nimage dot\nrect 0 0 1 1 ff0000\n"
                                           "image\ncopy dot 2 0\n"
                                           "image\nctext 0 1 00ff00 \"T\"\n",
                                           font);
    // "copy dot 2 0" paints image "dot" with its corner at column 2, so its red pixel lands there
    // and the rest stays transparent.
    EXPECT_THAT(sheet.images[1].pixels(), ElementsAre(transparent_pixel, transparent_pixel, 0x00FF0000u));
    // "T" is two pixels wide with its blank column, so it starts at 0.
    EXPECT_THAT(sheet.images[2].pixels(), ElementsAre(0x0000FF00u, transparent_pixel, transparent_pixel));
}

TEST(art_script, faults_name_their_line)
{
    struct fault {
        const char* script;
        const char* message;
    };
    // A single hex digit after "@" is no colour, though "@80" is taken in the first test; "copy 1"
    // in image 1 and "tile 2" with one image both name images that come too late or not at all;
    // "no size given" is raised after all lines are read and names none.
    for (const fault& f : {fault{"image\n", "line 1: image before size"},
                           fault{"size 1 1\nrect 0 0 1 1 ff0000\n", "line 2: drawing before the first image"},
                           fault{"size 1 1\nimage\nfill 12345\n", "line 3: '12345' is no colour"},
                           fault{"size 1 1\nimage\nfill ff0000@1\n", "line 3: 'ff0000@1' is no colour"},
                           fault{"size 1 1\nimage\nrect 0 0 1 ff0000\n", "line 3: 'ff0000' is not a whole number"},
                           fault{"size 1 1\nimage\nblur 2\n", "line 3: unknown command 'blur'"},
                           fault{"size 1 1\nimage\nmirror now\n", "line 3: 'now' is one word too many"},
                           fault{"size 1 1\nimage\ncopy 1\n", "line 3: an image can copy only earlier images"},
                           fault{"size 1 1\nimage\ntile 2\n", "line 3: no image '2'"},
                           fault{"size 1 1\nimage\ntile 1/q\n", "line 3: unknown frame mark in '1/q'"},
                           fault{"size 1 1\nimage\ntile 1*x\n", "line 3: 'x' is not a whole number"},
                           fault{"size 1 1\nimage\ntile x: 1\n", "line 3: 'x' is not a whole number"},
                           fault{"size 1 1\nimage\ntext 0 0 1 ffffff \"open\n", "line 3: text without its closing quote"},
                           fault{"colour red ff0000\n", "no size given"}}) {
        try {
            run_art_script(f.script, "");
            // Reached only when the script is accepted; the loop goes on to the next case either
            // way.
            ADD_FAILURE() << f.script;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), f.message) << f.script;
        }
    }
}

TEST(art_script, a_bmp_shows_the_first_image_with_the_key_in_place_of_what_is_not_opaque)
{
    // The second image is white everywhere, yet only the first appears in the BMP.
    const art_sheet sheet = run_art_script("size 3 1\nkey ff00ff\nimage\nrect 0 0 1 1 123456\n"
                                           "rect 1 0 1 1 ffffff@80\nimage\nfill ffffff\n",
                                           "");
    // bmp_of draws the first image alone, at the tile size.
    const auto picture = ostrel::decode_bmp(bmp_of(sheet));
    ASSERT_EQ(picture.get_dimensions(), ostrel::vec(3, 1));
    EXPECT_EQ(picture[ostrel::vec(0, 0)], 0x123456u);
    // The half white pixel is not opaque, so the key colour stands in for it, as for the untouched
    // third pixel.
    EXPECT_EQ(picture[ostrel::vec(1, 0)], 0xFF00FFu);
    EXPECT_EQ(picture[ostrel::vec(2, 0)], 0xFF00FFu);
}

TEST(tile_art_command, writes_a_tile_set_or_a_bmp_by_the_output_name)
{
    lantrix_test::temp_folder folder;
    const std::string script = folder.write("dot.art", "size 1 1\nimage\nfill 102030\n");
    const std::string set = folder.file("dot.tessary_tileset"), bmp = folder.file("dot.bmp");
    // The same script goes to a tile set or a BMP by the output's extension, and each file must
    // equal what tile_set_of or bmp_of make of the parsed sheet.
    ASSERT_EQ(lantrix_test::run_program({TILE_ART_COMMAND, script, set}), 0);
    ASSERT_EQ(lantrix_test::run_program({TILE_ART_COMMAND, script, bmp}), 0);
    const art_sheet sheet = run_art_script(lantrix_test::read_file(script), "");
    EXPECT_EQ(lantrix_test::read_file(set), write_tile_set(tile_set_of(sheet)));
    EXPECT_EQ(lantrix_test::read_file(bmp), bmp_of(sheet));

    // "size" with one number is a script fault: exit 1, and no tile set is left behind.
    const std::string bad = folder.write("bad.art", "size 1\n");
    EXPECT_EQ(lantrix_test::run_program({TILE_ART_COMMAND, bad, folder.file("bad.tessary_tileset")}), 1);
    // A missing output argument exits 2 rather than 1.
    EXPECT_EQ(lantrix_test::run_program({TILE_ART_COMMAND, script}), 2);
    EXPECT_FALSE(boost::filesystem::exists(folder.file("bad.tessary_tileset")));
}

}
