#ifndef LANTRIX_TESTS_SUPPORT_ADD_ONCE_HPP
#define LANTRIX_TESTS_SUPPORT_ADD_ONCE_HPP

// Data files stay in the program's list until the process ends and an
// archive added earlier wins for a name, so the tests add each block of
// test data once per process, under a key of its own, whichever test of the
// program needs it first.

#include <set>
#include <string>

namespace lantrix_test {

template <typename Add>
void add_once(const std::string& key, Add add)
{
    static std::set<std::string> added;
    if (added.insert(key).second)
        add();
}

}

#endif
