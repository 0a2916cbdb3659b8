#ifndef OSTREL_UTIL_ASSERT_HPP
#define OSTREL_UTIL_ASSERT_HPP

namespace ostrel {

// Prints "file:line: failed assertion `expression'" to standard error and
// aborts. Invariants stay checked in release builds.
[[noreturn]] void assertion_failed(const char* file, unsigned line, const char* expression);

}

#define OSTREL_ASSERT(expression) \
    ((expression) ? static_cast<void>(0) \
                  : ::ostrel::assertion_failed(__FILE__, __LINE__, #expression))

#endif
