/*
 * Tests TileSequenceId, which refers to one tile of a named tile set by number and carries a
 * style. The tests parse it from script tokens, compose style marks written at the end of a name,
 * save and read it through the serializer, and resolve and draw it against a loaded set. Parsed
 * and constructed references start with an empty seq. The first get() loads the set through the
 * cache and keeps the tile, and copies made beforehand resolve to the same tile. Drawing ORs the
 * reference's own style into the style the caller passes, which the pixel comparisons on
 * lantrix_test::software_screen check.
 */
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"
#include "support/registered_stream_version.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::logged_lines;
using lantrix_test::lexed;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(tile_sequence_id, text_form_gives_name_marks_and_number)
{
    // The cases give each mark's style bits: '-' is 0x40, '+' is 0x80, '[mono]' is 0x10, and '!'
    // with '*' is 0x405. A second '-' undoes the first, while repeating '*' or '!' changes
    // nothing. '-3' reads as a mark followed by the number 3, and the number may be written in
    // hex.
    const struct {
        const char* text;
        const char* tileset;
        int index, style;
    } cases[] = {
        {"hero 3", "hero", 3, 0},
        {"hero - 3", "hero", 3, 0x40},
        {"hero -3", "hero", 3, 0x40},
        {"hero - - 3", "hero", 3, 0},
        {"hero + 3", "hero", 3, 0x80},
        {"hero ! * 2", "hero", 2, 0x405},
        {"hero [additive] [glow] 7", "hero", 7, 0x800},
        {"hero [mono] + 0x1A", "hero", 26, 0x90},
        {"hero * * ! ! 0", "hero", 0, 0x405},
    };
    for (const auto& c : cases) {
        // " rest" is appended so the test can check where the scanner stops.
        const std::vector<token> tokens = lexed(std::string(c.text) + " rest\n");
        token_scanner s(tokens);
        const TileSequenceId r(s);
        EXPECT_EQ(r.tileset, c.tileset) << c.text;
        EXPECT_EQ(r.index, c.index) << c.text;
        EXPECT_EQ(r.style, c.style) << c.text;
        EXPECT_FALSE(r.seq) << c.text;
        // The scanner stops after the number.
        EXPECT_EQ(s->text, "rest") << c.text;
    }
}

TEST(tile_sequence_id, text_that_does_not_fit_raises_parse_error)
{
    // The cases are a name without a number, a number without a name, an unclosed bracket, an
    // unfinished bracketed word, a mark followed by a non-number, and a quoted string as the name.
    for (const char* text : {"hero\n", "3\n", "hero [ 3\n", "hero [mono 3\n", "hero ! x\n", "\"hero\" 3\n"}) {
        const std::vector<token> tokens = lexed(text);
        token_scanner s(tokens);
        EXPECT_THROW(TileSequenceId r(s), parse_error) << text;
    }
}

TEST(tile_sequence_id, marks_at_the_end_of_a_name_apply_to_the_style)
{
    const struct {
        const char* name;
        int style;
        const char* tileset;
        int composed;
    } cases[] = {
        {"hero-!", 0, "hero", 0x440},
        {"-", 0, "", 0x40},
        {"a+b", 0, "a+b", 0},
        {"doors*", 0x20, "doors", 0x25},
        {"x--", 0x40, "x", 0x40},
        {"x[mono]", 0, "x[mono]", 0},
    };
    // Marks are taken off the end of the name and added to the given style; 'hero-!' gives 0x440.
    // A name made only of marks ('-') leaves an empty tileset name. A mark inside the name ('a+b')
    // or a bracketed word at its end ('x[mono]') stays part of the name. In 'x--' the two marks
    // toggle 0x40 twice, leaving the given 0x40.
    for (const auto& c : cases) {
        const TileSequenceId r(c.name, 2, c.style);
        EXPECT_EQ(r.tileset, c.tileset) << c.name;
        EXPECT_EQ(r.index, 2) << c.name;
        EXPECT_EQ(r.style, c.composed) << c.name;
    }
}

TEST(tile_sequence_id, saved_as_name_and_number_and_read_back_without_style_or_tile)
{
    const std::vector<token> tokens = lexed("hero - 3\n");
    token_scanner s(tokens);
    const TileSequenceId saved(s);
    std::string stream;
    {
        serializer out(stream, "refs");
        // The second reference has a negative number and a style, to show that negatives survive
        // and that the style is not written.
        out << saved << TileSequenceId("b", -7, 1);
    }
    deserializer in(stream, "refs");
    // second starts with another name, a style and a resolved tile, so the test can see what
    // reading over it keeps and what it drops.
    TileSequenceId first, second("old", 1, 0x20);
    std::istringstream no_frames(std::string(4, '\0'));
    second.seq.reset(new Tile(nullptr, no_frames, 0));
    in >> first >> second;
    EXPECT_EQ(first.tileset, "hero");
    EXPECT_EQ(first.index, 3);
    EXPECT_EQ(first.style, 0);
    EXPECT_EQ(second.tileset, "b");
    EXPECT_EQ(second.index, -7);
    EXPECT_EQ(second.style, 0x20) << "the holder's style is kept";
    EXPECT_FALSE(second.seq) << "the tile of the old name is let go";

    // Dropping the last byte leaves the second reference incomplete, so reading both must throw
    // deserializer::error.
    std::string cut = stream.substr(0, stream.size() - 1);
    deserializer short_stream(cut, "refs");
    TileSequenceId a, b;
    EXPECT_THROW(short_stream >> a >> b, deserializer::error);
}

class tile_sequence_id_drawing : public lantrix_test::software_screen {
};

TEST_F(tile_sequence_id_drawing, resolves_at_first_use_once_and_keeps_the_tile)
{
    lantrix_test::add_tile_set("refs", {1, 2, 2, {lantrix_test::plain_image(2, 2, 0x00FF0000)}, {{0, {1}, 0}, {2, {1}, 0}}});
    const TileSequenceId r("refs", 2, 0);
    const TileSequenceId copy = r;
    Tile* tile = nullptr;
    EXPECT_THAT(logged_lines([&] {
                    // The first get() loads the set and resolves the tile. The later calls,
                    // including the one on the copy made before, reuse that tile with no further
                    // log line.
                    tile = r.get();
                    EXPECT_EQ(r.get(), tile);
                    EXPECT_EQ(copy.get(), tile);
                }),
                ElementsAre("Loading tileset refs..."));
    EXPECT_EQ(tile, get_tile_set("refs")->get_tile(2).get());
    EXPECT_EQ(r.seq.use_count(), 3) << "the set and both references";
}

TEST_F(tile_sequence_id_drawing, missing_and_out_of_range_tiles_are_logged_once_and_draw_nothing)
{
    lantrix_test::add_tile_set("gappy", {1, 2, 2, {lantrix_test::plain_image(2, 2, 0x00FF0000)}, {{1, {1}, 0}}});
    const TileSequenceId missing("gappy", 0, 0);
    const TileSequenceId beyond("gappy", 5, 0);
    EXPECT_THAT(logged_lines([&] {
                    // Three rounds, yet each problem is logged only once, and a draw with no tile
                    // draws nothing.
                    for (int i = 0; i < 3; ++i) {
                        EXPECT_EQ(missing.get(), nullptr);
                        missing.draw(0, 0, 0, 0, 255);
                        EXPECT_EQ(beyond.get(), nullptr);
                        beyond.draw(0, 0, 0, 0, 255);
                    }
                }),
                ElementsAre("Loading tileset gappy...", "Attempted to access missing tile: gappy:0",
                            "Attempted to access out-of-bounds tile: gappy:5"));
    // A number past the table leaves seq empty after every get().
    EXPECT_FALSE(beyond.seq);
    EXPECT_EQ(lantrix_test::screen_pixel(0, 0), background);
}

TEST_F(tile_sequence_id_drawing, draws_through_the_tile_with_its_own_style_ored_in)
{
    // One 3 by 2 image with six distinct pixels, so any difference in how it is drawn shows up in
    // the compared areas. Tile 0's single frame entry has 0x2000 set above image number 1.
    lantrix_test::add_tile_set("styled", {1, 3, 2, {{0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0x00808080, 0x00000000}},
                                          {{0, {0x2001}, 0}}});
    const Tile& tile = *get_tile_set("styled")->get_tile(0);
    // The marks '-!' give the reference the style 0x440, which each draw below ORs into the style
    // it is given. 0x200 | 0x440 is 0x640, and so is 0x240 | 0x440.
    const TileSequenceId r("styled-!", 0, 0);
    // Clears the screen, runs one draw and returns the 20 by 20 corner, so that two draws can be
    // compared pixel for pixel.
    auto area_after = [&](auto draw) {
        display::draw_bar(0, 0, 640, 480, background);
        draw();
        return lantrix_test::screen_area(0, 0, 20, 20);
    };
    // A mirrored reference drawn with the mirror bit stays mirrored.
    EXPECT_TRUE(area_after([&] { r.draw(4, 5, 0, 0x240, 255); })
                == area_after([&] { tile.draw(4, 5, 0, 0x640, 255); }));
    EXPECT_TRUE(area_after([&] { r.draw_subpixel(1000, 1300, 0, 0x200, 255); })
                == area_after([&] { tile.draw_subpixel(1000, 1300, 0, 0x640, 255); }));
    EXPECT_TRUE(area_after([&] { r.draw_section(4, 5, 0, 0x200, 1, 0, 2, 2, 255); })
                == area_after([&] { tile.draw_section(4, 5, 0, 0x640, 1, 0, 2, 2, 255); }));
    EXPECT_TRUE(area_after([&] { r.draw_subpixel_section(1000, 1300, 0, 0x200, 256, 0, 512, 512, 255); })
                == area_after([&] { tile.draw_subpixel_section(1000, 1300, 0, 0x640, 256, 0, 512, 512, 255); }));
    // Drawing the tile itself with only 0x200 must look different, which shows that the
    // reference's own style takes effect.
    EXPECT_FALSE(area_after([&] { r.draw(4, 5, 0, 0x200, 255); })
                 == area_after([&] { tile.draw(4, 5, 0, 0x200, 255); }));
}

}
