#ifndef OSTREL_UTIL_LOG_HPP
#define OSTREL_UTIL_LOG_HPP

#include <string>

#include <boost/format.hpp>

namespace ostrel {

// Greater is more severe. The library itself uses only warnings and errors.
enum log_level {
    debug_level = 0,
    info_level = 1,
    warning_level = 2,
    error_level = 3
};

// A sink that receives every message logged while it exists, after standard
// error, in the order in which the sinks were created.
class logger {
public:
    logger();
    logger(const logger&) = delete;
    logger& operator=(const logger&) = delete;
    virtual void log(log_level level, const std::string& text) = 0;
    virtual ~logger();
};

// Writes the text and a line feed to standard error, then hands it to every
// registered sink. Nothing is added to the text.
void log(log_level level, const std::string& text);

template <typename T>
void log(log_level level, const std::string& format, const T& argument)
{
    log(level, (boost::format(format) % argument).str());
}

}

#endif
