/*
 * Builds readable text for the library's errors out of the typed values attached to them, and
 * builds the two kinds of error that take arguments by attaching a file, a position and a
 * description. context_line puts the file first, then any line, column and byte, then the
 * description or what(). to_string instead gives Boost's full diagnostic dump, which log writes
 * out. name_file adds a file name only where none is attached yet, so the name set nearest the
 * failure survives as the error is rethrown outward.
 */
#include "ostrel/util/exception.hpp"

#include <algorithm>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>

#include "ostrel/util/log.hpp"

namespace ostrel {

std::string error::to_string() const
{
    return boost::diagnostic_information(*this);
}

std::string error::context_line() const
{
    std::string place;
    if (const std::string* file = boost::get_error_info<file_name_info>(*this))
        place = *file;
    const auto add_position = [&place](const char* what, const int* n) {
        if (n)
            place += (place.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(*n);
    };
    add_position("line", boost::get_error_info<line_info>(*this));
    add_position("column", boost::get_error_info<column_info>(*this));
    add_position("byte", boost::get_error_info<stream_pos_info>(*this));
    const std::string* description = boost::get_error_info<error_description_info>(*this);
    std::string line = place.empty() ? "" : place + ": ";
    // A description takes the place of what(): a file_not_found for "x.txt" has none, so it reads
    // "x.txt: file not found".
    line += description ? *description : what();
    // One line of the log, whatever the texts hold.
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

void error::log() const
{
    try {
        ostrel::log(error_level, to_string());
    } catch (...) {
        // Logging an error must never raise another.
    }
}

file_not_found::file_not_found(const std::string& name)
{
    *this << file_name_info(name);
}

const char* file_not_found::what() const noexcept
{
    return "file not found";
}

parse_error::parse_error(const std::string& file, int stream_pos, const std::string& description)
{
    *this << file_name_info(file) << stream_pos_info(stream_pos)
          << error_description_info(description);
}

parse_error::parse_error(const std::string& file, int line, int column, const std::string& description)
{
    *this << file_name_info(file) << line_info(line) << column_info(column)
          << error_description_info(description);
}

void name_file(error& e, const std::string& name)
{
    if (!boost::get_error_info<file_name_info>(e))
        e << file_name_info(name);
}

}
