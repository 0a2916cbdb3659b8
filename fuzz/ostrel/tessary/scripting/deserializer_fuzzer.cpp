// Reads arbitrary bytes as a saved-game stream: values, typed handles and
// containers, with a registered class of its own. Whatever reads cleanly must
// write back to a stream that reads again and writes the same bytes.

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/list_object.hpp"
#include "support/registered_stream_version.hpp"
#include "support/test_objects.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::test_record;

struct body {
    std::vector<value> values;
    std::list<ptr<test_record>> records;
    std::map<std::string, std::set<int>> flags;
    std::set<ostrel::vector<int, 2>, ostrel::lexicographic_vector_order> tiles;

    void read(deserializer& d) { d >> values >> records >> flags >> tiles; }
    std::string write() const
    {
        std::string stream;
        serializer s(stream, "savegame");
        s << values << records << flags << tiles;
        return stream;
    }
};

// Streams may tie objects into cycles, which reference counts never free:
// every such input would leak them, and the fuzzer's memory would grow
// without end. Cutting every handle that the objects of a stream hold frees
// them all once the caller lets go of them.
void cut_cycles(const std::vector<ptr<object>>& objects)
{
    for (const ptr<object>& o : objects) {
        if (auto* record = dynamic_cast<test_record*>(o.get())) {
            record->item = value(0);
            record->next = nullptr;
        } else if (auto* list = dynamic_cast<list_object*>(o.get())) {
            // The list itself is no constant, only the interface that reads it.
            const_cast<std::vector<value>&>(list->get_items()).clear();
        }
    }
}

// Reads the stream into the body; false when it is damaged. Every object
// built meanwhile, also by a read that failed, goes into `built`.
bool read_body(const std::string& stream, body& b, std::vector<ptr<object>>& built)
{
    try {
        deserializer d(stream, "savegame");
        bool complete = true;
        try {
            b.read(d);
        } catch (const deserializer::error&) {
            complete = false;
        }
        built.insert(built.end(), d.objects_read().begin(), d.objects_read().end());
        return complete;
    } catch (const deserializer::error&) {
        return false;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string stream(reinterpret_cast<const char*>(data), size);
    std::vector<ptr<object>> built;
    body first;
    if (read_body(stream, first, built)) {
        for (const value& v : first.values)
            v.to_string();
        const std::string written = first.write();
        body second;
        if (!read_body(written, second, built) || second.write() != written)
            __builtin_trap();
    }
    cut_cycles(built);
    return 0;
}
