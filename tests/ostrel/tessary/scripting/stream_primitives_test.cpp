/*
 * Checks the byte layout of the tessary save and load helpers on standard streams.
 */
#include "ostrel/tessary/scripting/stream_primitives.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace {

TEST(stream_primitives, saved_game_length_prefix)
{
    std::ostringstream out;
    ostrel::tessary::save(out, std::string(300, 'x'));
    // The length prefix is four bytes, least significant first: 300 is 0x12C, so 2C 01 00 00, then
    // the 300 characters.
    EXPECT_EQ(out.str().substr(0, 4), std::string("\x2C\x01\x00\x00", 4));
    EXPECT_EQ(out.str().size(), 304u);
}

TEST(stream_primitives, reads_what_the_utility_library_wrote)
{
    std::stringstream io;
    // The ostrel library writes and the tessary functions read, so both must agree on each type's
    // layout.
    ostrel::save(io, static_cast<unsigned short>(0xBEEF));
    ostrel::save(io, -7);
    ostrel::save(io, std::string("map"));
    unsigned short u = 0;
    int i = 0;
    std::string s;
    ostrel::tessary::load(io, u);
    ostrel::tessary::load(io, i);
    ostrel::tessary::load(io, s);
    EXPECT_EQ(u, 0xBEEF);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(s, "map");
}

}
