/*
 * Tests that particle definitions read from text give each named particle_type its properties,
 * defaults and derived fade thresholds. They also check that faulty lines, duplicate names and bad
 * headers are logged while the rest of the table is still read. The particles helper builds a
 * table straight from text, while the error tests use read_table, which returns the logged lines
 * and fills an optional table. Lookups go through get, which is expected to throw
 * std::runtime_error for any name that was not defined.
 */
#include "ostrel/tessary/game/entity/particle_type.hpp"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/exception_message.hpp"
#include "table_reading.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;
using lantrix_test::read_table;

// Shorthand for building a particle_types table from definition text in the tests that expect no
// errors.
particle_types particles(const std::string& text)
{
    return lantrix_test::table_of<particle_types>(text);
}

TEST(particle_types, read_every_property_of_a_definition)
{
    // Each of blood's properties sits on its own indented line; spark shows that a property may
    // also follow the colon on the header line.
    const particle_types table = particles("particle blood:\n"
                                           "    appearance particles ! 3\n"
                                           "    frames 40\n"
                                           "    fade_frames 12\n"
                                           "    gravity 2\n"
                                           "    friction 1\n"
                                           "    bounce -4\n"
                                           "    z 30\n"
                                           "particle spark: frames 3\n");
    const particle_type& blood = table.get("blood");
    EXPECT_EQ(blood.name, "blood");
    EXPECT_EQ(blood.appearance.tileset, "particles");
    EXPECT_EQ(blood.appearance.index, 3);
    // The '!' token between the tileset and the index is expected to come out as style 0x400.
    EXPECT_EQ(blood.appearance.style, 0x400);
    EXPECT_EQ(std::make_tuple(blood.frames, blood.fade_frames, blood.gravity, blood.friction, blood.bounce, blood.z),
              std::make_tuple(40, 12, 2, 1, -4, 30));
    const particle_type& spark = table.get("spark");
    EXPECT_EQ(spark.frames, 3);
    // A property that is not given defaults to 0, except z, which defaults to 20; without an
    // appearance line the tileset stays empty.
    EXPECT_EQ(std::make_tuple(spark.fade_frames, spark.gravity, spark.friction, spark.bounce, spark.z),
              std::make_tuple(0, 0, 0, 0, 20));
    EXPECT_TRUE(spark.appearance.tileset.empty());
}

// One row of the fade table: the two inputs, then the three thresholds expected from them.
struct fade_case {
    int frames;
    int fade_frames;
    int start;
    int half;
    int quarter;
};

class fade_thresholds : public testing::TestWithParam<fade_case> {};

TEST_P(fade_thresholds, follow_from_the_lifetime_and_the_fade_length)
{
    const fade_case c = GetParam();
    const particle_types table = particles("particle p:\n  frames " + std::to_string(c.frames) + "\n  fade_frames " +
                                           std::to_string(c.fade_frames) + "\n");
    const particle_type& p = table.get("p");
    // Every row fits start = frames - fade_frames, half = frames - fade_frames*2/3 and quarter =
    // frames - fade_frames/3 in integer arithmetic; for example, 30 and 9 give 21, 30-6=24 and
    // 30-3=27.
    EXPECT_EQ(std::make_tuple(p.fade_start, p.fade_half, p.fade_quarter), std::make_tuple(c.start, c.half, c.quarter));
}

// A fade longer than the lifetime gives negative thresholds (10 and 30 give -20, -10, 0), and the
// last row expects results held at the int maximum rather than wrapped.
INSTANTIATE_TEST_SUITE_P(particle_types, fade_thresholds,
                         testing::Values(fade_case{30, 9, 21, 24, 27}, fade_case{50, 10, 40, 44, 47},
                                         fade_case{10, 30, -20, -10, 0}, fade_case{8, 0, 8, 8, 8},
                                         fade_case{2147483647, -2147483647, 2147483647, 2147483647, 2147483647}));

// Each faulty line gives one log entry and is skipped on its own: an unknown property name, an
// extra word and a missing value are each reported with their position.
TEST(particle_types, a_faulty_property_line_is_logged_and_the_others_stay)
{
    std::optional<particle_types> table;
    const lines log = read_table("particle ash:\n"
                                 "  frams 10\n"
                                 "  frames 12 13\n"
                                 "  gravity\n"
                                 "  z 5\n",
                                 table);
    EXPECT_EQ(log, (lines{"Parse error on WORD ('10') [File: 'particles.txt' Line: 2 Column: 9]: "
                          "Illegal particle_property: 'frams'",
                          "Parse error on WORD ('13') [File: 'particles.txt' Line: 3 Column: 13]: expected newline",
                          "Parse error on NEWLINE [File: 'particles.txt' Line: 5 Column: 1]: expected word"}));
    const particle_type& ash = table->get("ash");
    // "frames 12 13" still keeps 12, because the value is read before the extra word is rejected;
    // gravity, whose value is missing, stays at its default of 0.
    EXPECT_EQ(ash.frames, 12);
    EXPECT_EQ(ash.gravity, 0);
    EXPECT_EQ(ash.z, 5);
}

// The error points at the colon of the second header, and that whole block is skipped, so gib
// keeps frames 5; definitions after it are still read.
TEST(particle_types, a_second_definition_of_a_name_is_logged_and_the_first_stays)
{
    std::optional<particle_types> table;
    const lines log = read_table("particle gib:\n  frames 5\nparticle gib:\n  frames 9\nparticle dust:\n  frames 2\n",
                                 table);
    EXPECT_EQ(log, lines{"Parse error on SYMBOL (':') [File: 'particles.txt' Line: 3 Column: 13]: "
                         "Duplicate particle name"});
    EXPECT_EQ(table->get("gib").frames, 5);
    EXPECT_EQ(table->get("dust").frames, 2);
}

TEST(particle_types, a_faulty_definition_header_skips_its_block)
{
    std::optional<particle_types> table;
    const lines log = read_table("particle smoke\n  frames 5\nparticl shard:\n  frames 6\nparticle dust:\n  frames 2\n",
                                 table);
    // Exactly two entries are expected: one per bad header, with nothing more for the property
    // lines under them.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("expected symbol ':'"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("expected keyword 'particle'"), std::string::npos) << log[1];
    EXPECT_EQ(table->get("dust").frames, 2);
    EXPECT_THROW(table->get("smoke"), std::runtime_error);
    EXPECT_THROW(table->get("shard"), std::runtime_error);
}

TEST(particle_types, an_unknown_name_raises_an_illegal_particle_type)
{
    const particle_types table = particles("particle gib:\n  frames 5\n");
    // Names are matched case-sensitively, so "Gib" does not find gib.
    EXPECT_THROW(table.get("Gib"), std::runtime_error);
    EXPECT_EQ(lantrix_test::message_of([&] { table.get("Gib"); }), "Illegal particle type: 'Gib'");
}

}
