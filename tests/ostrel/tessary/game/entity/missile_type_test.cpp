/*
 * Reads missile definitions from text into missile_data and checks how each property line becomes
 * a MissileType, how types are numbered and looked up, and how faulty definitions are logged and
 * left out while the rest is kept. missiles parses text that must contain no errors. read_table
 * returns the log lines and fills an optional table, so error cases can check both. type_named
 * turns a name into its number with find and then fetches the type with get.
 */
#include "ostrel/tessary/game/entity/missile_type.hpp"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "support/exception_message.hpp"
#include "table_reading.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;
using lantrix_test::read_table;

// Parses definitions that are expected to contain no errors.
missile_data missiles(const std::string& text)
{
    return lantrix_test::table_of<missile_data>(text);
}

// find throws on an unknown name, so a mistyped name in a test fails instead of giving a wrong
// type.
const MissileType& type_named(const missile_data& table, const std::string& name)
{
    return table.get(table.find(name));
}

TEST(missile_data, numbers_the_types_in_the_order_of_their_definitions)
{
    // Numbers follow the order of definition, starting at 0.
    const missile_data table = missiles("missile dart:\n  width 4\n  height 2\n"
                                        "missile bolt:\n  width 6\n  height 6\n"
                                        "missile spark:\n  width 2\n  height 2\n");
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.find("dart"), 0);
    EXPECT_EQ(table.find("bolt"), 1);
    EXPECT_EQ(table.find("spark"), 2);
    EXPECT_EQ(table.get(1).name, "bolt");
}

TEST(missile_data, read_every_property_and_offsets_of_half_the_box)
{
    const missile_data table = missiles("missile snowball:\n"
                                        "  appearance missiles 4\n"
                                        "  damage 5 cold\n"
                                        "  width 9\n"
                                        "  height 7\n"
                                        "  gravity\n"
                                        "  float\n"
                                        "  underwater\n"
                                        "  rotate\n");
    // Offsets are half the box rounded down: 9 / 2 = 4 and 7 / 2 = 3; with no style word, the
    // appearance style is 0.
    const MissileType& t = type_named(table, "snowball");
    EXPECT_EQ(t.appearance.tileset, "missiles");
    EXPECT_EQ(t.appearance.index, 4);
    EXPECT_EQ(t.appearance.style, 0);
    // The cold damage type is number 0.
    EXPECT_EQ(std::make_tuple(t.damage, t.damage_type), std::make_tuple(5, 0));
    EXPECT_EQ(t.flags, missile_gravity | missile_float | missile_underwater | missile_rotate);
    EXPECT_EQ(std::make_tuple(t.width, t.height, t.x_offset, t.y_offset), std::make_tuple(9, 7, 4, 3));
}

TEST(missile_data, damage_is_0_cold_without_a_line_and_physical_without_a_name)
{
    const missile_data table = missiles("missile a:\n  width 1\n  height 1\n"
                                        "missile b:\n  width 1\n  height 1\n  damage 5\n"
                                        "missile c:\n  width 1\n  height 1\n  damage 5 fire\n");
    // No damage line gives 0 of type 0, a bare amount gives type 3, and fire gives type 6.
    EXPECT_EQ(std::make_pair(type_named(table, "a").damage, type_named(table, "a").damage_type), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(type_named(table, "b").damage, type_named(table, "b").damage_type), std::make_pair(5, 3));
    EXPECT_EQ(std::make_pair(type_named(table, "c").damage, type_named(table, "c").damage_type), std::make_pair(5, 6));
}

TEST(missile_data, an_unknown_damage_name_is_logged_and_gives_type_minus_1)
{
    std::optional<missile_data> table;
    // The unknown damage name is logged but does not refuse the definition.
    EXPECT_EQ(read_table("missile a:\n  width 1\n  height 1\n  damage 2 ice\n", table),
              lines{"Illegal damage type: 'ice'"});
    // The type stays readable, with damage_type -1.
    EXPECT_EQ(type_named(*table, "a").damage_type, -1);
}

// One mirror case: the lines appended to a minimal definition, the flags expected and the log
// expected.
struct mirror_case {
    const char* lines;
    int flags;
    std::vector<std::string> log;
};

// Lets googletest print a failing case by its lines instead of by raw bytes.
void PrintTo(const mirror_case& c, std::ostream* out)
{
    *out << c.lines;
}

class mirror_lines : public testing::TestWithParam<mirror_case> {};

TEST_P(mirror_lines, set_their_mirror_bits)
{
    const mirror_case& c = GetParam();
    std::optional<missile_data> table;
    // Width and height 1 make the definition valid, so only the mirror lines decide the flags.
    EXPECT_EQ(read_table(std::string("missile m:\n  width 1\n  height 1\n") + c.lines, table), c.log);
    EXPECT_EQ(type_named(*table, "m").flags, c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    missile_data, mirror_lines,
    testing::Values(mirror_case{"  mirror\n", missile_mirror_horiz, {}},
                    mirror_case{"  mirror horiz\n", missile_mirror_horiz, {}},
                    mirror_case{"  mirror vert\n", missile_mirror_vert, {}},
                    mirror_case{"  mirror vert\n  mirror\n", missile_mirror_vert, {}},
                    mirror_case{"  mirror vert horiz\n", missile_mirror_vert | missile_mirror_horiz, {}},
                    mirror_case{"  mirror sideways\n", missile_mirror_horiz,
                                {"Illegal type of missile mirroring: sideways"}}));

TEST(missile_data, a_box_without_a_positive_size_takes_the_image_size_of_the_appearance)
{
    // Tile sets are cached while the SDL owner lives.
    const sdl_system sdl;
    // A 12 by 6 tile set with one image, registered under a name that no other test uses.
    ostrel::tools::tile_set_description set;
    set.tile_width = 12;
    set.tile_height = 6;
    set.images = {lantrix_test::plain_image(12, 6, 0)};
    set.tiles = {{0, {1}}};
    lantrix_test::add_tile_set("missile_type_test_darts", set);
    std::optional<missile_data> table;
    // dart has no size lines at all; wide has width 20 but height -1, so only its height comes
    // from the 12 by 6 image.
    EXPECT_EQ(read_table("missile dart:\n  appearance missile_type_test_darts 0\n"
                         "missile wide:\n  appearance missile_type_test_darts 0\n  width 20\n  height -1\n",
                         table),
              lines{"Loading tileset missile_type_test_darts..."});
    const MissileType& dart = type_named(*table, "dart");
    // Offsets follow the size that was taken: 12 / 2 = 6 and 6 / 2 = 3.
    EXPECT_EQ(std::make_tuple(dart.width, dart.height, dart.x_offset, dart.y_offset), std::make_tuple(12, 6, 6, 3));
    const MissileType& wide = type_named(*table, "wide");
    EXPECT_EQ(std::make_tuple(wide.width, wide.height, wide.x_offset, wide.y_offset), std::make_tuple(20, 6, 10, 3));
}

TEST(missile_data, a_type_without_appearance_or_size_is_refused_and_logged)
{
    std::optional<missile_data> table;
    // ghost has a width but neither a height nor an appearance.
    const lines log = read_table("missile ghost:\n  damage 1\n  width 4\n"
                                 "missile dart:\n  width 4\n  height 2\n",
                                 table);
    EXPECT_EQ(log, (lines{"Parse error on DEDENT [File: 'missiles.txt' Line: 4 Column: 1]: "
                          "Missile type without a size: 'ghost'"}));
    // The refused type takes no number, so dart is 0.
    EXPECT_EQ(table->size(), 1);
    EXPECT_EQ(table->find("dart"), 0);
}

TEST(missile_data, faulty_lines_and_definitions_are_logged_and_the_rest_is_read)
{
    std::optional<missile_data> table;
    const lines log = read_table("missile a:\n"
                                 "  width 3\n"
                                 "  wight 4\n"
                                 "  height 5 6\n"
                                 "  gravity\n"
                                 "missile a:\n"
                                 "  width 9\n"
                                 "missile b:\n  width 2\n  height 2\n",
                                 table);
    EXPECT_EQ(log, (lines{"Parse error on WORD ('4') [File: 'missiles.txt' Line: 3 Column: 9]: "
                          "Illegal missile property: 'wight'",
                          "Parse error on WORD ('6') [File: 'missiles.txt' Line: 4 Column: 12]: expected newline",
                          "Parse error on SYMBOL (':') [File: 'missiles.txt' Line: 6 Column: 10]: "
                          "Duplicate missile name"}));
    // Both faulty lines are skipped but a is kept, with width 3, height 5 and gravity; the
    // duplicate's width 9 is never applied.
    EXPECT_EQ(table->size(), 2);
    const MissileType& a = type_named(*table, "a");
    EXPECT_EQ(std::make_tuple(a.width, a.height, a.flags), std::make_tuple(3, 5, int(missile_gravity)));
    EXPECT_EQ(type_named(*table, "b").width, 2);
}

TEST(missile_data, an_unknown_name_raises_an_illegal_missile_name)
{
    const missile_data table = missiles("missile a:\n  width 1\n  height 1\n");
    // find throws std::runtime_error naming the missing type.
    EXPECT_THROW(table.find("b"), std::runtime_error);
    EXPECT_EQ(lantrix_test::message_of([&] { table.find("b"); }), "Illegal missile name: 'b'");
}

}
