#ifndef OSTREL_UTIL_LOG_FILE_HPP
#define OSTREL_UTIL_LOG_FILE_HPP

#include <fstream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "ostrel/util/log.hpp"

namespace ostrel {

// A sink that keeps the messages at or above a minimum level in a text file,
// one line each, flushed as they come. The file is emptied when the sink is
// made; a file that cannot be opened silently drops what it is given.
class log_file : public logger {
public:
    log_file(const boost::filesystem::path& path, log_level min_level);
    log_file(const std::string& name, log_level min_level);
    log_file(const char* name, log_level min_level);

    void log(log_level level, const std::string& text) override;

private:
    std::ofstream file;
    log_level min_level;
};

}

#endif
