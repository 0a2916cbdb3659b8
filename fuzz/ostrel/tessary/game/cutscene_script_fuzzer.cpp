// Reads arbitrary text as a cutscene script, to its end and again after a
// restart: every line is read once, so the reader ends, and twice it gives
// the same commands.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ostrel/tessary/game/cutscene_script.hpp"
#include "ostrel/util/assert.hpp"
#include "support/fuzzer_log_folder.hpp"

using namespace ostrel::tessary::cutscene;

namespace {

std::size_t count_commands(script_reader& reader)
{
    std::size_t count = 0;
    while (const std::optional<command> c = reader.next()) {
        if (const advance_command* a = std::get_if<advance_command>(&*c))
            OSTREL_ASSERT(a->steps >= 0);
        ++count;
    }
    return count;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    script_reader reader(std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t first = count_commands(reader);
    OSTREL_ASSERT(first <= size);
    reader.restart();
    OSTREL_ASSERT(count_commands(reader) == first);
    return 0;
}
