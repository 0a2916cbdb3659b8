/*
 * Opens the file for truncating output on construction, with the string and char overloads
 * delegating down to the path one. Each message at or above the minimum level is written and
 * flushed.
 */
#include "ostrel/util/log_file.hpp"

#include "ostrel/util/filesystem/path_conversion.hpp"

namespace ostrel {

log_file::log_file(const boost::filesystem::path& path, log_level min_level)
    : file(path.string(), std::ios::out | std::ios::trunc), min_level(min_level)
{
}

log_file::log_file(const std::string& name, log_level min_level)
    : log_file(filesystem::as_path(name), min_level)
{
}

log_file::log_file(const char* name, log_level min_level)
    : log_file(std::string(name), min_level)
{
}

void log_file::log(log_level level, const std::string& text)
{
    if (level < min_level)
        return;
    file << text << '\n' << std::flush;
}

}
