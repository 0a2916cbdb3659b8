#ifndef OSTREL_TESSARY_SCRIPTING_PARSE_ERROR_HPP
#define OSTREL_TESSARY_SCRIPTING_PARSE_ERROR_HPP

#include <exception>
#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/scripting/token.hpp"

namespace ostrel::tessary {

// A syntax error in a text data file or a script. Only the printed token is
// kept, inside the message; copies share the message.
class parse_error : public std::exception {
public:
    // "Parse error: " + message, for errors that belong to no token.
    explicit parse_error(const std::string& message);
    // "Parse error on " + the printed token + ": " + message.
    parse_error(const token& t, const std::string& message);
    const char* what() const noexcept override;

private:
    boost::shared_ptr<std::string> message;
};

}

#endif
