#include "ostrel/util/exception.hpp"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>

#include "ostrel/util/log.hpp"

namespace ostrel {

std::string error::to_string() const
{
    return boost::diagnostic_information(*this);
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
