/*
 * Tests how creatures react to damage. Hits that do not kill make them bleed, release a bubble or
 * start a timed status. Lethal hits start a slow death or burst the creature into particles. The
 * tests also cover the aura that burns other alignments, lava, and how a burst cuts the sprite
 * into cells, quarters and pieces, draws random numbers and is capped. The fixture registers its
 * tile sets once for the whole run. Before and after each test it clears the game's objects,
 * zeroes the frame and seeds the generator with 7, so bursts repeat. added() and particle_kinds()
 * turn the object list into strings the tests compare.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/particle.hpp"
#include "ostrel/tessary/game/entity/particle_type.hpp"
#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "support/add_once.hpp"
#include "test_creature.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::layer;
using lantrix_test::target_entity;
using lantrix_test::test_creature;
using lines = std::vector<std::string>;

// A high byte of 0xFF marks a pixel as clear in these images and 0 keeps it opaque, as the tile
// descriptions rely on.
constexpr unsigned int opaque = 0x00FFFFFF;
constexpr unsigned int clear = 0xFF000000;

// 16-pixel tiles: 0 opaque; 1 opaque but for its upper-left quarter and the
// upper-left 4-pixel piece of its lower-right quarter. "burst_big": one
// opaque tile of 256 pixels.
void add_burst_tiles()
{
    // add_once runs only once for this name, so later tests reuse the registered files instead of
    // writing them again.
    lantrix_test::add_once("creature_hits_test", [&] {
        ostrel::tools::tile_set_description set;
        set.tile_width = 16;
        set.tile_height = 16;
        std::vector<unsigned int> pattern(256, opaque);
        // Tile 1's pattern clears the 8 by 8 upper-left quarter and the 4 by 4 block at pixels 8
        // to 11 on both axes.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x < 8 && y < 8) || (x >= 8 && x < 12 && y >= 8 && y < 12))
                    pattern[x + 16 * y] = clear;
        set.images = {std::vector<unsigned int>(256, opaque), pattern};
        for (unsigned short i = 0; i < 2; ++i) {
            ostrel::tools::tile_set_tile tile;
            tile.slot = i;
            // Each tile's only frame is numbered one above its slot, which pairs slot 0 with the
            // first image and slot 1 with the second.
            tile.frames = {static_cast<unsigned short>(i + 1)};
            set.tiles.push_back(tile);
        }
        lantrix_test::add_data_files({{"tilesets/burst_tiles.tessary_tileset", ostrel::tools::write_tile_set(set)}});
        lantrix_test::add_tile_set("burst_big", 256, 256, {opaque});
    });
}

class creature_hits : public lantrix_test::effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        add_burst_tiles();
        reset();
    }

    void TearDown() override
    {
        reset();
        effects_test::TearDown();
    }

    static void reset()
    {
        game::objects().clear();
        game::world().frame = 0;
        // A fixed seed makes every burst's random offsets and speeds repeat, which the draws test
        // relies on when it replays them.
        game::world().random_number_generator.seed(7);
    }

    // A 32 by 32 creature at pixel (100, 100), opaque all over.
    static ptr<test_creature> opaque_creature()
    {
        const ptr<test_creature> c(new test_creature(100, 100));
        // Tile 0 at offsets (0, 0), (16, 0), (0, 16) and (16, 16) covers the 32 by 32 box, one
        // opaque tile for each 16-pixel cell.
        c->layers = {layer("burst_tiles", 0, 0, 0, true), layer("burst_tiles", 0, 16, 0, true),
                     layer("burst_tiles", 0, 0, 16, true), layer("burst_tiles", 0, 16, 16, true)};
        return c;
    }

    // The objects added to the game: particles with their type, pixel,
    // speed and whether they have a source; bubbles with their pixel.
    static lines added()
    {
        lines found;
        // Objects are listed in the order they were added, so a test's expected lines also fix the
        // order of creation.
        for (const ptr<entity>& e : game::objects().objects) {
            const std::string at = std::to_string(e->get_pixel_x()) + " " + std::to_string(e->get_pixel_y());
            if (const particle* p = dynamic_cast<const particle*>(e.get()))
                found.push_back(p->type->name + " " + at + " " + std::to_string(p->dx) + " " + std::to_string(p->dy)
                                + (p->source ? " sourced" : ""));
            else if (dynamic_cast<const Bubble*>(e.get()))
                found.push_back("bubble " + at + " flag " + std::to_string(e->flag_id));
            else
                found.push_back("other");
        }
        return found;
    }

    // The names of the particles added, one per kind in order of first
    // appearance, with their count.
    static lines particle_kinds()
    {
        lines kinds;
        std::vector<int> counts;
        for (const particle* p : particles()) {
            // A linear search keeps the kinds in order of first appearance. counts grows along
            // with kinds, so the index found - begin points at the matching count.
            const auto found = std::find(kinds.begin(), kinds.end(), p->type->name);
            if (found == kinds.end()) {
                kinds.push_back(p->type->name);
                counts.push_back(1);
            } else {
                ++counts[found - kinds.begin()];
            }
        }
        for (std::size_t i = 0; i < kinds.size(); ++i)
            kinds[i] += " x" + std::to_string(counts[i]);
        return kinds;
    }
};

TEST_F(creature_hits, a_hit_that_does_not_kill_bleeds_releases_a_bubble_or_starts_a_status)
{
    struct row {
        int type;
        int amount;
        int status_type;
        int status_timer;
        lines objects;
    };
    // Eight blood particles appear at the anchor, thrown 32 along each axis and 24 along each
    // diagonal.
    const lines blood = {"blood 100 100 -32 0", "blood 100 100 32 0",    "blood 100 100 0 32",
                         "blood 100 100 0 -32", "blood 100 100 -24 -24", "blood 100 100 24 -24",
                         "blood 100 100 -24 24", "blood 100 100 24 24"};
    // A status of 6 for 9 steps is running before each hit.
    for (const row& r : {row{1, 5, 1, 20, {}}, row{3, 5, 6, 9, blood}, row{4, 1, 6, 9, {"bubble 100 100 flag -1"}},
                         row{0, 2, 0, 8, {}}, row{8, 0, 8, 0, {}},
                         // Outside the damage types: a status like any other.
                         row{12, 3, 12, 12, {}}, row{-1, 1, -1, 4, {}},
                         // A negative amount starts no status.
                         row{5, -3, 5, 0, {}}}) {
        reset();
        const ptr<test_creature> c = opaque_creature();
        c->status_type = 6;
        // The running status shows which hits replace it: types 3 and 4 keep it and every other
        // type overwrites it. Across the rows the new timer is four times the amount: 5 gives 20,
        // 2 gives 8, 3 gives 12 and 0 gives 0. An amount of -3 still sets the type, but with a
        // timer of 0.
        c->status_timer = 9;
        c->take_hit(r.type, r.amount);
        EXPECT_EQ(c->status_type, r.status_type) << r.type;
        EXPECT_EQ(c->status_timer, r.status_timer) << r.type;
        EXPECT_EQ(added(), r.objects) << r.type;
        EXPECT_TRUE(c->alive);
        EXPECT_TRUE(c->deaths.empty());
    }
}

TEST_F(creature_hits, a_lethal_hit_starts_a_slow_death_or_bursts_the_creature_at_once)
{
    struct row {
        int type;
        int splatter;
        bool slow;
        std::string gibs;
    };
    for (const row& r : {row{0, 0, true, ""}, row{2, 0, true, ""}, row{5, 0, true, ""}, row{6, 0, true, ""},
                         row{7, 0, true, ""}, row{8, 0, true, ""}, row{1, 0, false, "gib"},
                         row{3, 0, false, "gib"}, row{4, 0, false, "gib"}, row{3, 1, false, "acid_gib"},
                         row{9, 0, false, "gib"}, row{-1, 1, false, "acid_gib"}, row{40, 0, false, "gib"}}) {
        reset();
        const ptr<test_creature> c = opaque_creature();
        c->splatter = r.splatter;
        // Types 0, 2, 5, 6, 7 and 8 set their own type as a status lasting 32 steps. The others
        // burst at once, into gib particles or, with splatter 1, acid_gib, even for -1 and 40.
        c->take_lethal_hit(r.type);
        if (r.slow) {
            EXPECT_EQ(std::make_tuple(c->status_type, c->status_timer), std::make_tuple(r.type, 32)) << r.type;
            EXPECT_TRUE(c->alive) << r.type;
            EXPECT_TRUE(c->deaths.empty()) << r.type;
            EXPECT_TRUE(added().empty()) << r.type;
        } else {
            // One particle for each 16-pixel cell of the opaque 32 by 32 box makes four.
            EXPECT_EQ(particle_kinds(), lines{r.gibs + " x4"}) << r.type;
            // The burst comes before the creature's own consequences.
            EXPECT_EQ(c->deaths, std::vector<std::size_t>{4}) << r.type;
            EXPECT_FALSE(c->alive) << r.type;
            // A burst also clears the status timer.
            EXPECT_EQ(c->status_timer, 0) << r.type;
        }
    }
}

TEST_F(creature_hits, a_slow_death_ends_with_the_particles_of_its_type_when_its_status_runs_out)
{
    struct row {
        int type;
        int size;
        lines kinds;
        lines sounds;
    };
    for (const row& r : {row{0, 64, {"frozen_shard x16"}, {"play_sound_at window 100 100 255"}},
                         row{0, 32, {"frozen_shard x4"}, {}}, row{2, 32, {"white_gib x4"}, {}},
                         row{5, 32, {"acid_gib x4"}, {}}, row{6, 32, {"ash x4"}, {}},
                         row{7, 32, {"black_gib x4"}, {}}, row{8, 32, {"acid_gib x4"}, {}},
                         // A creature that dies under another status ends without particles.
                         row{1, 32, {}, {}}}) {
        reset();
        lantrix_test::played_sounds sounds;
        const ptr<test_creature> c = opaque_creature();
        // A 64-pixel box gets one added tile for each 16-pixel cell, 16 opaque cells in all. At 32
        // the added layers only repeat the four already there.
        c->width = c->height = r.size;
        for (int x = 0; x < r.size; x += 16)
            for (int y = 0; y < r.size; y += 16)
                c->layers.push_back(layer("burst_tiles", 0, x, y, true));
        c->status_type = r.type;
        c->status_timer = 32;
        // With a 32-step timer the creature is still alive after 31 updates and dies on the 32nd,
        // when the timer reaches 0.
        c->dying = true;
        for (int step = 1; step < 32; ++step)
            c->update();
        EXPECT_TRUE(c->alive) << r.type;
        EXPECT_TRUE(added().empty()) << r.type;
        c->update();
        EXPECT_FALSE(c->alive) << r.type;
        // Its own consequences come before the burst.
        EXPECT_EQ(c->deaths, std::vector<std::size_t>{0}) << r.type;
        // The particle kind follows the status: 0 gives frozen_shard, 2 white_gib, 5 and 8
        // acid_gib, 6 ash and 7 black_gib, while type 1 dies with none.
        EXPECT_EQ(particle_kinds(), r.kinds) << r.type;
        // Only the 64-pixel frozen creature plays a sound, at its anchor (100, 100).
        EXPECT_EQ(sounds.take(), sounds.at(r.sounds)) << r.type;
    }
}

TEST_F(creature_hits, a_dying_creature_without_a_running_status_is_left_to_its_own_state)
{
    const ptr<test_creature> c = opaque_creature();
    c->dying = true;
    // With status_timer still at 0 no countdown runs, so 40 updates neither kill the creature nor
    // record a death.
    for (int i = 0; i < 40; ++i)
        c->update();
    EXPECT_TRUE(c->alive);
    EXPECT_TRUE(c->deaths.empty());
}

TEST_F(creature_hits, a_status_that_is_no_death_runs_out_and_stays_over)
{
    const ptr<test_creature> c = opaque_creature();
    // Type 7 with amount 1 starts a status of 4 steps.
    c->take_hit(7, 1);
    for (int i = 0; i < 6; ++i)
        c->update();
    // Six updates outlast the four steps, but the timer stops at 0 instead of going negative, the
    // type stays 7 and the creature lives.
    EXPECT_EQ(std::make_tuple(c->status_type, c->status_timer, c->alive), std::make_tuple(7, 0, true));
}

TEST_F(creature_hits, the_aura_burns_other_sides_every_8th_frame_and_counts_down)
{
    struct row {
        int alignment;
        int frame;
        int radiance;
        lines burnt;
        int radiance_after;
    };
    // Targets of alignment 0, 1 and 2 overlap the creature.
    for (const row& r : {row{0, 8, 10, {"0", "1", "2"}, 9}, row{2, 16, 10, {"0", "1"}, 9},
                         row{1, 0, 10, {"0", "2"}, 9}, row{0, 9, 10, {}, 9},
                         // Its last step still burns.
                         row{2, 24, 1, {"0", "1"}, 0}, row{0, 8, 0, {}, 0},
                         // A negative radiance written by a script counts as none.
                         row{0, 8, -5, {}, -5}}) {
        game::objects().clear();
        std::vector<ptr<target_entity>> targets;
        for (int alignment : {0, 1, 2})
            targets.push_back(add_target(110, 100, alignment));
        const ptr<test_creature> c = opaque_creature();
        c->alignment = r.alignment;
        c->radiance = r.radiance;
        // Frames 0, 8, 16 and 24 are multiples of 8 and burn. Frame 9 does not burn, yet radiance
        // still counts down by one.
        game::world().frame = r.frame;
        c->update();
        lines burnt;
        for (const ptr<target_entity>& t : targets) {
            if (!t->damage.empty()) {
                // Every burnt target records the same damage string, whatever the alignments are.
                EXPECT_EQ(t->damage, lines{"2 6"});
                burnt.push_back(std::to_string(t->alignment));
            }
        }
        EXPECT_EQ(burnt, r.burnt) << r.alignment << " " << r.frame << " " << r.radiance;
        // A radiance of 1 still burns on its last step and then reaches 0. A value of 0 or below
        // neither burns nor changes.
        EXPECT_EQ(c->radiance, r.radiance_after);
    }
}

TEST_F(creature_hits, lava_burns_every_8th_frame_unless_the_creature_is_dying)
{
    // Cell (2, 3) is lava.
    enter({}, {{2 + 8 * 3, 0x10}});
    struct row {
        int frame;
        bool dying;
        int status;
        lines damage;
    };
    for (const row& r : {row{8, false, 0, {"4 6"}}, row{9, false, 0, {}}, row{16, false, 20, {"4 6"}},
                         row{16, true, 20, {}}, row{16, true, 0, {}}}) {
        // The feet in the lava cell, the anchor above it.
        const ptr<test_creature> c(new test_creature(80, 90));
        // The box spans y 74 to 106, so its bottom lies in lava cell (2, 3), which covers x 64 to
        // 95 and y 96 to 127.
        c->dying = r.dying;
        c->status_type = 6;
        c->status_timer = r.status;
        // Lava burns on multiples of 8 even while a status of 6 runs for 20 steps, but not once
        // the creature is dying, whether or not that status runs.
        game::world().frame = r.frame;
        c->update();
        EXPECT_EQ(c->damage, r.damage) << r.frame << " " << r.dying << " " << r.status;
    }
    // An anchor at y 60 puts the box bottom at 76, above row 3, so nothing burns.
    const ptr<test_creature> dry(new test_creature(80, 60));
    game::world().frame = 8;
    dry->update();
    EXPECT_EQ(dry->damage, lines{});
}

TEST_F(creature_hits, a_burst_draws_place_x_place_y_speed_x_speed_y_per_particle_cell_by_cell)
{
    const ptr<test_creature> c = opaque_creature();
    // The copies of the generator let the test replay the burst's draws and then check that
    // nothing else was drawn.
    const boost::random::mt11213b before = game::world().random_number_generator;
    c->take_lethal_hit(3);
    const boost::random::mt11213b after = game::world().random_number_generator;
    const std::vector<const particle*> made = particles();
    ASSERT_EQ(made.size(), 4u);

    // Rewinding to the copy makes game::rand return the same numbers the burst used.
    game::world().random_number_generator = before;
    // The box's corner is (84, 84); the anchor (100, 100); spread 2.
    const int cells[4][2] = {{84, 84}, {100, 84}, {84, 100}, {100, 100}};
    // Cells are taken in row order, with four draws each: x offset, y offset, x speed, y speed.
    // For cell (100, 84) with offset draws of 5 and 3, the particle sits at (105, 87) with base
    // speed (10, -26) before the random part.
    for (int i = 0; i < 4; ++i) {
        const int x = cells[i][0] + game::rand(16);
        const int y = cells[i][1] + game::rand(16);
        const int vx = (x - 100) * 2 + game::rand(32) - 16;
        const int vy = (y - 100) * 2 + game::rand(32) - 16;
        EXPECT_EQ(std::make_tuple(made[i]->get_pixel_x(), made[i]->get_pixel_y(), made[i]->dx, made[i]->dy),
                  std::make_tuple(x, y, vx, vy))
            << i;
        // Every burst particle keeps the creature as its source.
        EXPECT_EQ(made[i]->source.get(), c.get());
    }
    // Nothing else was drawn.
    EXPECT_TRUE(game::world().random_number_generator == after);
}

// A square of the box, in pixels from its top-left corner.
struct region {
    // left and top are offsets in pixels from the box's top-left corner, and size is the side of
    // the square.
    int left, top, size;
};

// Each particle lies in its region of a 32-pixel box whose corner is at
// (84, 84), and is thrown away from the anchor in the middle by twice its
// distance, give or take 16.
void expect_in_regions(const std::vector<const particle*>& made, const std::vector<region>& regions)
{
    ASSERT_EQ(made.size(), regions.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        const region& r = regions[i];
        const int x = made[i]->get_pixel_x() - 84;
        const int y = made[i]->get_pixel_y() - 84;
        // Offsets are measured from the corner (84, 84), so the anchor sits at 16. rand(32) - 16
        // lies between -16 and 15, so a particle at x 20 must have dx between -8 and 23.
        EXPECT_TRUE(x >= r.left && x < r.left + r.size && y >= r.top && y < r.top + r.size) << i;
        EXPECT_GE(made[i]->dx, (x - 16) * 2 - 16) << i;
        EXPECT_LE(made[i]->dx, (x - 16) * 2 + 15) << i;
        EXPECT_GE(made[i]->dy, (y - 16) * 2 - 16) << i;
        EXPECT_LE(made[i]->dy, (y - 16) * 2 + 15) << i;
    }
}

TEST_F(creature_hits, a_burst_splits_cells_into_quarters_and_pieces_where_the_sprite_is_clear)
{
    // The patterned tile over the box's upper-left cell only: its upper-left
    // quarter is clear, and so is the first piece of its lower-right one.
    const ptr<test_creature> c(new test_creature(100, 100));
    c->layers = {layer("burst_tiles", 1, 0, 0, true)};
    // Only the upper-left cell has a layer, so the other three cells give nothing. Its opaque
    // upper-right and lower-left quarters stay whole. The partly clear lower-right quarter splits
    // into four 4-pixel pieces, and the clear piece at (8, 8) is dropped.
    c->take_lethal_hit(1);
    expect_in_regions(particles(), {{8, 0, 8}, {0, 8, 8}, {12, 8, 4}, {8, 12, 4}, {12, 12, 4}});
}

TEST_F(creature_hits, a_creature_facing_left_bursts_its_mirrored_sprite)
{
    // The tile shows at the box's upper right, mirrored: its clear quarter
    // outermost, its clear piece at the right of its lower-left quarter.
    const ptr<test_creature> c(new test_creature(100, 100));
    c->facing_right = false;
    c->layers = {layer("burst_tiles", 1, 0, 0, true)};
    c->take_lethal_hit(1);
    // The tile's x is reflected to 31 - x in the box. Its clear quarter lands at 24 to 31 and is
    // skipped, and its clear piece at 8 to 11 lands at 20 to 23, so (20, 8) is missing from the
    // split lower-left quarter.
    expect_in_regions(particles(), {{16, 0, 8}, {16, 8, 4}, {16, 12, 4}, {20, 12, 4}, {24, 8, 8}});
}

TEST_F(creature_hits, spread_0_scatters_at_random_and_an_empty_sprite_makes_nothing)
{
    const ptr<test_creature> c = opaque_creature();
    c->status_type = 6;
    c->status_timer = 1;
    c->dying = true;
    // A status of 6 with one step left, on a dying creature, ends on this update in ash.
    c->update();
    ASSERT_EQ(particle_kinds(), lines{"ash x4"});
    for (const particle* p : particles()) {
        EXPECT_GE(p->dx, -16);
        EXPECT_LE(p->dx, 15);
        EXPECT_GE(p->dy, -16);
        // With a spread of 0 only the random part, rand(32) - 16, remains in each speed.
        EXPECT_LE(p->dy, 15);
    }
    reset();
    const ptr<test_creature> empty(new test_creature(100, 100));
    empty->take_lethal_hit(3);
    EXPECT_TRUE(added().empty());
    // A creature with no layers has no opaque cell and makes no particles, yet it still dies and
    // deaths gets one entry.
    EXPECT_EQ(empty->deaths, std::vector<std::size_t>{0});
    EXPECT_FALSE(empty->alive);
}

TEST_F(creature_hits, a_burst_over_a_huge_box_is_capped)
{
    const ptr<test_creature> c(new test_creature(0, 0));
    // A box 1 << 28 pixels wide holds 2^24 cells on each side, but the burst keeps to rows of 64
    // cells and stops at 1024 particles.
    c->width = c->height = 1 << 28;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            c->layers.push_back(layer("burst_big", 0, 256 * x, 256 * y, true));
    c->take_lethal_hit(3);
    const std::vector<const particle*> made = particles();
    EXPECT_EQ(made.size(), 1024u);
    // Rows of 64 cells from the box's corner: the first 16 rows.
    for (const particle* p : made) {
        EXPECT_LT(p->get_pixel_x() - c->get_left(), 1024);
        // 1024 cells in rows of 64 fill 16 rows, which is 256 pixels deep.
        EXPECT_LT(p->get_pixel_y() - c->get_top(), 256);
    }
    EXPECT_EQ(c->deaths, std::vector<std::size_t>{1024});
}

TEST_F(creature_hits, a_negative_radiance_draws_no_glow_and_a_status_outside_the_types_no_tint)
{
    const ptr<test_creature> c = opaque_creature();
    c->layers.resize(1);
    c->radiance = -5;
    c->status_type = 12;
    c->status_timer = 5;
    const lantrix_test::sprite_screen screen;
    // Only one plain draw is expected: a radiance of -5 adds no glow and status 12 adds no tint,
    // though its timer is running.
    EXPECT_TRUE(lantrix_test::draws_as([&] { c->draw_subpixel(game::view{0, 0, 1, 0}, 0, 0); },
                                       lines{"draw_subpixel_bitmap burst_tiles:0 1 0 0 0 0 255"}));
}

}
