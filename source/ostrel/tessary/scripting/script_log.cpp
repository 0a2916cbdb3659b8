/*
 * Sends script messages to one installed function pointer, which is standard error by default;
 * installing null restores that default. Each message is flushed as it is written.
 */
#include "ostrel/tessary/scripting/script_log.hpp"

#include <iostream>

namespace ostrel::tessary {

namespace {

void to_standard_error(const std::string& message)
{
    std::cerr << message << '\n' << std::flush;
}

script_log_sink installed_sink = to_standard_error;

}

void install_script_log(script_log_sink sink)
{
    installed_sink = sink ? sink : to_standard_error;
}

void log_script_error(const std::string& message)
{
    installed_sink(message);
}

}
