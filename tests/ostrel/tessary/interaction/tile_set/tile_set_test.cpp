/*
 * Tests how TileSet loads the tile-set files that the project's writer produces. It covers the
 * pixel forms of versions 0 and 1, how tile records are put into slots, the by-name cache and its
 * unloading, alpha queries on images and tile frames, and the glow image made on demand. Each
 * damaged file must give one log line and an empty set. Most tests place files in memory with
 * add_tile_set or add_tile_set_files and load them through get_tile_set; the last test builds a
 * TileSet straight from bytes. two_pixel_set makes small 2 by 1 sets whose images differ in their
 * pixels.
 */
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"

#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_cache.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::add_tile_set;
using lantrix_test::add_tile_set_files;
using lantrix_test::logged_lines;
using lantrix_test::plain_image;
using ostrel::tools::tile_set_description;
using ostrel::tools::write_tile_set;
using testing::ElementsAre;
using testing::IsEmpty;

class tile_set_test : public testing::Test {
protected:
    // Owns the clean-up hook: the cache is emptied after every test.
    sdl_system sdl;
};

// A 2 by 1 set whose images are numbered by their pixels.
tile_set_description two_pixel_set(int version, int images, std::vector<ostrel::tools::tile_set_tile> tiles)
{
    // Version, a 2 by 1 tile size, no images yet, then the given tile records.
    tile_set_description set{version, 2, 1, {}, tiles};
    for (int i = 0; i < images; ++i)
        set.images.push_back({0x00000100u * (i + 1), 0x80000001u * (i + 1)});
    return set;
}

TEST_F(tile_set_test, pixels_of_both_versions_load_as_transparency_and_colour)
{
    // Opacity 0x80 is transparency 0x7F; opaque is 0; version 1 is unchanged.
    const tile_set_description set{0, 3, 1, {{0x7F112233, 0x00445566, 0xFF000000}}, {}};
    add_tile_set("pixels_v0", set);
    tile_set_description set1 = set;
    set1.version = 1;
    add_tile_set("pixels_v1", set1);
    // The version-0 words themselves, as the file holds them.
    EXPECT_EQ(write_tile_set(set).substr(16, 12),
              std::string("\x80\x33\x22\x11" "\xFF\x66\x55\x44" "\x00\x00\x00\x00", 12));

    // Both versions must load to the same pixels. Version 0 stores 255 minus the transparency in
    // the top byte, so the file's 0x80, 0xFF and 0x00 read back as 0x7F, 0x00 and 0xFF.
    for (const char* name : {"pixels_v0", "pixels_v1"}) {
        const auto loaded = get_tile_set(name);
        ASSERT_EQ(loaded->images.size(), 1u) << name;
        const pixory::bitmap& picture = loaded->images[0].bitmaps[0].image;
        ASSERT_EQ(picture.get_width(), 3u);
        ASSERT_EQ(picture.get_height(), 1u);
        EXPECT_EQ(picture[0][0], 0x7F112233u) << name;
        EXPECT_EQ(picture[0][1], 0x00445566u) << name;
        EXPECT_EQ(picture[0][2], 0xFF000000u) << name;
        EXPECT_FALSE(loaded->images[0].bitmaps[1].image) << "glow made before use";
        EXPECT_EQ(loaded->tile_width, 3);
        EXPECT_EQ(loaded->tile_height, 1);
        EXPECT_EQ(loaded->name, name);
    }
}

TEST_F(tile_set_test, images_are_read_row_by_row_from_the_top)
{
    add_tile_set("rows", {1, 2, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}});
    const auto set = get_tile_set("rows");
    ASSERT_EQ(set->images.size(), 2u);
    const pixory::bitmap& second = set->images[1].bitmaps[0].image;
    // Pixel 5 of the second image is read into row 0, column 0, and pixel 7 into row 1, column 0,
    // so the first index is the row.
    EXPECT_EQ(second[0][0], 5u);
    EXPECT_EQ(second[0][1], 6u);
    EXPECT_EQ(second[1][0], 7u);
    EXPECT_EQ(second[1][1], 8u);
}

TEST_F(tile_set_test, version_one_records_fill_their_slots_and_grow_the_table)
{
    // Version 1 records carry their slot: slot 5 with frames 1 and 2 and reserved 9, and slot 2
    // with frame 2. The table grows to 6 entries to reach slot 5, and slots without a record stay
    // null.
    add_tile_set("slots", two_pixel_set(1, 2, {{5, {1, 2}, 9}, {2, {2}, 0}}));
    const auto set = get_tile_set("slots");
    ASSERT_EQ(set->tiles.size(), 6u);
    for (int slot : {0, 1, 3, 4})
        EXPECT_FALSE(set->tiles[slot]) << slot;
    ASSERT_TRUE(set->tiles[5]);
    EXPECT_THAT(set->tiles[5]->frames, ElementsAre(1, 2));
    EXPECT_EQ(set->tiles[5]->reserved, 9);
    // Every loaded tile points back at the set that owns it.
    EXPECT_EQ(set->tiles[5]->owner, set.get());
    EXPECT_THAT(set->tiles[2]->frames, ElementsAre(2));
    EXPECT_EQ(set->get_tile(5), set->tiles[5]);
}

TEST_F(tile_set_test, version_zero_records_fill_slots_in_order)
{
    // The slot numbers the writer would store in version 1 are not in the file.
    add_tile_set("in_order", two_pixel_set(0, 1, {{7, {1}, 3}, {7, {0x2001}, 3}}));
    const auto set = get_tile_set("in_order");
    // Without slot numbers, the two records take slots 0 and 1 in file order. The reserved value 3
    // given to the writer comes back as 0.
    ASSERT_EQ(set->tiles.size(), 2u);
    EXPECT_THAT(set->tiles[0]->frames, ElementsAre(1));
    EXPECT_THAT(set->tiles[1]->frames, ElementsAre(0x2001));
    EXPECT_EQ(set->tiles[0]->reserved, 0);
}

TEST_F(tile_set_test, a_later_record_for_a_slot_replaces_the_earlier_tile)
{
    // The table starts with one entry per record and grows only to fit a higher slot. Two records
    // for slot 0 therefore leave 2 entries, with slot 1 empty, whereas slots 5 and 2 above gave 6
    // entries.
    add_tile_set("twice", two_pixel_set(1, 2, {{0, {1}, 0}, {0, {2, 2}, 0}}));
    const auto set = get_tile_set("twice");
    ASSERT_EQ(set->tiles.size(), 2u);
    EXPECT_THAT(set->tiles[0]->frames, ElementsAre(2, 2));
    EXPECT_FALSE(set->tiles[1]);
}

TEST_F(tile_set_test, any_version_above_zero_reads_as_one_and_any_other_as_zero)
{
    // 7 reads like version 1, so the record's slot 1 makes two entries. -3 reads like version 0,
    // giving one entry in file order.
    for (const int version : {7, -3}) {
        const std::string name = "version" + std::to_string(version);
        tile_set_description set = two_pixel_set(version, 1, {{1, {1}, 0}});
        add_tile_set(name, set);
        const auto loaded = get_tile_set(name);
        ASSERT_EQ(loaded->tiles.size(), version > 0 ? 2u : 1u) << version;
        ASSERT_TRUE(loaded->tiles.back()) << version;
        // The writer stored the pixel in the form of the version it was given.
        EXPECT_EQ(loaded->images[0].bitmaps[0].image[0][1], 0x80000001u);
    }
}

TEST_F(tile_set_test, missing_and_out_of_range_tiles_are_logged_once_per_tile_number)
{
    add_tile_set("gaps", two_pixel_set(1, 1, {{5, {1}, 0}, {2, {1}, 0}}));
    const auto set = get_tile_set("gaps");
    // Slots 3 and 4 lie inside the 6-entry table but hold no tile. Asking for 3 twice logs it only
    // once.
    EXPECT_THAT(logged_lines([&] {
                    EXPECT_FALSE(set->get_tile(3));
                    EXPECT_FALSE(set->get_tile(3));
                    EXPECT_FALSE(set->get_tile(4));
                }),
                ElementsAre("Attempted to access missing tile: gaps:3", "Attempted to access missing tile: gaps:4"));
    // 6 is one past the end of the table and -1 lies before its start. Both are out of bounds and
    // again logged once per number.
    EXPECT_THAT(logged_lines([&] {
                    EXPECT_FALSE(set->get_tile(6));
                    EXPECT_FALSE(set->get_tile(-1));
                    EXPECT_FALSE(set->get_tile(6));
                }),
                ElementsAre("Attempted to access out-of-bounds tile: gaps:6",
                            "Attempted to access out-of-bounds tile: gaps:-1"));
}

TEST_F(tile_set_test, a_missing_file_is_logged_once_and_gives_an_empty_set)
{
    boost::shared_ptr<TileSet> first, second;
    // Both calls give the same non-null empty set, and only the first call logs the failure.
    EXPECT_THAT(logged_lines([&] {
                    first = get_tile_set("no_such_set");
                    second = get_tile_set("no_such_set");
                }),
                ElementsAre("Loading tileset no_such_set...",
                            "Unable to find file 'tilesets/no_such_set.tessary_tileset'."));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->tile_width, 0);
    EXPECT_EQ(first->tile_height, 0);
    EXPECT_TRUE(first->images.empty());
    EXPECT_TRUE(first->tiles.empty());
    EXPECT_FALSE(first->get_tile(0));
}

TEST_F(tile_set_test, the_cache_loads_each_name_once_and_tells_case_apart)
{
    // Names that differ only in case are separate files and separate cache entries; the image
    // counts of 1 and 2 tell the two sets apart.
    add_tile_set("Cased", two_pixel_set(1, 1, {}));
    add_tile_set("cased", two_pixel_set(1, 2, {}));
    std::vector<boost::shared_ptr<TileSet>> sets;
    EXPECT_THAT(logged_lines([&] {
                    for (const char* name : {"Cased", "cased", "Cased", "cased"})
                        sets.push_back(get_tile_set(name));
                }),
                ElementsAre("Loading tileset Cased...", "Loading tileset cased..."));
    EXPECT_EQ(sets[0], sets[2]);
    EXPECT_EQ(sets[1], sets[3]);
    EXPECT_EQ(sets[0]->images.size(), 1u);
    EXPECT_EQ(sets[1]->images.size(), 2u);
}

TEST_F(tile_set_test, unloading_empties_the_cache_so_the_next_use_loads_again)
{
    add_tile_set("reloaded", two_pixel_set(1, 1, {}));
    // A weak pointer, so the test itself does not keep the set alive after unloading.
    const boost::weak_ptr<TileSet> first = get_tile_set("reloaded");
    unload_tile_sets();
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(logged_lines([] { get_tile_set("reloaded"); }), ElementsAre("Loading tileset reloaded..."));
}

TEST_F(tile_set_test, image_alpha_is_the_opacity_inside_the_image_and_zero_elsewhere)
{
    add_tile_set("alpha", {1, 2, 2, {{0x80000000, 0x00FFFFFF, 0xFF000000, 0x01000000}}, {}});
    const auto set = get_tile_set("alpha");
    const struct {
        int n, x, y, alpha;
    } cases[] = {
        {1, 0, 0, 127}, {1, 1, 0, 255}, {1, 0, 1, 0},   {1, 1, 1, 254}, {0, 1, 0, 0},
        {-1, 1, 0, 0},  {1, 2, 0, 0},   {1, 0, -1, 0}, {1, -1, 0, 0},  {1, 0, 2, 0},
    };
    // Alpha is 255 minus the top byte: 0x80 gives 127, 0 gives 255, 0xFF gives 0 and 1 gives 254.
    // Image numbers start at 1, so 0 and -1 name no image, and any point outside the 2 by 2 image
    // gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(set->get_image_alpha_at(c.n, c.x, c.y), c.alpha) << c.n << " " << c.x << "," << c.y;
}

TEST_F(tile_set_test, tile_alpha_reads_the_frame_entry_chosen_by_unsigned_frame_number)
{
    // Image i has opacity 10 x i at its one pixel; entries may carry
    // orientation bits, which the query ignores.
    tile_set_description set{1, 1, 1, {}, {{0, {1, 0x2002, 3}, 0}, {1, {1, 0xE002}, 0}, {2, {0}, 0}}};
    for (unsigned int i = 1; i <= 3; ++i)
        set.images.push_back({(255 - 10 * i) << 24});
    add_tile_set("frames", set);
    const auto loaded = get_tile_set("frames");
    const struct {
        int tile, frame, alpha;
    } cases[] = {
        {0, 0, 10}, {0, 1, 20}, {0, 2, 30}, {0, 4, 20}, {0, -1, 10}, {1, -1, 20}, {1, 2, 10}, {2, 5, 0},
    };
    // The cases fit the entry being the unsigned frame number modulo the entry count. For tile 0's
    // three entries, frame 4 picks entry 1 (image 2, alpha 20), and -1, which is 4294967295 as
    // unsigned, picks entry 0 (image 1, alpha 10). For tile 1's two entries, -1 picks entry 1 and
    // frame 2 picks entry 0. The bits above the image number in 0x2002 and 0xE002 are ignored.
    for (const auto& c : cases)
        EXPECT_EQ(loaded->get_tile(c.tile)->get_alpha_at(0, 0, c.frame), c.alpha)
            << "tile " << c.tile << " frame " << c.frame;
    EXPECT_EQ(loaded->get_tile(0)->get_length(), 3);
}

TEST_F(tile_set_test, a_tile_without_frames_is_kept_and_shows_nothing)
{
    add_tile_set("no_frames", two_pixel_set(1, 1, {{0, {}, 0}}));
    const auto tile = get_tile_set("no_frames")->get_tile(0);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->get_length(), 0);
    // With no entries, entry_for gives 0, which names no image, for any frame, and the alpha is 0.
    EXPECT_EQ(tile->entry_for(7), 0u);
    EXPECT_EQ(tile->get_alpha_at(0, 0, 7), 0);
}

TEST_F(tile_set_test, image_numbers_beyond_the_images_are_cleared_at_load_and_logged)
{
    // Tile 4's entries 3 and 0x2000 | 8191 name images past the two that exist. The loader sets
    // both entries to 0 and logs once for the tile, naming the first bad image. Tile 0's entry 2
    // is valid and kept.
    add_tile_set("beyond", two_pixel_set(1, 2, {{4, {1, 3, 0x2000 | 8191, 2}, 0}, {0, {2}, 0}}));
    boost::shared_ptr<TileSet> set;
    EXPECT_THAT(logged_lines([&] { set = get_tile_set("beyond"); }),
                ElementsAre("Loading tileset beyond...",
                            "Tile 4 of tileset beyond names image 3 of 2; such frames show nothing."));
    EXPECT_THAT(set->tiles[4]->frames, ElementsAre(1, 0, 0, 2));
    EXPECT_THAT(set->tiles[0]->frames, ElementsAre(2));
    // Frame 1 is now a cleared entry, so its alpha is 0.
    EXPECT_EQ(set->tiles[4]->get_alpha_at(0, 0, 1), 0);
}

TEST_F(tile_set_test, glow_image_is_sixteen_pixels_larger_on_each_side_and_made_once)
{
    // A 32 by 32 image that is fully transparent (top byte 0xFF) except for one opaque white pixel
    // at row 16, column 16.
    std::vector<unsigned int> picture(32 * 32, 0xFF000000);
    picture[16 * 32 + 16] = 0x00FFFFFF;
    add_tile_set("glow", {1, 32, 32, {picture}, {}});
    const auto set = get_tile_set("glow");
    set->generate_radiance(0);
    const pixory::bitmap& glow = set->images[0].bitmaps[1].image;
    ASSERT_EQ(glow.get_width(), 64u);
    ASSERT_EQ(glow.get_height(), 64u);
    // Ring 0 beside the shape's one pixel, ring 15 sixteen pixels away.
    EXPECT_EQ(glow[32][33], 0x00FFFFFFu);
    EXPECT_EQ(glow[32 - 16][32], 0xF0100000u);
    EXPECT_EQ(glow[32][32] >> 24, 0xFFu);
    const unsigned int* const pixels = glow[0];
    // A second call keeps the same pixel buffer, so the glow is made only once.
    set->generate_radiance(0);
    EXPECT_EQ(glow[0], pixels);
}

// Damaged files: each gives one message and an empty set, never a crash, an
// abort or an allocation beyond the file's size.
TEST_F(tile_set_test, damaged_files_give_a_logged_message_and_an_empty_set)
{
    // Slots 0 and 3 make a table of 4 entries, the size that the undamaged copy is checked against
    // at the end.
    const std::string good = write_tile_set(two_pixel_set(1, 2, {{0, {1, 2}, 0}, {3, {2}, 0}}));
    // Offsets: images at 16 (8 bytes each), tile count at 32, the first
    // record's frame count at 38 and the second record at 45.
    auto with = [&](std::size_t offset, std::string bytes) {
        std::string file = good;
        file.replace(offset, bytes.size(), bytes);
        return file;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* damage;
    } cases[] = {
        {"empty", "", "file too short for its header"},
        {"short_header", good.substr(0, 15), "file too short for its header"},
        {"short_images", good.substr(0, 23), "file too short for its images"},
        {"lying_image_count", with(12, std::string("\xFF\xFF\xFF\x7F", 4)), "file too short for its images"},
        {"negative_image_count", with(12, std::string("\xFF\xFF\xFF\xFF", 4)), "image count -1 for its tile size"},
        {"images_without_pixels", with(4, std::string("\0\0\0\0", 4)), "image count 2 for its tile size"},
        {"huge_width", with(4, std::string("\x00\x00\x01\x00", 4)), "tile size 65536x1 out of range"},
        {"negative_height", with(8, std::string("\xFE\xFF\xFF\xFF", 4)), "tile size 2x-2 out of range"},
        {"no_tile_count", good.substr(0, 34), "file too short for its tile count"},
        {"lying_tile_count", with(32, std::string("\x00\x00\x00\x10", 4)), "file too short for its tile records"},
        {"negative_tile_count", with(32, std::string("\xFF\xFF\xFF\xFF", 4)), "negative tile count"},
        {"lying_frame_count", with(38, std::string("\xFF\xFF\xFF\x0F", 4)), "file too short for its frame entries"},
        {"negative_frame_count", with(38, std::string("\xFF\xFF\xFF\xFF", 4)), "negative frame count"},
        {"no_reserved_byte", good.substr(0, good.size() - 1), "file too short for its frame entries"},
        {"short_second_record", good.substr(0, 47), "file too short for its tile records"},
    };
    // The "lying" counts are too large for the bytes that follow, so they must be caught by
    // comparing with the bytes left rather than by reserving space. Negative counts and
    // out-of-range tile sizes are refused by value. A zero width makes any image count with pixels
    // impossible.
    for (const auto& c : cases) {
        const std::string name = std::string("damaged_") + c.name;
        // Each case gets its own name, so a set cached by an earlier case is never reused.
        add_tile_set_files({{name, c.bytes}});
        boost::shared_ptr<TileSet> set;
        EXPECT_THAT(logged_lines([&] { set = get_tile_set(name); }),
                    ElementsAre("Loading tileset " + name + "...",
                                "Damaged tile-set file 'tilesets/" + name + ".tessary_tileset': " + c.damage
                                    + "; the set stays empty."))
            << c.name;
        // Fields read before the damage, such as a valid tile size, are reset too, so the whole
        // set is empty.
        EXPECT_THAT(set->images, IsEmpty()) << c.name;
        EXPECT_THAT(set->tiles, IsEmpty()) << c.name;
        EXPECT_EQ(set->tile_width, 0) << c.name;
        EXPECT_EQ(set->tile_height, 0) << c.name;
    }
    // The unchanged file loads fully, so each failure above comes from its one change.
    add_tile_set_files({{"undamaged", good}});
    EXPECT_EQ(get_tile_set("undamaged")->tiles.size(), 4u);
}

TEST_F(tile_set_test, bytes_after_the_last_record_are_ignored)
{
    // The "junk" after the last record is never read, so it causes neither an error nor an extra
    // tile.
    add_tile_set_files({{"trailing", write_tile_set(two_pixel_set(1, 1, {{0, {1}, 0}})) + "junk"}});
    const auto set = get_tile_set("trailing");
    EXPECT_EQ(set->tiles.size(), 1u);
    EXPECT_EQ(set->images.size(), 1u);
}

TEST_F(tile_set_test, a_set_read_from_bytes_is_the_set_its_file_gives)
{
    const std::string file = write_tile_set(two_pixel_set(1, 2, {{3, {2, 0x2001}, 4}}));
    // The constructor takes a name and the file's bytes without going through the cache. It still
    // sets each tile's owner to this object.
    const TileSet direct("direct", file);
    EXPECT_EQ(direct.name, "direct");
    ASSERT_EQ(direct.tiles.size(), 4u);
    EXPECT_THAT(direct.tiles[3]->frames, ElementsAre(2, 0x2001));
    EXPECT_EQ(direct.tiles[3]->owner, &direct);
    EXPECT_EQ(direct.images.size(), 2u);
    // Damaged bytes are logged under the path that a file of that name would have, and the
    // constructor leaves the set empty without throwing.
    EXPECT_THAT(logged_lines([] { TileSet damaged("bytes", "\x01"); }),
                ElementsAre("Damaged tile-set file 'tilesets/bytes.tessary_tileset': file too short for its header; "
                            "the set stays empty."));
}

}
