/*
 * Spells out each common name from the same list macro as the enum, so position k of the table
 * holds the name whose index is k+1.
 */
#include "ostrel/tessary/scripting/common_identifiers.hpp"

#include "ostrel/tessary/scripting/identifier.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

const char* const common_identifier_names[common_identifier_count] = {
#define OSTREL_COMMON_IDENTIFIER_NAME(name) #name,
    OSTREL_COMMON_IDENTIFIERS(OSTREL_COMMON_IDENTIFIER_NAME)
#undef OSTREL_COMMON_IDENTIFIER_NAME
};

namespace {

// Checks at start-up that every name was interned at its own index.
struct init_t {
    init_t()
    {
        // Index 0 is the empty name, hence the shift by one.
        for (int index = 1; index <= common_identifier_count; ++index)
            OSTREL_ASSERT(identifier(common_identifier_names[index - 1]).index() == index);
    }
} const init;

}

}
