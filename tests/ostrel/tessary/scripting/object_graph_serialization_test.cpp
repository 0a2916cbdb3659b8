// Whole object graphs through the stream: sharing and cycles come back, and a
// damaged stream of any kind ends in deserializer::error, never a crash.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/stream_format.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"
#include "support/intended_leaks.hpp"
#include "support/registered_stream_version.hpp"
#include "support/stream_bytes.hpp"
#include "support/test_objects.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::bytes;
using lantrix_test::test_record;

const std::string header = bytes("'lantrix_saga' 00 00 00 14 08 'savegame'");

list_object& as_list(const value& v)
{
    auto* list = dynamic_cast<list_object*>(v.to_object_ptr().get());
    EXPECT_NE(list, nullptr);
    return *list;
}

void append(const value& list, std::vector<value> items)
{
    as_list(list).call_method(identifier("append"), items);
}

value new_list()
{
    return ptr<object>(new list_object({}));
}

// A list holding itself, a shared string, a record cycle and a record that
// holds the outer list.
struct sample_graph {
    sample_graph()
    {
        shared = value("shared");
        inner = new_list();
        append(inner, {shared, 42, inner});
        ptr<test_record> second(new test_record(2, inner));
        ptr<test_record> first(new test_record(1, shared, second));
        second->next = first;
        root = new_list();
        append(root, {inner, shared, value(first), -7, root});
    }
    lantrix_test::intended_leaks cycles;
    value shared, inner, root;
};

std::string write(const std::vector<value>& values)
{
    std::string stream;
    serializer s(stream, "savegame");
    s << values;
    return stream;
}

TEST(object_graph_serialization, sharing_and_cycles_come_back)
{
    lantrix_test::intended_leaks cycles;
    std::string stream;
    {
        sample_graph graph;
        stream = write({graph.root, graph.shared});
    }
    deserializer d(stream, "savegame");
    std::vector<value> values;
    d >> values;
    ASSERT_EQ(values.size(), 2u);
    const auto& root = as_list(values[0]).get_items();
    ASSERT_EQ(root.size(), 5u);
    const auto& inner = as_list(root[0]).get_items();
    EXPECT_EQ(inner[0].to_object_ptr(), root[1].to_object_ptr());
    EXPECT_EQ(inner[0].to_object_ptr(), values[1].to_object_ptr());
    EXPECT_EQ(inner[1].to_int(), 42);
    EXPECT_EQ(inner[2].to_object_ptr(), root[0].to_object_ptr());
    auto* first = dynamic_cast<test_record*>(root[2].to_object_ptr().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->item.to_object_ptr(), root[1].to_object_ptr());
    EXPECT_EQ(first->next->next.get(), first);
    EXPECT_EQ(first->next->item.to_object_ptr(), root[0].to_object_ptr());
    EXPECT_EQ(root[3].to_int(), -7);
    EXPECT_EQ(root[4].to_object_ptr(), values[0].to_object_ptr());
    EXPECT_EQ(values[1].to_string(), "shared");
    // Written again, the graph gives the same bytes.
    EXPECT_EQ(write(values), stream);
}

// Reads a whole body of values; anything but success or deserializer::error
// fails the test.
bool reads_cleanly(const std::string& stream)
{
    lantrix_test::intended_leaks cycles;
    try {
        deserializer d(stream, "savegame");
        std::vector<value> values;
        d >> values;
        return true;
    } catch (const deserializer::error&) {
        return false;
    }
}

TEST(object_graph_serialization, stream_cut_at_any_point_is_an_error)
{
    std::string stream;
    {
        sample_graph graph;
        stream = write({graph.root, graph.shared});
    }
    ASSERT_TRUE(reads_cleanly(stream));
    for (std::size_t n = 0; n < stream.size(); ++n)
        EXPECT_FALSE(reads_cleanly(stream.substr(0, n))) << n;
}

TEST(object_graph_serialization, changed_bytes_never_crash)
{
    std::string stream;
    {
        sample_graph graph;
        stream = write({graph.root, graph.shared});
    }
    testing::internal::CaptureStderr();
    for (std::size_t i = header.size(); i < stream.size(); ++i) {
        for (int b : {0x00, 0x01, 0x02, 0x05, 0x7F, 0x80, 0xFF}) {
            std::string damaged = stream;
            damaged[i] = static_cast<char>(b);
            reads_cleanly(damaged);
        }
    }
    testing::internal::GetCapturedStderr();
}

// A list whose element refers back to the list, then the stream ends: the
// list's construction fails after the element took a reference to it.
TEST(object_graph_serialization, failed_object_referred_to_by_a_finished_one)
{
    std::string stream =
        header + bytes("01 01 0B 'list_object' 02 02 0B 'list_object' 01 01");
    EXPECT_FALSE(reads_cleanly(stream));
    // The same through a typed handle: a record whose next record refers back
    // to it through its own typed field.
    stream = header + bytes("01 01 0B 'test_record' 01 02 0B 'test_record' 02 00 00 01");
    EXPECT_FALSE(reads_cleanly(stream));
}

// A body of one value: depth lists, each the only element of the one before.
std::string nested_lists(int depth)
{
    std::string stream;
    serializer s(stream, "savegame");
    s << 1;
    for (int i = 1; i <= depth; ++i)
        s << i << "list_object" << (i < depth ? 1 : 0);
    return stream;
}

TEST(object_graph_serialization, nesting_is_bounded)
{
    EXPECT_TRUE(reads_cleanly(nested_lists(ostrel::tessary::max_object_nesting)));
    std::string too_deep = nested_lists(ostrel::tessary::max_object_nesting + 1);
    deserializer d(too_deep, "savegame");
    std::vector<value> values;
    try {
        d >> values;
        FAIL() << "no error";
    } catch (const deserializer::error& e) {
        EXPECT_STREQ(e.what(), "object records nested too deeply");
    }
    EXPECT_FALSE(reads_cleanly(nested_lists(200000)));
}

TEST(object_graph_serialization, writer_refuses_what_the_reader_would)
{
    value deep = new_list();
    for (int i = 1; i < ostrel::tessary::max_object_nesting; ++i)
        deep = ptr<object>(new list_object({deep}));
    std::string stream;
    {
        serializer s(stream, "savegame");
        s << std::vector<value>{deep};
    }
    EXPECT_TRUE(reads_cleanly(stream));
    deep = ptr<object>(new list_object({deep}));
    serializer s(stream, "savegame");
    testing::internal::CaptureStderr();
    EXPECT_THROW(s << deep, std::runtime_error);
    testing::internal::GetCapturedStderr();
}

// Each element is a new list holding the one before: nesting stays shallow,
// but releasing the chain must not recurse through it.
TEST(object_graph_serialization, long_chains_load_and_release)
{
    const int length = 200000;
    std::string stream;
    {
        std::vector<value> chain;
        value previous = 0;
        for (int i = 0; i < length; ++i) {
            previous = ptr<object>(new list_object({previous}));
            chain.push_back(previous);
        }
        stream = write(chain);
    }
    ASSERT_TRUE(reads_cleanly(stream));
}

}
