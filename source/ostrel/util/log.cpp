#include "ostrel/util/log.hpp"

#include <algorithm>
#include <iostream>
#include <vector>

namespace ostrel {

namespace {

std::vector<logger*>& get_loggers()
{
    static std::vector<logger*> loggers;
    return loggers;
}

}

logger::logger()
{
    get_loggers().push_back(this);
}

logger::~logger()
{
    auto& loggers = get_loggers();
    auto found = std::find(loggers.begin(), loggers.end(), this);
    if (found != loggers.end())
        loggers.erase(found);
}

void log(log_level level, const std::string& text)
{
    std::cerr << text << '\n' << std::flush;
    // By position, re-reading the size each time: a sink may register or
    // unregister others while it handles the message.
    auto& loggers = get_loggers();
    for (std::size_t i = 0; i < loggers.size(); ++i)
        loggers[i]->log(level, text);
}

}
