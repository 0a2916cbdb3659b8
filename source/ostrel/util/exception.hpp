#ifndef OSTREL_UTIL_EXCEPTION_HPP
#define OSTREL_UTIL_EXCEPTION_HPP

#include <exception>
#include <string>

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>
#include <boost/throw_exception.hpp>

namespace ostrel {

// Context is attached to exceptions as typed values under these tags rather
// than formatted into a message; diagnostic text names each value by its tag.
struct file_name_info_tag {};
struct error_description_info_tag {};
struct stream_pos_info_tag {};
struct line_info_tag {};
struct column_info_tag {};

typedef boost::error_info<file_name_info_tag, std::string> file_name_info;
typedef boost::error_info<error_description_info_tag, std::string> error_description_info;
typedef boost::error_info<stream_pos_info_tag, int> stream_pos_info;
typedef boost::error_info<line_info_tag, int> line_info;
typedef boost::error_info<column_info_tag, int> column_info;

// Root of the library's exceptions: a boost::exception so that context can be
// attached after construction, and a std::exception for everyone else.
class exception : public boost::exception, public std::exception {
};

class error : public exception {
public:
    // The diagnostic information of the whole exception: throw location,
    // dynamic type, what() and every attached value.
    std::string to_string() const;
    // The attached context as a player reads it, on one line: the file,
    // its position (line and column, or byte) and the description, or
    // what() when there is none: "cutscenes/intro.txt: file not found".
    std::string context_line() const;
    // Writes to_string() to the log as an error. Never throws.
    void log() const;
};

class file_not_found : public error {
public:
    explicit file_not_found(const std::string& name);
    // The name is deliberately left out; it is in the attached value.
    const char* what() const noexcept override;
};

class data_error : public error {
};

class parse_error : public data_error {
public:
    parse_error() = default;
    parse_error(const std::string& file, int stream_pos, const std::string& description);
    parse_error(const std::string& file, int line, int column, const std::string& description);
};

// Attaches the name of the file that an error concerns, unless it names one
// already (the innermost name is the most precise).
void name_file(error& e, const std::string& name);

}

#endif
