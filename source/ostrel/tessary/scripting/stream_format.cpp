/*
 * Keeps the one registered stream version in a function-local optional, which stays empty until
 * register_stream_version runs. Reading the version before that fails the assertion, and a later
 * registration replaces the earlier value.
 */
#include "ostrel/tessary/scripting/stream_format.hpp"

#include <optional>

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

std::optional<unsigned>& registered_version()
{
    static std::optional<unsigned> version;
    return version;
}

}

void register_stream_version(unsigned version)
{
    registered_version() = version;
}

unsigned stream_version()
{
    const std::optional<unsigned>& version = registered_version();
    OSTREL_ASSERT(version.has_value());
    return *version;
}

}
