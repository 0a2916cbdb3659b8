/*
 * Checks the binary format that serializer writes and deserializer reads: a header of project id,
 * four-byte version and length-prefixed stream id, then integers as shortest signed LEB128 cut to
 * 32 bits, length-prefixed strings, raw bytes, and objects numbered on first appearance. body_of
 * runs writes against a fresh serializer, checks the header and returns the rest as hex. read_back
 * puts the same header before hand-written bytes, reads one value and requires every byte to be
 * consumed. Integer tests run the shared signed_cases table in both directions. Failure tests
 * capture stderr to check the lines logged as an error unwinds through nested objects.
 */
#include "ostrel/tessary/scripting/serializer.hpp"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "support/intended_leaks.hpp"
#include "support/registered_stream_version.hpp"
#include "support/stream_bytes.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::hex;

// Project id, the four-byte version 00 00 00 14, then the stream id "savegame" after its length
// byte 08.
const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

// The body that the writes produce after the header.
std::string body_of(const std::function<void(serializer&)>& writes)
{
    std::string stream;
    // The constructor writes the header, so the header check below holds whatever the writes do.
    serializer s(stream, "savegame");
    writes(s);
    EXPECT_EQ(stream.substr(0, header.size()), header);
    return hex(stream.substr(header.size()));
}

template <class T>
T read_back(const std::string& body)
{
    // The deserializer reads and checks the header on construction, so hand-written bodies need a
    // valid header in front.
    std::string stream = header + bytes(body);
    deserializer d(stream, "savegame");
    T v{};
    d >> v;
    // Dropped bytes are still consumed, as in the seven-byte case below, so a remainder means the
    // reader stopped before the value's last byte.
    EXPECT_EQ(d.remaining(), 0u) << body;
    return v;
}

struct integer_case {
    long long v;
    const char* stream;
};

// Seven bits per byte, low group first, high bit set on all but the last, and bit 6 of the last
// byte as the sign. 64 needs C0 00 because a lone 40 reads as -64. 300 is 0x12C: 2C with the
// continuation bit gives AC, then 02. -65 gives BF, then 7F for the sign-extended -1.
const integer_case signed_cases[] = {
    {0, "00"},
    {20, "14"},
    {63, "3F"},
    {64, "C0 00"},
    {127, "FF 00"},
    {128, "80 01"},
    {300, "AC 02"},
    {-1, "7F"},
    {-64, "40"},
    {-65, "BF 7F"},
    {-128, "80 7F"},
    {-32768, "80 80 7E"},
    {2147483647, "FF FF FF FF 07"},
    {-2147483648LL, "80 80 80 80 78"},
};

TEST(serializer, header_alone_is_project_id_version_and_stream_id)
{
    // Earlier content is replaced, not appended to; 0E is the length of the fourteen-character
    // stream id.
    std::string stream = "old content that is discarded";
    serializer s(stream, "state_snapshot");
    EXPECT_EQ(hex(stream), hex(bytes("'lantrix_saga' 00 00 00 14 0E 'state_snapshot'")));
}

TEST(serializer, streams_carry_the_registered_version_and_a_newer_one_is_refused)
{
    // Registers another version and puts the test default back on leaving the scope, so later
    // tests see the usual version.
    struct registered_version {
        explicit registered_version(unsigned v) { register_stream_version(v); }
        ~registered_version() { register_stream_version(lantrix_test::test_stream_version); }
    } registered(0x01020304);
    std::string stream;
    serializer s(stream, "v");
    // The version is written most significant byte first.
    EXPECT_EQ(hex(stream), hex(bytes("'lantrix_saga' 01 02 03 04 01 'v'")));
    EXPECT_EQ(deserializer(stream, "v").version, 0x01020304);
    const std::string newer = bytes("'lantrix_saga' 01 02 03 05 01 'v'");
    // A stream whose version is one above the registered one is refused as the deserializer is
    // constructed.
    EXPECT_THROW(deserializer(newer, "v"), deserializer::error);
}

TEST(serializer, signed_integers_are_shortest_leb128_in_both_directions)
{
    for (const auto& c : signed_cases) {
        EXPECT_EQ(body_of([&](serializer& s) { s << static_cast<int>(c.v); }), hex(bytes(c.stream))) << c.v;
        EXPECT_EQ(body_of([&](serializer& s) { s << static_cast<long>(c.v); }), hex(bytes(c.stream))) << c.v;
        EXPECT_EQ(read_back<int>(c.stream), c.v) << c.stream;
        EXPECT_EQ(read_back<long>(c.stream), c.v) << c.stream;
        // short is checked only where the value fits its range.
        if (c.v >= -32768 && c.v <= 32767) {
            EXPECT_EQ(body_of([&](serializer& s) { s << static_cast<short>(c.v); }), hex(bytes(c.stream)));
            EXPECT_EQ(read_back<short>(c.stream), c.v) << c.stream;
        }
    }
}

TEST(serializer, unsigned_integers_are_written_as_non_negative_numbers)
{
    // Unsigned values use the same signed encoding, so 2147483648 needs a fifth byte 08 whose bit
    // 6 is clear to read back as positive.
    const integer_case cases[] = {
        {0, "00"}, {63, "3F"}, {64, "C0 00"}, {300, "AC 02"},
        {65535, "FF FF 03"}, {2147483648LL, "80 80 80 80 08"}, {4294967295LL, "FF FF FF FF 0F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(body_of([&](serializer& s) { s << static_cast<unsigned>(c.v); }), hex(bytes(c.stream)));
        EXPECT_EQ(body_of([&](serializer& s) { s << static_cast<unsigned long>(c.v); }), hex(bytes(c.stream)));
        EXPECT_EQ(read_back<unsigned>(c.stream), c.v) << c.stream;
        EXPECT_EQ(read_back<unsigned long>(c.stream), static_cast<unsigned long>(c.v)) << c.stream;
    }
    EXPECT_EQ(body_of([](serializer& s) { s << static_cast<unsigned short>(65535); }), "FF FF 03");
    EXPECT_EQ(read_back<unsigned short>("FF FF 03"), 65535);
}

TEST(serializer, unsigned_and_signed_forms_read_each_others_bytes)
{
    EXPECT_EQ(body_of([](serializer& s) { s << -1; }), "7F");
    // Reads are cut to 32 bits: 7F is -1, which as unsigned is 4294967295, and FF FF FF FF 0F,
    // read as int, wraps to -1.
    EXPECT_EQ(read_back<unsigned>("7F"), 4294967295u);
    EXPECT_EQ(read_back<int>("FF FF FF FF 0F"), -1);
    // Bits beyond the 32nd, and bytes after the fifth, are dropped.
    EXPECT_EQ(read_back<int>("80 80 80 80 80 80 00"), 0);
    EXPECT_EQ(read_back<int>("FF FF FF FF 7F"), -1);
}

TEST(serializer, long_is_32_bits_in_the_stream)
{
    // Only the low 32 bits are written, so 0x100000005 becomes 5.
    EXPECT_EQ(body_of([](serializer& s) { s << 0x100000005UL; }), "05");
    EXPECT_EQ(read_back<unsigned long>("7F"), 4294967295UL);
    EXPECT_EQ(read_back<long>("FF FF FF FF 0F"), -1L);
}

TEST(serializer, bools_characters_and_strings)
{
    EXPECT_EQ(body_of([](serializer& s) { s << true << false; }), "01 00");
    // Characters are single raw bytes with no encoding.
    EXPECT_EQ(body_of([](serializer& s) { s << 'A' << static_cast<unsigned char>(0xFF); }), "41 FF");
    EXPECT_EQ(body_of([](serializer& s) { s << std::string("savegame"); }), hex(bytes("08 'savegame'")));
    EXPECT_EQ(body_of([](serializer& s) { s << std::string(); }), "00");
    // Strings are a LEB128 length, then the raw bytes, embedded NULs included.
    EXPECT_EQ(body_of([](serializer& s) { s << std::string("a\0b", 3); }), "03 61 00 62");
    EXPECT_EQ(body_of([](serializer& s) { s << "lit"; }), hex(bytes("03 'lit'")));
    // 200 is above 63, so its length takes two bytes, C8 01.
    EXPECT_EQ(body_of([](serializer& s) { s << std::string(200, 'x'); }).substr(0, 5), "C8 01");
    EXPECT_EQ(read_back<std::string>("03 61 00 62"), std::string("a\0b", 3));
    // Any non-zero byte reads back as true.
    EXPECT_TRUE(read_back<bool>("02"));
    EXPECT_FALSE(read_back<bool>("00"));
    EXPECT_EQ(read_back<char>("41"), 'A');
}

TEST(serializer, raw_bytes)
{
    const unsigned char raw[] = {0, 1, 0xFE};
    EXPECT_EQ(body_of([&](serializer& s) {
                  // Raw bytes carry no length prefix.
                  s.write_bytes(raw, 3);
                  s.write_byte(7);
              }),
              "00 01 FE 07");
}

TEST(serializer, values_are_an_object_reference_and_for_integers_the_number)
{
    // A value starts with an object reference; 00 means no object, and an integer value then adds
    // its number.
    EXPECT_EQ(body_of([](serializer& s) { s << value(5); }), "00 05");
    EXPECT_EQ(body_of([](serializer& s) { s << value(0); }), "00 00");
    EXPECT_EQ(body_of([](serializer& s) { s << value(-1); }), "00 7F");
    EXPECT_EQ(body_of([](serializer& s) { s.write_object_ptr(nullptr); }), "00");
    // An object is written as its number, 01 for the first in the stream, then its class name and
    // contents.
    EXPECT_EQ(body_of([](serializer& s) { s << value("hi"); }), hex(bytes("01 0D 'string_object' 02 'hi'")));
}

TEST(serializer, an_object_is_written_once_then_by_number)
{
    value list = ptr<object>(new list_object({}));
    value text("t");
    // Objects are numbered from 1 in order of first appearance. The first time, class name and
    // contents follow (the empty list's count 00, the string's text); afterwards only the number
    // appears: 01 for the list, 02 for the text.
    EXPECT_EQ(body_of([&](serializer& s) { s << list << text << list << text; }),
              hex(bytes("01 0B 'list_object' 00 02 0D 'string_object' 01 't' 01 02")));
}

TEST(serializer, an_object_holding_itself_refers_to_its_own_number)
{
    lantrix_test::intended_leaks cycles;
    auto* raw = new list_object({});
    value list = ptr<object>(raw);
    raw->call_method(identifier("append"), {list});
    // The number is given before the contents are written, so the list's one element is written as
    // the reference 01 and the recursion ends.
    EXPECT_EQ(body_of([&](serializer& s) { s << list; }), hex(bytes("01 0B 'list_object' 01 01")));
}

// Has no registered serialization; its text U shows up in the logged lines.
struct unregistered : object {
    std::string to_string() const override { return "U"; }
};

TEST(serializer, unregistered_class_fails_with_one_log_line_per_enclosing_object)
{
    value inner = ptr<object>(new list_object({ptr<object>(new unregistered)}));
    value outer = ptr<object>(new list_object({1, inner}));
    std::string stream;
    serializer s(stream, "savegame");
    testing::internal::CaptureStderr();
    try {
        s << outer;
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The class is named through typeid, whose text depends on the compiler.
        EXPECT_EQ(std::string(e.what()), std::string("Attempt to serialize non-serializable object, class '")
                                             + typeid(unregistered).name() + "'");
    }
    // Each enclosing level logs an object line and then a value line as the error passes out,
    // innermost first; the integer 1 is no object and logs nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error occurred while serializing object U\n"
              "Error occurered while serializing value U\n"
              "Error occurred while serializing object [U]\n"
              "Error occurered while serializing value [U]\n"
              "Error occurred while serializing object [1, [U]]\n"
              "Error occurered while serializing value [1, [U]]\n");
}

// Derives from a registered class without being registered itself.
struct derived_list : list_object {
    derived_list() : list_object({}) {}
};

TEST(serializer, only_the_exact_registered_class_is_written)
{
    std::string stream;
    serializer s(stream, "savegame");
    testing::internal::CaptureStderr();
    // Written directly with write_object_ptr rather than through a value, so only the object line
    // is logged.
    EXPECT_THROW(s.write_object_ptr(ptr<object>(new derived_list)), std::runtime_error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error occurred while serializing object []\n");
}

}
