#ifndef LANTRIX_TESTS_SUPPORT_INTENDED_LEAKS_HPP
#define LANTRIX_TESTS_SUPPORT_INTENDED_LEAKS_HPP

// Reference-counted objects that refer to each other in a cycle are never
// freed, by design. A test that builds such cycles does so inside this scope,
// so that the leak checker of the sanitizer build ignores what it allocates.

#if defined(__SANITIZE_ADDRESS__)
#define LANTRIX_TEST_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANTRIX_TEST_LEAK_CHECKER 1
#endif
#endif

#if defined(LANTRIX_TEST_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

namespace lantrix_test {

class intended_leaks {
public:
#if defined(LANTRIX_TEST_LEAK_CHECKER)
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
