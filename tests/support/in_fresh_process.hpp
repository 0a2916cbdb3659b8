#ifndef LANTRIX_TESTS_SUPPORT_IN_FRESH_PROCESS_HPP
#define LANTRIX_TESTS_SUPPORT_IN_FRESH_PROCESS_HPP

// Runs `body` in a child that starts the test program anew and runs this
// test alone, as ctest does: for tests of what only a fresh process shows
// (data files without a name that other tests add for the whole run) or
// whose changes no fixture can take back (a configuration key, once set,
// stays in the file). A failure in the child fails the test.

#include <cstdlib>

#include <gtest/gtest.h>

namespace lantrix_test {

template <typename Body>
void in_fresh_process(Body body)
{
    EXPECT_EXIT(
        {
            body();
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}

#endif
