#ifndef OSTREL_TESSARY_SCRIPTING_SCRIPTING_ERROR_HPP
#define OSTREL_TESSARY_SCRIPTING_SCRIPTING_ERROR_HPP

#include <stdexcept>
#include <string>

namespace ostrel::tessary {

// Every run-time failure of a script; what() is the message alone.
class scripting_error : public std::runtime_error {
public:
    explicit scripting_error(const std::string& message) : std::runtime_error(message) {}
};

}

#endif
