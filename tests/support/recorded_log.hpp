#ifndef LANTRIX_TESTS_SUPPORT_RECORDED_LOG_HPP
#define LANTRIX_TESTS_SUPPORT_RECORDED_LOG_HPP

#include <string>
#include <vector>

#include "ostrel/util/log.hpp"

namespace lantrix_test {

// A sink of the library's log that keeps every message while it exists.
class recorded_log : public ostrel::logger {
public:
    void log(ostrel::log_level level, const std::string& text) override
    {
        lines.push_back(text);
        levels.push_back(level);
    }
    std::vector<std::string> lines;
    std::vector<ostrel::log_level> levels;
};

}

#endif
