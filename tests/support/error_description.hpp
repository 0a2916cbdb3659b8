#ifndef LANTRIX_TESTS_SUPPORT_ERROR_DESCRIPTION_HPP
#define LANTRIX_TESTS_SUPPORT_ERROR_DESCRIPTION_HPP

#include <string>
#include <utility>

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

// The description and the file name ("no name" when it has none) of the
// data_error that `action` throws.
template <typename Action>
std::pair<std::string, std::string> named_data_error_of(Action action)
{
    try {
        action();
    } catch (const ostrel::data_error& e) {
        const std::string* name = boost::get_error_info<ostrel::file_name_info>(e);
        return {description_of(e), name ? *name : "no name"};
    }
    return {"no error", ""};
}

}

#endif
