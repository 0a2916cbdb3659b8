/*
 * Checks that entity handles survive a savegame stream. Several handles to one entity, in lists,
 * sets or alone, read back as handles to a single newly built entity, and a null handle stays
 * null. A stored object that is not an entity is refused with an error. test_entity adds one
 * number to the base entity's saved data, and test_entity_class registers it by name so the
 * deserializer can rebuild it.
 */
#include "ostrel/tessary/game/entity/entity.hpp"

#include <list>
#include <set>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "support/stream_bytes.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;

struct test_entity : entity {
    explicit test_entity(int number) : entity(0, 0, -1), number(number) {}
    explicit test_entity(deserializer& d) : entity(d) { d >> number; }
    void save(serializer& s) const override
    {
        entity::save(s);
        s << number;
    }
    void draw_subpixel(const game::view&, int, int) const override {}
    int number;
};

const serializable_class<test_entity> test_entity_class("test_entity");

// The bytes a savegame serializer writes before its first value, so the tests can append hand-made
// values after it.
const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

TEST(entity_handles, read_back_as_the_same_entities)
{
    ptr<entity> a(new test_entity(1));
    ptr<entity> b(new test_entity(2));
    std::list<ptr<entity>> objects{a, b, a, nullptr};
    std::set<ptr<entity>> hit{a, b};
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << objects << hit << a;
    }
    deserializer d(stream, "savegame");
    // The targets start non-empty; the checks below show that reading replaces their contents
    // instead of adding to them.
    std::list<ptr<entity>> objects_read{a};
    std::set<ptr<entity>> hit_read{a};
    ptr<entity> a_read;
    d >> objects_read >> hit_read >> a_read;
    ASSERT_EQ(objects_read.size(), 4u);
    auto it = objects_read.begin();
    ptr<entity> first = *it++, second = *it++, third = *it++, fourth = *it;
    EXPECT_EQ(static_cast<test_entity&>(*first).number, 1);
    EXPECT_EQ(static_cast<test_entity&>(*second).number, 2);
    EXPECT_EQ(third, first);
    EXPECT_FALSE(fourth);
    // Reading builds new entities, so nothing read is the original a. Yet the list's third handle,
    // the set's entry and the lone handle all point at the one entity read first.
    EXPECT_NE(first, a);
    EXPECT_EQ(hit_read, (std::set<ptr<entity>>{first, second}));
    EXPECT_EQ(a_read, first);
}

TEST(entity_handles, a_list_where_an_entity_belongs_is_refused)
{
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << ptr<object>(new list_object({}));
    }
    deserializer d(stream, "savegame");
    ptr<entity> target(new test_entity(5));
    try {
        d >> target;
        FAIL() << "no error";
    } catch (const deserializer::error& e) {
        EXPECT_STREQ(e.what(), "deserialized object has incorrect type");
    }
}

TEST(entity_handles, null_handle_reads_as_null)
{
    // A single zero byte after the header is a null handle, and reading it clears the target that
    // held an entity.
    std::string stream = header + bytes("00");
    deserializer d(stream, "savegame");
    ptr<entity> target(new test_entity(5));
    d >> target;
    EXPECT_FALSE(target);
}

TEST(entity_handles, set_with_count_zero_or_below_is_empty)
{
    // Each encoded count is zero or negative, and each must empty a set that held an entry.
    for (const char* count : {"00", "7F", "80 80 80 80 78"}) {
        std::string stream = header + bytes(count);
        deserializer d(stream, "savegame");
        std::set<ptr<entity>> target{ptr<entity>(new test_entity(1))};
        d >> target;
        EXPECT_TRUE(target.empty()) << count;
    }
}

}
