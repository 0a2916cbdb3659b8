/*
 * Builds each parse_error message once, in the constructor, and keeps it in a shared string, so
 * what() only hands out a pointer into it.
 */
#include "ostrel/tessary/scripting/parse_error.hpp"

#include <sstream>

#include <boost/make_shared.hpp>

namespace ostrel::tessary {

namespace {

// The token is printed by its own stream operator, so the message shows it in that operator's
// format.
std::string message_on(const token& t, const std::string& message)
{
    std::ostringstream out;
    out << "Parse error on " << t << ": " << message;
    return out.str();
}

}

parse_error::parse_error(const std::string& message)
    : message(boost::make_shared<std::string>("Parse error: " + message))
{
}

parse_error::parse_error(const token& t, const std::string& message)
    : message(boost::make_shared<std::string>(message_on(t, message)))
{
}

const char* parse_error::what() const noexcept
{
    // The pointer stays valid while any copy of the error lives, because copies share the one
    // string.
    return message->c_str();
}

}
