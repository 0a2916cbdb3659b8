/*
 * Tests a creature's saved-game format across stream versions, the radiance attribute that scripts
 * read and write, and how contains_pixel and draw_subpixel place its sprite layers against the 32
 * by 32 collision box. Saving and loading go through the registered test_creature class. The
 * version byte that stream_of writes decides which fields a load reads. The sprite fixture
 * registers, once, an 8 by 8 tile set whose two tiles are opaque in a single column or row, so
 * each probe shows where a layer's pixels land after offsets, facing, mirroring and flipping.
 */
#include "ostrel/tessary/game/entity/creature.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/game/level/drawn_sprites.hpp"
#include "ostrel/tessary/game/level/level_fixtures.hpp"
#include "ostrel/tessary/scripting/common_identifiers.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/scripting_error.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/add_once.hpp"
#include "support/stream_bytes.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "test_creature.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::layer;
using lantrix_test::test_creature;

// Registering the class by name lets the deserializer build a test_creature from the name found in
// the stream.
const serializable_class<test_creature> test_creature_class("test_creature");

// Places the 32 by 32 collision box's top-left corner at pixel (left, top).
void place(creature& c, int left, int top)
{
    // The anchor is the box's centre, 16 pixels in from its top-left corner.
    c.set_x(left + 16);
    c.set_y(top + 16);
}

std::string stream_of(int version, const std::string& fields)
{
    // The stream is the header, the version byte, the stream's name and the class name, followed
    // by the creature's fields as given.
    return bytes("'lantrix_saga' 00 00 00") + static_cast<char>(version) + bytes("08 'savegame' 01 0D 'test_creature'")
           + bytes(fields);
}

TEST(creature, saves_status_type_timer_and_radiance_after_the_entity)
{
    ptr<test_creature> c(new test_creature);
    c->x = 16;
    c->y = 24;
    c->status_type = 6;
    c->status_timer = 20;
    c->radiance = 3;
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << ptr<entity>(c);
    }
    // This writer puts version 20 in the header. Status type, timer and radiance follow the
    // entity's own fields.
    EXPECT_EQ(lantrix_test::hex(stream), lantrix_test::hex(stream_of(20, "10 18 7F 06 14 03")));
}

TEST(creature, older_streams_load_without_status_or_radiance)
{
    struct row {
        int version;
        std::string fields;
        int type, timer, radiance;
    };
    // The version decides which fields are read. Version 5 has neither status nor radiance, 6
    // through 11 add the status type and timer, and 12 adds radiance. Fields that are absent load
    // as 0.
    for (const row& r : {row{5, "10 18 7F", 0, 0, 0}, row{6, "10 18 7F 06 14", 6, 20, 0},
                         row{11, "10 18 7F 06 14", 6, 20, 0}, row{12, "10 18 7F 06 14 03", 6, 20, 3}}) {
        const std::string stream = stream_of(r.version, r.fields);
        deserializer d(stream, "savegame");
        ptr<entity> e;
        d >> e;
        ASSERT_TRUE(e) << r.version;
        // Nothing is left unread, which shows that each version reads exactly the fields its row
        // supplies.
        EXPECT_EQ(d.remaining(), 0u) << r.version;
        const creature& c = dynamic_cast<const creature&>(*e);
        EXPECT_EQ(c.x, 16);
        EXPECT_EQ(c.status_type, r.type) << r.version;
        EXPECT_EQ(c.status_timer, r.timer) << r.version;
        EXPECT_EQ(c.radiance, r.radiance) << r.version;
    }
}

TEST(creature, scripts_read_and_write_the_radiance)
{
    test_creature c;
    c.set_attribute(identifier(id_radiance), 40);
    EXPECT_EQ(c.radiance, 40);
    EXPECT_EQ(c.call_method(identifier(id_radiance), {}).to_int(), 40);
    // A string is refused with scripting_error, and the earlier 40 stays in place.
    EXPECT_THROW(c.set_attribute(identifier(id_radiance), value("hot")), scripting_error);
    EXPECT_EQ(c.radiance, 40);
    // The rest is the entity's.
    c.set_attribute(identifier(id_x), 3);
    // Names the creature does not handle pass on to the entity.
    EXPECT_EQ(c.call_method(identifier(id_x), {}).to_int(), 3);
}

// Tile sets of 8 by 8 pixels: tile 0 opaque in its left column only, tile 1
// opaque in its top row only.
class creature_sprites : public lantrix_test::level_test {
protected:
    void SetUp() override
    {
        level_test::SetUp();
        lantrix_test::add_once("creature_test", [&] {
            ostrel::tools::tile_set_description set;
            set.tile_width = 8;
            set.tile_height = 8;
            // Every pixel starts clear. Then column 0 of tile 0 and row 0 of tile 1 are made
            // opaque.
            std::vector<unsigned int> column(64, 0xFF000000), row(64, 0xFF000000);
            for (int i = 0; i < 8; ++i) {
                column[8 * i] = 0x00FF0000;
                row[i] = 0x0000FF00;
            }
            set.images = {column, row};
            for (unsigned short i = 0; i < 2; ++i) {
                ostrel::tools::tile_set_tile tile;
                tile.slot = i;
                tile.frames = {static_cast<unsigned short>(i + 1)};
                set.tiles.push_back(tile);
            }
            lantrix_test::add_data_files(
                {{"tilesets/creature_parts.tessary_tileset", ostrel::tools::write_tile_set(set)}});
        });
    }
};

TEST_F(creature_sprites, pixels_are_tested_through_the_layers_relative_to_the_collision_box)
{
    test_creature c;
    place(c, 100, 50);
    c.layers = {layer("creature_parts", 0, 4, 2, false)};
    // The left column of the tile, at box pixels x 4, y 2 to 9.
    struct probe {
        int x, y;
        bool right, left, mirrored;
    };
    // Facing left, box x 4 is seen at 31 - 4 - 4 = 23 from the layer: x 27.
    // The mirror mark moves the column to the tile's right: box x 11.
    for (probe p : {probe{4, 2, true, false, false}, probe{4, 9, true, false, false},
                    probe{4, 10, false, false, false}, probe{5, 2, false, false, false},
                    probe{27, 5, false, true, false}, probe{11, 5, false, false, true},
                    probe{20, 5, false, false, false}}) {
        // Each probe resets facing and style first, because the mirrored check leaves the style at
        // 0x40.
        c.facing_right = true;
        c.layers[0].sequence.style = 0;
        EXPECT_EQ(c.contains_pixel(100 + p.x, 50 + p.y), p.right) << p.x << " " << p.y;
        c.facing_right = false;
        EXPECT_EQ(c.contains_pixel(100 + p.x, 50 + p.y), p.left) << p.x << " " << p.y;
        c.facing_right = true;
        // Style 0x40 mirrors the layer within its own 8 pixels, moving column 0 to column 7: box x
        // 4 + 7 = 11.
        c.layers[0].sequence.style = 0x40;
        EXPECT_EQ(c.contains_pixel(100 + p.x, 50 + p.y), p.mirrored) << p.x << " " << p.y;
    }
}

TEST_F(creature_sprites, the_flip_mark_turns_the_layer_upside_down_and_any_layer_may_answer)
{
    test_creature c;
    place(c, 0, 0);
    // The flip mark 0x80 moves the top-row tile's row down to y 7.
    c.layers = {layer("creature_parts", 1, 0, 0, false, 0x80), layer("creature_parts", 0, 16, 0, false)};
    EXPECT_TRUE(c.contains_pixel(3, 7));
    EXPECT_FALSE(c.contains_pixel(3, 0));
    EXPECT_TRUE(c.contains_pixel(16, 3));
    c.layers.clear();
    // With no layers, no pixel is contained.
    EXPECT_FALSE(c.contains_pixel(16, 3));
}

TEST_F(creature_sprites, a_tile_number_the_set_lacks_is_transparent)
{
    test_creature c;
    place(c, 0, 0);
    // Tile 9 is missing from a two-tile set and adds nothing, while tile 0 at the same place still
    // answers for its column.
    c.layers = {layer("creature_parts", 9, 0, 0, false), layer("creature_parts", 0, 0, 0, false)};
    EXPECT_TRUE(c.contains_pixel(0, 0));
    EXPECT_FALSE(c.contains_pixel(1, 0));
}

TEST_F(creature_sprites, layers_are_drawn_in_order_tinted_mirrored_and_glowing)
{
    test_creature c;
    const game::view v{0, 0, 5, 0};
    c.layers = {layer("creature_parts", 0, 4, 2, true, 0x400), layer("creature_parts", 1, 0, 0, false)};
    c.status_type = 6;
    c.status_timer = 3;
    c.radiance = 10;
    // Draw positions are in 256ths of a pixel. The offset (4, 2) adds 1024 and 512 to (1000,
    // 2000), and the glow moves 16 pixels, 4096, up and to the left. The layer's style 0x400 is
    // added to the mode: 0x400 + 2 = 1026.
    const lantrix_test::sprite_screen screen;
    // The tinted layer in fire's colour mode 2, then its glow 16 pixels up
    // and left in mode 6 with alpha 20; the plain layer as it is.
    EXPECT_TRUE(lantrix_test::draws_as([&] { c.draw_subpixel(v, 1000, 2000); },
                                       {
                                           "draw_subpixel_bitmap creature_parts:0 5 2024 2512 0 1026 255",
                                           "draw_subpixel_bitmap creature_parts:0 5 -2072 -1584 0 1030 20",
                                           "draw_subpixel_bitmap creature_parts:1 5 1000 2000 0 0 255",
                                       }));

    c.facing_right = false;
    c.status_type = 3;
    c.radiance = 200;
    // Only the tinted, glowing layer is left. Its x is 20 pixels, 5120, and 0x400 + 0x40 = 1088
    // carries the mirror, with the glow's mode 6 on top of that, giving 1094.
    c.layers.resize(1);
    // 32 - 8 - 4 = 20 pixels in, mirrored; physical damage tints nothing;
    // the glow at full alpha.
    EXPECT_TRUE(lantrix_test::draws_as([&] { c.draw_subpixel(v, 0, 0); },
                                       {
                                           "draw_subpixel_bitmap creature_parts:0 5 5120 512 0 1088 255",
                                           "draw_subpixel_bitmap creature_parts:0 5 1024 -3584 0 1094 255",
                                       }));
}

}
