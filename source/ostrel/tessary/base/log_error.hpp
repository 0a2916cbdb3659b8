#ifndef OSTREL_TESSARY_BASE_LOG_ERROR_HPP
#define OSTREL_TESSARY_BASE_LOG_ERROR_HPP

#include <string>

#include <boost/format.hpp>

namespace ostrel::tessary {

// The one log of the engine and the game: every message becomes one line of
// "log.txt" in the per-user folder and the same line on standard error, both
// flushed at once. The first message of a run creates the file afresh. A log
// file that cannot be opened loses only the file's copy of the lines.
void log_error(const std::string& message);

// Fills a Boost.Format format with the arguments, each printed by its stream
// operator, and logs the result. A format that does not match its arguments
// raises the Boost.Format error and logs nothing.
template <typename T1, typename... Rest>
void log_error(const std::string& format, const T1& first, const Rest&... rest)
{
    boost::format filled(format);
    log_error(((filled % first) % ... % rest).str());
}

}

#endif
