/*
 * Checks the byte formats of save and load on string streams. The saved and loaded helpers each
 * run one value through a fresh stream. Fixed-width integers come out lowest byte first, long and
 * unsigned long take four bytes, and a string is a four-byte length followed by its bytes.
 */
#include "ostrel/util/binary_io.hpp"

#include <sstream>

#include <gtest/gtest.h>

namespace {

using ostrel::load;
using ostrel::save;

template <typename T>
std::string saved(const T& v)
{
    std::ostringstream out;
    save(out, v);
    return out.str();
}

template <typename T>
T loaded(const std::string& bytes)
{
    std::istringstream in(bytes);
    // Value-initialised so that a load finding too few bytes leaves a defined result: one byte
    // into an int gives 5, and nothing into an unsigned char gives 0.
    T v{};
    load(in, v);
    return v;
}

TEST(binary_io, byte_encodings)
{
    struct row {
        std::string actual;
        std::string expected;
    };
    // Expected texts holding zero bytes are built with an explicit length, since the const char*
    // constructor stops at the first zero byte.
    const row rows[] = {
        {saved(1), std::string("\x01\x00\x00\x00", 4)},
        {saved(-2), std::string("\xFE\xFF\xFF\xFF", 4)},
        {saved(static_cast<unsigned short>(0x1234)), std::string("\x34\x12", 2)},
        {saved(static_cast<short>(-1)), std::string("\xFF\xFF", 2)},
        {saved(0x80000000u), std::string("\x00\x00\x00\x80", 4)},
        {saved(-1L), std::string("\xFF\xFF\xFF\xFF", 4)},
        {saved(0x01020304UL), std::string("\x04\x03\x02\x01", 4)},
        {saved(true), std::string("\x01", 1)},
        {saved(false), std::string("\x00", 1)},
        {saved('z'), std::string("z")},
        {saved(static_cast<unsigned char>(200)), std::string("\xC8", 1)},
        {saved(static_cast<signed char>(-1)), std::string("\xFF", 1)},
        {saved(std::string("abc")), std::string("\x03\x00\x00\x00" "abc", 7)},
        {saved(std::string()), std::string(4, '\0')},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(rows[i].actual, rows[i].expected) << "row " << i;
}

TEST(binary_io, reads_keep_sign_and_width)
{
    EXPECT_EQ(loaded<short>("\xFF\xFF"), -1);
    EXPECT_EQ(loaded<unsigned short>("\xFF\xFF"), 65535);
    EXPECT_EQ(loaded<int>(std::string("\xFE\xFF\xFF\xFF", 4)), -2);
    EXPECT_EQ(loaded<long>(std::string("\xFE\xFF\xFF\xFF", 4)), -2L);
    EXPECT_EQ(loaded<unsigned long>(std::string("\xFF\xFF\xFF\xFF", 4)), 0xFFFFFFFFUL);
    // Any nonzero byte loads as true, not only 1.
    EXPECT_TRUE(loaded<bool>("\x02"));
    EXPECT_FALSE(loaded<bool>(std::string(1, '\0')));
    EXPECT_EQ(loaded<float>(std::string("\x00\x00\x80\x3F", 4)), 1.0f);
}

TEST(binary_io, string_load_replaces_previous_text)
{
    std::istringstream in(std::string("\x03\x00\x00\x00" "abc", 7));
    std::string v = "previous text";
    load(in, v);
    EXPECT_EQ(v, "abc");
}

TEST(binary_io, string_round_trip_of_every_byte)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(loaded<std::string>(saved(all)), all);
}

TEST(binary_io, string_length_beyond_the_stream_stops_at_its_end)
{
    // Claims four billion bytes but holds two.
    std::istringstream in(std::string("\xFF\xFF\xFF\xFF" "hi", 6));
    std::string v;
    load(in, v);
    // Only the two bytes present are kept, and the stream is left at its end.
    EXPECT_EQ(v, "hi");
    EXPECT_TRUE(in.eof());
}

TEST(binary_io, short_read_gives_defined_value)
{
    EXPECT_EQ(loaded<int>(std::string("\x05", 1)), 5);
    EXPECT_EQ(loaded<unsigned char>(""), 0);
}

}
