#ifndef LANTRIX_TESTS_SUPPORT_INTENDED_LEAKS_HPP
#define LANTRIX_TESTS_SUPPORT_INTENDED_LEAKS_HPP

// Reference-counted objects that refer to each other in a cycle are never
// freed, by design. A test that builds such cycles does so inside this scope,
// so that the leak checker of the sanitizer build ignores what it allocates.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace lantrix_test {

class intended_leaks {
public:
#if defined(__SANITIZE_ADDRESS__)
    intended_leaks() { __lsan_disable(); }
    ~intended_leaks() { __lsan_enable(); }
#else
    intended_leaks() {}
#endif
    intended_leaks(const intended_leaks&) = delete;
    intended_leaks& operator=(const intended_leaks&) = delete;
};

}

#endif
