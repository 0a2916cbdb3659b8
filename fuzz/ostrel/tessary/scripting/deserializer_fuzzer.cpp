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
#include "support/intended_leaks.hpp"
#include "support/test_objects.hpp"
#include "support/fuzzer_log_folder.hpp"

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

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Streams may hold cycles, which are never freed by design.
    lantrix_test::intended_leaks cycles;
    const std::string stream(reinterpret_cast<const char*>(data), size);
    body first;
    try {
        deserializer d(stream, "savegame");
        first.read(d);
    } catch (const deserializer::error&) {
        return 0;
    }
    for (const value& v : first.values)
        v.to_string();
    const std::string written = first.write();
    body second;
    try {
        deserializer d(written, "savegame");
        second.read(d);
    } catch (const deserializer::error&) {
        __builtin_trap();
    }
    if (second.write() != written)
        __builtin_trap();
    return 0;
}
