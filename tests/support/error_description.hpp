#ifndef LANTRIX_TESTS_SUPPORT_ERROR_DESCRIPTION_HPP
#define LANTRIX_TESTS_SUPPORT_ERROR_DESCRIPTION_HPP

#include <string>

#include <boost/exception/get_error_info.hpp>

#include "ostrel/util/exception.hpp"

namespace lantrix_test {

// The description attached to a library exception, or "" when it has none.
inline std::string description_of(const boost::exception& e)
{
    const std::string* description = boost::get_error_info<ostrel::error_description_info>(e);
    return description ? *description : "";
}

// Runs `action`; the description of the data_error it throws, or "no error".
template <typename Action>
std::string data_error_of(Action action)
{
    try {
        action();
    } catch (const ostrel::data_error& e) {
        return description_of(e);
    }
    return "no error";
}

}

#endif
