#ifndef LANTRIX_TESTS_SUPPORT_RECORDING_LOGGER_HPP
#define LANTRIX_TESTS_SUPPORT_RECORDING_LOGGER_HPP

#include <string>
#include <vector>

#include "ostrel/util/log.hpp"

namespace lantrix_test {

// A log sink that keeps each message as "level:text" while it exists.
struct recording_logger : ostrel::logger {
    void log(ostrel::log_level level, const std::string& text) override
    {
        lines.push_back(std::to_string(level) + ":" + text);
    }
    std::vector<std::string> lines;
};

}

#endif
