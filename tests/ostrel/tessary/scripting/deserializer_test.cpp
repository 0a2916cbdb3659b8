/*
 * Exercises the deserializer's header checks, its fixed error messages, its byte-level reads and
 * its table of loaded objects. error_of builds a fresh deserializer from a complete stream, runs
 * some reads and returns the text of the error caught. A failure thrown by the constructor while
 * checking the header is therefore compared the same way as one thrown by a later read. In these
 * streams a value coded 00 is followed by an integer, and 01 first introduces an object by class
 * id and contents, then refers back to it.
 */
#include "ostrel/tessary/scripting/deserializer.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"
#include "support/registered_stream_version.hpp"
#include "support/stream_bytes.hpp"
#include "support/test_objects.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::test_record;

const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

// Returns the text '<no error>' when every read succeeds, so a missing throw shows up as a
// mismatched message.
std::string error_of(const std::string& stream, const std::function<void(deserializer&)>& reads)
{
    try {
        deserializer d(stream, "savegame");
        reads(d);
    } catch (const deserializer::error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(deserializer, each_failure_has_its_fixed_message)
{
    auto read_value = [](deserializer& d) {
        value v;
        d >> v;
    };
    auto read_record = [](deserializer& d) {
        ptr<test_record> r;
        d >> r;
    };
    // Each row is a raw stream, the read to try and the expected message. Truncation anywhere
    // reports the end of the stream before any content is checked. That holds even inside the
    // magic text, or when an id's length byte promises more than is present. An id that differs in
    // case or in length is a mismatch, and 02 and 7F are refused as object codes.
    const struct {
        const char* stream;
        std::function<void(deserializer&)> reads;
        const char* message;
    } cases[] = {
        {"'lantrix_saga' 00 00 00 14 08 'savegame'", read_value, "deserialization past end of stream"},
        {"'lantrix_saga' 00 00 00 14 08 'savegame' 00", read_value, "deserialization past end of stream"},
        {"'lantrix_saga' 00 00 00 14 08 'savegame' 00 80", read_value, "deserialization past end of stream"},
        {"'lantrix_sag'", read_value, "deserialization past end of stream"},
        {"'lantrix_saga' 00 00 00", read_value, "deserialization past end of stream"},
        {"'lantrix_saga' 00 00 00 14 09 'savegame'", read_value, "deserialization past end of stream"},
        {"'Lantrix_saga' 00 00 00 14 08 'savegame'", read_value, "missing serialization header"},
        {"'lantrix_saga' 00 00 00 15 08 'savegame'", read_value, "illegal serialization version"},
        {"'lantrix_saga' FF FF FF FF 08 'savegame'", read_value, "illegal serialization version"},
        {"'lantrix_saga' 00 00 00 14 08 'Savegame'", read_value, "serialization id mismatch"},
        {"'lantrix_saga' 00 00 00 14 07 'savegam'", read_value, "serialization id mismatch"},
        {"'lantrix_saga' 00 00 00 14 09 'savegamex'", read_value, "serialization id mismatch"},
        {"'lantrix_saga' 00 00 00 14 08 'savegame' 02", read_value, "illegal object code"},
        {"'lantrix_saga' 00 00 00 14 08 'savegame' 7F", read_value, "illegal object code"},
        {"'lantrix_saga' 00 00 00 14 08 'savegame' 01 04 'nope'", read_value, "invalid class id"},
        {"'lantrix_saga' 00 00 00 14 08 'savegame' 01 0B 'list_object' 00", read_record,
         "deserialized object has incorrect type"},
    };
    // Only the unknown class 'nope' prints to stderr; a list_object read as a test_record fails
    // without output. The captured text therefore holds exactly one line.
    testing::internal::CaptureStderr();
    for (const auto& c : cases)
        EXPECT_EQ(error_of(bytes(c.stream), c.reads), c.message) << c.stream;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid class id: 'nope'\n");
}

TEST(deserializer, header_alone_constructs_and_keeps_the_version)
{
    // Versions 0, 7 and 20 are all accepted and kept, while the table above shows 21 refused.
    for (unsigned char v : {0, 7, 20}) {
        std::string stream = bytes("'lantrix_saga' 00 00 00") + char(v) + bytes("08 'savegame'");
        deserializer d(stream, "savegame");
        EXPECT_EQ(d.version, v);
        EXPECT_EQ(d.remaining(), 0u);
        // A header with nothing after it leaves no byte to read.
        EXPECT_THROW(d.read_byte(), deserializer::error);
    }
}

TEST(deserializer, class_ids_are_compared_byte_for_byte)
{
    // 'List_object' differs from list_object only in the case of its first letter.
    std::string stream = header + bytes("01 0B 'List_object' 00");
    testing::internal::CaptureStderr();
    EXPECT_EQ(error_of(stream, [](deserializer& d) { d.read_object_ptr(); }), "invalid class id");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid class id: 'List_object'\n");
}

TEST(deserializer, failed_read_of_bytes_consumes_nothing)
{
    std::string stream = header + bytes("05 06");
    deserializer d(stream, "savegame");
    unsigned char buffer[3] = {};
    // Asking for three bytes when two are present, or for a negative count, throws before the read
    // position moves. The next read therefore still sees 05.
    EXPECT_THROW(d.read_bytes(buffer, 3), deserializer::error);
    EXPECT_THROW(d.read_bytes(buffer, -1), deserializer::error);
    EXPECT_EQ(d.read_byte(), 5);
    d.read_bytes(buffer, 1);
    EXPECT_EQ(buffer[0], 6);
}

TEST(deserializer, string_length_beyond_the_stream_or_negative_is_damage)
{
    // The bodies are a length of 5 over four bytes, a length of -1, a length far beyond the stream
    // and another negative length; all four fail the same way.
    for (const char* body : {"05 'abcd'", "7F", "FF FF FF FF 07 'a'", "80 80 80 80 78"})
        EXPECT_EQ(error_of(header + bytes(body),
                           [](deserializer& d) {
                               std::string s = "old";
                               d >> s;
                           }),
                  "deserialization past end of stream")
            << body;
}

TEST(deserializer, values_read_back)
{
    std::string stream = header + bytes("00 00 00 7F 01 0D 'string_object' 01 'x' 01");
    deserializer d(stream, "savegame");
    // zero starts at 9 to show that the read overwrites it.
    value zero = 9, minus_one, text, again;
    d >> zero >> minus_one >> text >> again;
    EXPECT_TRUE(zero == value(0));
    EXPECT_TRUE(minus_one == value(-1));
    EXPECT_EQ(text.to_string(), "x");
    // The trailing 01 names the string object already loaded, so both values hold the same
    // pointer.
    EXPECT_EQ(again.to_object_ptr(), text.to_object_ptr());
    EXPECT_EQ(d.remaining(), 0u);
}

TEST(deserializer, loaded_object_is_held_by_the_table_and_the_returned_handle)
{
    std::string stream = header + bytes("01 0D 'string_object' 01 'x' 01");
    ptr<object> kept;
    {
        deserializer d(stream, "savegame");
        ptr<object> first = d.read_object_ptr();
        // Two references: the deserializer's table of loaded objects, and first.
        EXPECT_EQ(first->get_ref_count(), 2);
        ptr<object> second = d.read_object_ptr();
        EXPECT_EQ(second, first);
        kept = first;
    }
    // Destroying the deserializer releases its table's reference, leaving kept as the only holder.
    EXPECT_EQ(kept->get_ref_count(), 1);
}

}
