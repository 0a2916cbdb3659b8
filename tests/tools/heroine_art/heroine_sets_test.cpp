/*
 * Checks the heroine's generated tile sets: each set's tile count against what the game names,
 * 64x64 frames whose numbers point at existing images, feet on the bottom row, the walk cycle and
 * a translucent shadow palette.
 */
#include "heroine_art/heroine_sets.hpp"

#include <map>

#include <gtest/gtest.h>

namespace {

using namespace ostrel::tools;

// The tiles the game takes from each set: the highest tile number its
// appearance table names, plus one.
const std::map<std::string, std::size_t> tiles_named = {
    {"stand", 9}, {"walk", 6}, {"down", 6}, {"up", 6}, {"jump", 11}, {"fall", 11}, {"crouch", 8}, {"land", 6},
};

// The top byte holds transparency, with 0xFF fully clear, so any other value counts as drawn;
// images are stored as rows of 64 pixels.
bool opaque(const std::vector<unsigned int>& image, int x, int y)
{
    return image[std::size_t(y) * 64 + std::size_t(x)] >> 24 != 0xFF;
}

TEST(heroine_sets, every_set_holds_the_tiles_the_game_names_in_64_pixel_frames)
{
    const std::vector<heroine_set> sets = heroine_tile_sets(heroine_palette_named("young"));
    ASSERT_EQ(sets.size(), tiles_named.size());
    for (const heroine_set& s : sets) {
        ASSERT_TRUE(tiles_named.count(s.suffix)) << s.suffix;
        EXPECT_EQ(s.set.tiles.size(), tiles_named.at(s.suffix)) << s.suffix;
        EXPECT_EQ(s.set.tile_width, 64);
        EXPECT_EQ(s.set.tile_height, 64);
        for (std::size_t t = 0; t < s.set.tiles.size(); ++t) {
            // Each tile sits in the slot of its own index.
            EXPECT_EQ(s.set.tiles[t].slot, t);
            ASSERT_FALSE(s.set.tiles[t].frames.empty());
            // Frame numbers count images from 1, so 0 or anything above the image count is out of
            // range.
            for (const unsigned short frame : s.set.tiles[t].frames)
                EXPECT_TRUE(frame >= 1 && frame <= s.set.images.size()) << s.suffix << " " << t;
        }
        EXPECT_NO_THROW(write_tile_set(s.set));
    }
}

TEST(heroine_sets, on_the_ground_her_feet_stand_on_the_bottom_row)
{
    for (const heroine_set& s : heroine_tile_sets(heroine_palette_named("young"))) {
        // Jump and fall are exempt from the bottom-row check.
        if (s.suffix == "jump" || s.suffix == "fall")
            continue;
        for (const auto& image : s.set.images) {
            bool on_bottom = false;
            for (int x = 0; x < 64; ++x)
                on_bottom = on_bottom || opaque(image, x, 63);
            EXPECT_TRUE(on_bottom) << s.suffix;
        }
    }
}

TEST(heroine_sets, walking_tiles_cycle_through_four_strides_and_the_shadow_is_translucent)
{
    const auto young = heroine_tile_sets(heroine_palette_named("young"));
    // The walk set is taken by its position, second in the list, which the next line confirms.
    const auto& walk = young[1];
    ASSERT_EQ(walk.suffix, "walk");
    EXPECT_EQ(walk.set.tiles[0].frames.size(), 16u);
    EXPECT_NE(walk.set.tiles[0].frames[0], walk.set.tiles[0].frames[4]);

    const auto shadow = heroine_tile_sets(heroine_palette_named("shadow"));
    // A top byte of 0 would be fully opaque, so no shadow pixel may have one.
    for (const unsigned int pixel : shadow[0].set.images[0])
        EXPECT_TRUE(pixel >> 24 != 0) << std::hex << pixel;
    EXPECT_THROW(heroine_palette_named("pink"), std::invalid_argument);
}

}
