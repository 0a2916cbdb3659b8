// Saving and loading a graph of 50,000 objects (lists, strings and records
// with shared references) through the serialization stream, side by side with
// Boost.Serialization's binary archives on the same graph, with its object
// tracking through shared pointers.

#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"
#include "ostrel/tessary/scripting/string_object.hpp"
#include "support/registered_stream_version.hpp"

namespace {

using namespace ostrel::tessary;

// Ten thousand lists, twenty thousand strings and twenty thousand records, 50,000 in all; the
// "objects" counter in report uses this total.
constexpr int list_count = 10000;
constexpr int string_count = 2 * list_count;
constexpr int record_count = 2 * list_count;
constexpr int object_count = list_count + string_count + record_count;

// A number, a value and a handle on an earlier record.
class record : public object {
public:
    record(int number, value item, ptr<record> next) : number(number), item(item), next(next) {}
    // Reads the fields in the order save writes them, base part first; any change to one side must
    // be made to the other.
    explicit record(deserializer& d) : object(d) { d >> number >> item >> next; }
    void save(serializer& s) const override
    {
        object::save(s);
        s << number << item << next;
    }

private:
    int number;
    value item;
    ptr<record> next;
};

// A namespace-scope serializable_class instance for record under the name "record", set up before
// any benchmark runs.
const serializable_class<record> record_class("record");

// Each list holds an integer, two strings and a record; each record holds a
// string that a list holds too, and refers to an earlier record.
std::vector<value> lantrix_graph()
{
    // Strings are built first so that records and lists can share them.
    std::vector<value> strings, records, lists;
    for (int i = 0; i < string_count; ++i)
        strings.push_back(value("name-" + std::to_string(i)));
    // Record i holds strings[i] and, for i above zero, refers to record i / 2: record 5 to record
    // 2, records 2 and 3 both to record 1, record 1 to record 0. Record 0 has no next, and every
    // reference points to an earlier record.
    for (int i = 0; i < record_count; ++i)
        records.push_back(ptr<object>(new record(
            i, strings[i], i ? ptr<record>(static_cast<record*>(records[i / 2].to_object_ptr().get())) : nullptr)));
    // List i holds the integer i, strings[2 * i], records[2 * i] and strings[2 * i + 1]. Record 2
    // * i also holds strings[2 * i], so that string is reached twice in the graph.
    for (int i = 0; i < list_count; ++i)
        lists.push_back(ptr<object>(new list_object({i, strings[2 * i], records[2 * i], strings[2 * i + 1]})));
    return lists;
}

std::string lantrix_save(const std::vector<value>& graph)
{
    std::string stream;
    // The deserializer in lantrix_load is given the same "savegame" name.
    serializer s(stream, "savegame");
    s << graph;
    return stream;
}

void report(benchmark::State& state, std::size_t bytes)
{
    // Throughput counts the stream's bytes once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    // kIsIterationInvariantRate multiplies the fixed object_count by the iterations and divides by
    // the time, giving objects per second.
    state.counters["objects"] = benchmark::Counter(object_count, benchmark::Counter::kIsIterationInvariantRate);
    // The size of one stream, not a rate.
    state.counters["stream_bytes"] = static_cast<double>(bytes);
}

// The same graph for Boost.Serialization.
struct boost_object {
    // The virtual destructor makes the hierarchy polymorphic, which Boost needs to save and load a
    // derived object through a shared_ptr to boost_object.
    virtual ~boost_object() = default;
    template <class Archive>
    void serialize(Archive&, unsigned)
    {
    }
};

struct boost_value {
    boost::shared_ptr<boost_object> object;
    int integer = 0;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        // Both members are always written, whichever of them is in use.
        ar & object & integer;
    }
};

struct boost_string : boost_object {
    std::string text;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        // base_object also tells Boost how each derived type relates to boost_object, for pointer
        // casts on load.
        ar & boost::serialization::base_object<boost_object>(*this) & text;
    }
};

struct boost_record : boost_object {
    int number = 0;
    boost_value item;
    boost::shared_ptr<boost_record> next;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        ar & boost::serialization::base_object<boost_object>(*this) & number & item & next;
    }
};

struct boost_list : boost_object {
    std::vector<boost_value> items;
    template <class Archive>
    void serialize(Archive& ar, unsigned)
    {
        ar & boost::serialization::base_object<boost_object>(*this) & items;
    }
};

}

// The exports give each derived type a name in the archive so that it can be saved and rebuilt
// through a base pointer. The macro sits outside the anonymous namespace because it specialises
// templates in Boost's namespaces.
BOOST_CLASS_EXPORT(boost_string)
BOOST_CLASS_EXPORT(boost_record)
BOOST_CLASS_EXPORT(boost_list)

namespace {

std::vector<boost_value> boost_graph()
{
    std::vector<boost::shared_ptr<boost_string>> strings;
    std::vector<boost::shared_ptr<boost_record>> records;
    std::vector<boost_value> lists;
    for (int i = 0; i < string_count; ++i) {
        strings.emplace_back(new boost_string);
        strings.back()->text = "name-" + std::to_string(i);
    }
    for (int i = 0; i < record_count; ++i) {
        records.emplace_back(new boost_record);
        records.back()->number = i;
        records.back()->item.object = strings[i];
        if (i)
            records.back()->next = records[i / 2];
    }
    for (int i = 0; i < list_count; ++i) {
        boost::shared_ptr<boost_list> list(new boost_list);
        // Four items per list: the first carries only the integer, and the other three carry a
        // pointer with an integer of 0.
        list->items.resize(4);
        list->items[0].integer = i;
        list->items[1].object = strings[2 * i];
        list->items[2].object = records[2 * i];
        list->items[3].object = strings[2 * i + 1];
        lists.push_back(boost_value{list, 0});
    }
    return lists;
}

std::string boost_save(const std::vector<boost_value>& graph)
{
    std::ostringstream out;
    {
        boost::archive::binary_oarchive archive(out);
        archive << graph;
    }
    return out.str();
}

std::vector<boost_value> boost_load(const std::string& stream)
{
    std::istringstream in(stream);
    boost::archive::binary_iarchive archive(in);
    std::vector<boost_value> graph;
    // Boost's object tracking rebuilds each shared object once, and the shared pointers share it
    // again.
    archive >> graph;
    return graph;
}

std::vector<value> lantrix_load(const std::string& stream)
{
    deserializer d(stream, "savegame");
    std::vector<value> graph;
    d >> graph;
    return graph;
}

template <class Graph>
void save(benchmark::State& state, Graph (*make)(), std::string (*write)(const Graph&))
{
    // The graph is built once, outside the timed loop, so each iteration times only the writing.
    const Graph graph = make();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string stream = write(graph);
        // Every iteration writes the same graph, so the last size stands for all of them.
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    report(state, bytes);
}

template <class Graph>
void load(benchmark::State& state, Graph (*make)(), std::string (*write)(const Graph&),
          Graph (*read)(const std::string&))
{
    // The stream is written once from a temporary graph, before timing starts.
    const std::string stream = write(make());
    for (auto _ : state) {
        // The graph is also destroyed at the end of each iteration, so freeing it is timed as well
        // as reading it.
        Graph graph = read(stream);
        benchmark::DoNotOptimize(graph.data());
    }
    report(state, stream.size());
}

void lantrix_stream_save(benchmark::State& state)
{
    save(state, lantrix_graph, lantrix_save);
}

void boost_binary_archive_save(benchmark::State& state)
{
    save(state, boost_graph, boost_save);
}

void lantrix_stream_load(benchmark::State& state)
{
    load(state, lantrix_graph, lantrix_save, lantrix_load);
}

void boost_binary_archive_load(benchmark::State& state)
{
    load(state, boost_graph, boost_save, boost_load);
}

BENCHMARK(lantrix_stream_save)->Unit(benchmark::kMillisecond);
BENCHMARK(boost_binary_archive_save)->Unit(benchmark::kMillisecond);
BENCHMARK(lantrix_stream_load)->Unit(benchmark::kMillisecond);
BENCHMARK(boost_binary_archive_load)->Unit(benchmark::kMillisecond);

}
