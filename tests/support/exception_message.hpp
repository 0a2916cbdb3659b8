#ifndef LANTRIX_TESTS_SUPPORT_EXCEPTION_MESSAGE_HPP
#define LANTRIX_TESTS_SUPPORT_EXCEPTION_MESSAGE_HPP

#include <exception>
#include <functional>
#include <string>

namespace lantrix_test {

// The what() of the exception that the action throws, or "<no exception>".
inline std::string message_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no exception>";
}

}

#endif
