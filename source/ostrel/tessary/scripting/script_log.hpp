#ifndef OSTREL_TESSARY_SCRIPTING_SCRIPT_LOG_HPP
#define OSTREL_TESSARY_SCRIPTING_SCRIPT_LOG_HPP

#include <string>

#include <boost/format.hpp>

namespace ostrel::tessary {

// Where the script library's messages go: the program's log, which the
// engine installs when it starts. Until then they go to standard error.
using script_log_sink = void (*)(const std::string& message);
void install_script_log(script_log_sink sink);

// Hands the message to the installed log as one line.
void log_script_error(const std::string& message);

// Fills a Boost.Format format with the arguments, each printed by its stream
// operator, and logs the result.
template <typename T1, typename... Rest>
void log_script_error(const std::string& format, const T1& first, const Rest&... rest)
{
    boost::format filled(format);
    log_script_error(((filled % first) % ... % rest).str());
}

}

#endif
