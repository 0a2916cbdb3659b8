/*
 * Flushes stderr before abort, because abort skips the normal cleanup of streams.
 */
#include "ostrel/util/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace ostrel {

void assertion_failed(const char* file, unsigned line, const char* expression)
{
    std::fprintf(stderr, "%s:%u: failed assertion `%s'\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}

}
