/*
 * Checks how standard containers, fixed arrays, point sets and typed handles pass through the
 * savegame serializer and deserializer. body_of writes a container and returns the hex of what
 * follows the fixed header. read_into does the reverse: it puts the header before a hex body,
 * reads into an existing container, and requires that the whole stream be consumed. Variable
 * containers are written as a count followed by their elements in iteration order, so sets and
 * maps come out sorted.
 */
#include "ostrel/tessary/scripting/container_serialization.hpp"

#include <array>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/list_object.hpp"
#include "support/registered_stream_version.hpp"
#include "support/stream_bytes.hpp"
#include "support/test_objects.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::hex;
using lantrix_test::test_record;

// The header is the magic text, a four-byte version, then the length-prefixed id. body_of cuts
// exactly header.size() bytes, so this header must match what the serializer writes for the id
// savegame.
const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

template <class T>
std::string body_of(const T& c)
{
    std::string stream;
    serializer s(stream, "savegame");
    s << c;
    return hex(stream.substr(header.size()));
}

template <class T>
void read_into(const std::string& body, T& target)
{
    std::string stream = header + bytes(body);
    deserializer d(stream, "savegame");
    d >> target;
    // Streaming the body into the failure message shows which body left bytes unread.
    EXPECT_EQ(d.remaining(), 0u) << body;
}

typedef std::set<ostrel::vector<int, 2>, ostrel::lexicographic_vector_order> point_set;

TEST(container_serialization, count_then_elements_in_the_containers_order)
{
    // The set {3, 1, 2} is written in its sorted order, not in the order given.
    EXPECT_EQ(body_of(std::set<int>{3, 1, 2}), "03 01 02 03");
    EXPECT_EQ(body_of(std::vector<std::string>{"b", "a"}), hex(bytes("02 01 'b' 01 'a'")));
    // Integers take a variable number of bytes: -1 is the single byte 7F, while 64 needs two, C0
    // 00.
    EXPECT_EQ(body_of(std::list<int>{-1, 64}), "02 7F C0 00");
    EXPECT_EQ(body_of(std::map<std::string, int>{{"b", 2}, {"a", -1}}), hex(bytes("02 01 'a' 7F 01 'b' 02")));
    // The largest unsigned value takes five bytes, FF FF FF FF 0F.
    EXPECT_EQ(body_of(std::map<std::string, unsigned>{{"m", 4294967295u}}), hex(bytes("01 01 'm' FF FF FF FF 0F")));
    EXPECT_EQ(body_of(std::map<std::string, std::set<int>>{{"k", {5, 4}}, {"e", {}}}),
              hex(bytes("02 01 'e' 00 01 'k' 02 04 05")));
    // Points are ordered by x, then y. Each point writes its two components with no count of its
    // own, so (1,-1) becomes 01 7F.
    EXPECT_EQ(body_of(point_set{ostrel::vec(2, 1), ostrel::vec(1, 9), ostrel::vec(1, -1)}),
              "03 01 7F 01 09 02 01");
    // A value holding 1 is written 00 01, and a default value is written exactly like the integer
    // 0.
    EXPECT_EQ(body_of(std::vector<value>{1, value()}), "02 00 01 00 00");
    EXPECT_EQ(body_of(std::vector<int>{}), "00");
}

// As many elements as the type holds: the count is the type's, not the
// stream's.
TEST(container_serialization, a_fixed_size_array_is_its_elements_alone)
{
    EXPECT_EQ(body_of(std::array<int, 3>{7, 0, -1}), "07 00 7F");
    std::array<int, 3> read = {1, 2, 3};
    // All three elements are overwritten, and no count comes before them.
    read_into("05 7E 00", read);
    EXPECT_EQ(read, (std::array<int, 3>{5, -2, 0}));
}

TEST(container_serialization, reading_replaces_the_content)
{
    std::vector<std::string> strings{"1", "2", "3", "4", "5"};
    // The five old strings give way to the two read: 'a', and the empty string encoded as the
    // length 00.
    read_into(hex(bytes("02 01 'a' 00")), strings);
    EXPECT_EQ(strings, (std::vector<std::string>{"a", ""}));
    std::set<int> numbers{9};
    read_into("02 01 02", numbers);
    EXPECT_EQ(numbers, (std::set<int>{1, 2}));
    std::map<std::string, int> names{{"old", 1}};
    read_into("00", names);
    EXPECT_TRUE(names.empty());
    std::list<int> empty{1, 2};
    read_into("00", empty);
    EXPECT_TRUE(empty.empty());
    point_set points;
    read_into("02 01 7F 01 09", points);
    EXPECT_EQ(points, (point_set{ostrel::vec(1, -1), ostrel::vec(1, 9)}));
    std::map<std::string, std::set<int>> nested;
    read_into(hex(bytes("01 01 'k' 02 04 05")), nested);
    EXPECT_EQ(nested, (std::map<std::string, std::set<int>>{{"k", {4, 5}}}));
}

TEST(container_serialization, repeated_set_elements_and_map_keys_keep_the_first)
{
    std::map<std::string, int> map;
    // The entries a=1, b=2, a=3 yield two entries. The later a is still consumed, so the
    // remaining() check in read_into passes.
    read_into(hex(bytes("03 01 'a' 01 01 'b' 02 01 'a' 03")), map);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    std::set<int> set;
    read_into("03 05 05 06", set);
    EXPECT_EQ(set, (std::set<int>{5, 6}));
}

TEST(container_serialization, set_or_map_count_below_one_is_empty)
{
    // 00 is zero, 7F is -1 and the five-byte body is another negative count. Each one clears the
    // set or map without an error.
    for (const char* count : {"00", "7F", "80 80 80 80 78"}) {
        std::set<int> set{1};
        read_into(count, set);
        EXPECT_TRUE(set.empty()) << count;
        std::map<std::string, int> map{{"a", 1}};
        read_into(count, map);
        EXPECT_TRUE(map.empty()) << count;
    }
}

TEST(container_serialization, lying_counts_are_damage)
{
    // Negative vector and list counts, and counts beyond the rest of the stream.
    for (const char* body : {"7F", "80 80 80 80 78", "03 01 02", "FF FF FF FF 07"}) {
        std::string stream = header + bytes(body);
        for (int kind = 0; kind < 4; ++kind) {
            deserializer d(stream, "savegame");
            std::vector<int> v;
            std::list<value> l;
            std::set<int> s;
            std::map<int, int> m;
            try {
                switch (kind) {
                case 0: d >> v; break;
                case 1: d >> l; break;
                case 2: d >> s; break;
                default: d >> m; break;
                }
                // Sets and maps accept the negative counts, whose bodies begin with 7 or 8, as
                // empty. Vectors and lists must throw on those, and every container must throw on
                // a count the stream cannot supply.
                if (kind < 2 || (body[0] != '7' && body[0] != '8'))
                    ADD_FAILURE() << "no error for " << body << " kind " << kind;
            } catch (const deserializer::error& e) {
                // Every failure here, a negative count included, reports running past the end of
                // the stream.
                EXPECT_STREQ(e.what(), "deserialization past end of stream");
            }
        }
    }
}

TEST(container_serialization, typed_handles)
{
    // The same record appears twice, with a null handle between the two.
    ptr<test_record> record(new test_record(3));
    std::list<ptr<test_record>> records{record, nullptr, record};
    std::string body = body_of(records);
    EXPECT_EQ(body, hex(bytes("03 01 0B 'test_record' 03 00 00 00 00 01")));
    std::list<ptr<test_record>> read;
    read_into(body, read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.front()->number, 3);
    EXPECT_FALSE(*std::next(read.begin()));
    // The repeated handle reads back as the very object read first, not as a separate copy.
    EXPECT_EQ(read.back(), read.front());
}

}
