#ifndef LANTRIX_TESTS_SUPPORT_ADDRESSES_HPP
#define LANTRIX_TESTS_SUPPORT_ADDRESSES_HPP

#include <vector>

namespace lantrix_test {

// The handles in order, as the addresses of the objects.
template <typename List>
std::vector<const void*> addresses(const List& list)
{
    std::vector<const void*> result;
    for (const auto& e : list)
        result.push_back(e.get());
    return result;
}

}

#endif
