/*
 * Tests how Tile and TileSet draw on the software screen: the entry's orientation composed with
 * the caller's style, each style's draw parameters, the scoped global style, frame cycling, empty
 * images and frames, section sizes, and pixel against subpixel forms. distinct_set registers
 * generated images whose pixels differ inside an image and whose hue differs between images, so a
 * wrong image, pixel or orientation shows as a difference on screen. Most checks use drawn to
 * clear the screen, run one drawing action and read an area back. They then compare a tile's
 * drawing with the same bitmap drawn directly using the expected parameters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_area;
using area = std::vector<std::vector<unsigned int>>;
using ostrel::tools::tile_set_description;

class tile_drawing : public lantrix_test::software_screen {
protected:
    void clear() { display::draw_bar(0, 0, 640, 480, background); }

    // The screen area of w by h pixels at (x, y) after the action drew on a
    // cleared screen.
    template <typename Draw>
    area drawn(int x, int y, int w, int h, Draw draw)
    {
        clear();
        draw();
        return screen_area(x, y, w, h);
    }

    // An area in which nothing was drawn: every pixel has the background colour that clear writes.
    area blank(int w, int h) { return area(h, std::vector<unsigned int>(w, background)); }
};

// Flattens the bitmap row by row, top to bottom, each row left to right.
std::vector<unsigned int> pixels_of(const pixory::bitmap& b)
{
    std::vector<unsigned int> pixels;
    for (unsigned int y = 0; y < b.get_height(); ++y)
        for (unsigned int x = 0; x < b.get_width(); ++x)
            pixels.push_back(b[y][x]);
    return pixels;
}

// A set of w by h images, each of distinct opaque pixels and its own hue,
// and the tiles given.
boost::shared_ptr<TileSet> distinct_set(const std::string& name, int w, int h, int images,
                                        const std::vector<ostrel::tools::tile_set_tile>& tiles)
{
    // Image i has its low byte XORed with 0x40 × i, so image 0 keeps the generated pixels and
    // images 1, 2 and 3 flip 0x40, 0x80 and 0xC0. A fifth image would flip 0x100 & 0xFF = 0 and
    // repeat image 0.
    tile_set_description set{1, w, h, {}, tiles};
    for (int i = 0; i < images; ++i) {
        std::vector<unsigned int> image = pixels_of(lantrix_test::distinct_image(w, h));
        for (unsigned int& p : image)
            p ^= 0x000000FF & (0x40u * i);
        set.images.push_back(image);
    }
    lantrix_test::add_tile_set(name, set);
    return get_tile_set(name);
}

// An image made of the screen's pixels, opaque.
pixory::bitmap screen_image(int x, int y, int w, int h)
{
    pixory::bitmap b(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            b[j][i] = lantrix_test::screen_pixel(x + i, y + j);
    return b;
}

// How many pixels of the area differ from the background.
int covered(const area& a)
{
    int n = 0;
    for (const auto& row : a)
        for (unsigned int p : row)
            n += p != lantrix_test::screen_background;
    return n;
}

TEST_F(tile_drawing, entry_orientation_then_caller_style_equals_drawing_the_image_twice)
{
    std::vector<ostrel::tools::tile_set_tile> tiles;
    // Entry o shows image 1 with o in the top three bits of its frame word, so the eight entries
    // cover every entry orientation; for example, o = 5 gives 1 | 5 << 13 = 0xA001.
    for (unsigned short o = 0; o < 8; ++o)
        tiles.push_back({o, {static_cast<unsigned short>(1 | o << 13)}, 0});
    const auto set = distinct_set("orient", 3, 2, 1, tiles);
    const bitmap picture = set->images[0].bitmaps[0];
    for (unsigned int o = 0; o < 8; ++o)
        for (unsigned int c = 0; c < 8; ++c) {
            SCOPED_TRACE(testing::Message() << "entry " << o << " style " << c);
            // The image oriented by the entry, read back, then oriented by
            // the style.
            clear();
            // The 3 × 3 section holds the 3 × 2 picture both upright and turned to 2 × 3, so no
            // orientation is cut off.
            picture.draw_section(100, 100, 0, 0, 3, 3, o);
            // Entries with bit 4 set swap width and height, so the picture read back is 2 wide and
            // 3 high.
            const bool turned = o & 4;
            const bitmap once(screen_image(100, 100, turned ? 2 : 3, turned ? 3 : 2));
            const area twice = drawn(200, 200, 4, 4, [&] { once.draw_section(200, 200, 0, 0, 3, 3, c); });
            const area tile = drawn(200, 200, 4, 4, [&] {
                // The style's orientation sits from bit 6 up, so c << 6 passes orientation c. The
                // 4 × 4 area also catches any pixel drawn outside the 3 × 3 section.
                set->get_tile(o)->draw_section(200, 200, 0, static_cast<int>(c << 6), 0, 0, 3, 3, 255);
            });
            EXPECT_EQ(tile, twice);
        }
}

TEST_F(tile_drawing, each_style_draws_as_the_engine_draws_its_parameters)
{
    // Tile 0 shows image 2, that is images[1]. images[0] is never drawn and serves only the last
    // check, that no glow is made for it.
    const auto set = distinct_set("styles", 5, 4, 2, {{0, {2}, 0}});
    const Tile& tile = *set->get_tile(0);
    // A section large enough for the glow image too.
    const int section = 40 * 256;
    for (const unsigned int style : {0x0u, 0x45u, 0x12u, 0x38u, 0x627u, 0x1C3u, 0x80Bu, 0x106u, 0x6u}) {
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << style);
        // The tile is drawn first, so any glow bitmap its style needs exists before the expected
        // drawing reads it. The subpixel position 10 * 256 + 77, 10 * 256 + 200 and alpha 200 put
        // fractional placement and blending into the comparison too.
        const area drawn_tile = drawn(9, 9, 50, 50, [&] {
            tile.draw_subpixel_section(10 * 256 + 77, 10 * 256 + 200, 0, style, 0, 0, section, section, 200);
        });
        // Mode 6 has made the glow image by now.
        const tile_draw_parameters p = tile_draw_parameters_for(style, 200);
        const bitmap& image = set->images[1].bitmaps[p.glow ? 1 : 0];
        ASSERT_FALSE(!image.image);
        const area expected = drawn(9, 9, 50, 50, [&] {
            image.draw_subpixel_section(10 * 256 + 77, 10 * 256 + 200, 0, 0, section, section, p.flags, p.alpha,
                                        p.mul, p.grey, p.add);
        });
        EXPECT_TRUE(drawn_tile == expected);
        EXPECT_NE(covered(drawn_tile), 0);
    }
    EXPECT_TRUE(!set->images[0].bitmaps[1].image) << "only the drawn image gets a glow";
}

TEST_F(tile_drawing, the_global_style_is_ored_in_after_the_entry_orientation)
{
    const auto set = distinct_set("global", 3, 2, 1, {{0, {1}, 0}, {1, {0x2001}, 0}});
    const Tile& plain = *set->get_tile(0);
    const Tile& mirrored = *set->get_tile(1);
    // Draws a tile at (10, 10) with the given caller style and alpha 255 on a cleared screen, and
    // returns its 3 × 2 area.
    auto at_10 = [&](const Tile& t, int style) { return drawn(10, 10, 3, 2, [&] { t.draw(10, 10, 0, style, 255); }); };
    const area mono_dark = at_10(plain, 0x30);
    const area dark = at_10(plain, 0x20);
    const area mirror = at_10(plain, 0x40);
    {
        // While the modifier lives, its 0x10 is ORed into each drawn style, so 0x20 draws as 0x30;
        // once it is destroyed, 0x20 draws as before.
        const tile_style_modifier modifier(0x10);
        EXPECT_EQ(at_10(plain, 0x20), mono_dark);
    }
    EXPECT_EQ(at_10(plain, 0x20), dark);
    EXPECT_NE(dark, mono_dark);
    {
        // Composed, the two mirrors would cancel.
        const tile_style_modifier modifier(0x40);
        // With the modifier, the entry's mirror (0x2001) and the modifier's 0x40 do not cancel:
        // the mirrored tile draws as the plain one drawn with 0x40.
        EXPECT_EQ(at_10(mirrored, 0), mirror);
    }
    // A caller style, unlike the modifier, does compose with the entry: 0x40 on the mirrored entry
    // gives the plain picture.
    EXPECT_EQ(at_10(mirrored, 0x40), at_10(plain, 0));
}

TEST_F(tile_drawing, frames_cycle_through_the_entries_by_unsigned_frame_number)
{
    // Tile 0 cycles through images 1, 2 and 3; images[k] holds image k + 1 drawn whole at the
    // origin.
    const auto set = distinct_set("cycle", 2, 2, 3, {{0, {1, 2, 3}, 0}});
    const Tile& tile = *set->get_tile(0);
    std::vector<area> images;
    for (int n = 1; n <= 3; ++n)
        images.push_back(drawn(0, 0, 2, 2, [&] { set->draw_image(0, 0, n, 0, 255); }));
    const struct {
        int frame, image;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {-2, 2}, {7, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(drawn(0, 0, 2, 2, [&] { tile.draw(0, 0, c.frame, 0, 255); }), images[c.image]) << c.frame;
        EXPECT_EQ(drawn(0, 0, 2, 2, [&] { tile.draw_subpixel(0, 0, c.frame, 0, 255); }), images[c.image])
            << c.frame;
    }
}

TEST_F(tile_drawing, image_number_zero_and_tiles_without_frames_draw_nothing)
{
    // Tile 0 has image 0 as frame 0 and image 1 as frame 1; tile 1 has no frames. Frame 0 of tile
    // 0, any frame of tile 1, and image numbers 0 and -3 must each leave the 4 × 4 area blank, for
    // every style and alpha.
    const auto set = distinct_set("nothing", 2, 2, 1, {{0, {0, 1}, 0}, {1, {}, 0}});
    for (const int style : {0, 0x6, 0x845, 0x1FF})
        for (const unsigned char alpha : {0, 128, 255}) {
            EXPECT_EQ(drawn(0, 0, 4, 4, [&] { set->get_tile(0)->draw(1, 1, 0, style, alpha); }), blank(4, 4));
            EXPECT_EQ(drawn(0, 0, 4, 4, [&] { set->get_tile(1)->draw(1, 1, 5, style, alpha); }), blank(4, 4));
            EXPECT_EQ(drawn(0, 0, 4, 4, [&] { set->draw_image(1, 1, 0, style, alpha); }), blank(4, 4));
            EXPECT_EQ(drawn(0, 0, 4, 4, [&] { set->draw_image(1, 1, -3, style, alpha); }), blank(4, 4));
        }
    // Frame 1 of the same tile does draw, so the blanks above are not caused by an empty set.
    EXPECT_NE(drawn(0, 0, 4, 4, [&] { set->get_tile(0)->draw(1, 1, 1, 0, 255); }), blank(4, 4));
}

TEST_F(tile_drawing, whole_image_and_whole_frame_sections_follow_their_own_rules)
{
    // The images are 16 wide and 32 high. Tile 0 shows image 2 with 0x8000, that is entry
    // orientation 4 in the top three bits, which the test treats as a turn.
    const auto set = distinct_set("tall", 16, 32, 2, {{0, {0x8002}, 0}});
    // The whole image turns its section with the style's turn.
    EXPECT_EQ(covered(drawn(0, 0, 64, 64, [&] { set->draw_image(0, 0, 2, 0x100, 255); })), 32 * 16);
    EXPECT_EQ(covered(drawn(32, 0, 1, 64, [&] { set->draw_image(0, 0, 2, 0x100, 255); })), 0);
    // The whole frame keeps the set's 16 by 32 section whatever the
    // orientation, so a turned frame shows its top-left 16 by 16 pixels.
    const area turned = drawn(0, 0, 64, 64, [&] { set->get_tile(0)->draw(0, 0, 0, 0, 255); });
    EXPECT_EQ(covered(turned), 16 * 16);
    EXPECT_EQ(screen_area(0, 0, 16, 16), drawn(0, 0, 16, 16, [&] {
                  set->draw_image_section(0, 0, 2, 0x100, 0, 0, 16, 16, 255);
              }));
}

TEST_F(tile_drawing, pixel_forms_draw_what_the_subpixel_forms_draw)
{
    const auto set = distinct_set("pixel_forms", 12, 12, 1, {{0, {0xE001}, 0}});
    const Tile& tile = *set->get_tile(0);
    // The pixel form at (10, 20), with section origin (2, 1) and size 8 × 8, must match the
    // subpixel form with every number times 256. An 8 × 8 section of the 12 × 12 image covers 64
    // pixels.
    const area section = drawn(0, 0, 40, 40, [&] { tile.draw_section(10, 20, 3, 0x40, 2, 1, 8, 8, 255); });
    EXPECT_EQ(section, drawn(0, 0, 40, 40, [&] {
                  tile.draw_subpixel_section(2560, 5120, 3, 0x40, 512, 256, 2048, 2048, 255);
              }));
    EXPECT_EQ(covered(section), 64);
    // Position (5, 6) in pixels is (1280, 1536) in 1/256 pixel; the section numbers below scale
    // the same way.
    EXPECT_EQ(drawn(0, 0, 40, 40, [&] { set->draw_image(5, 6, 1, 0x80, 255); }),
              drawn(0, 0, 40, 40, [&] { set->draw_subpixel_image(1280, 1536, 1, 0x80, 255); }));
    EXPECT_EQ(drawn(0, 0, 40, 40, [&] { set->draw_image_section(5, 6, 1, 0, 1, 2, 3, 4, 255); }),
              drawn(0, 0, 40, 40, [&] { set->draw_subpixel_image_section(1280, 1536, 1, 0, 256, 512, 768, 1024, 255); }));
}

}
