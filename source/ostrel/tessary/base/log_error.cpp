#include "ostrel/tessary/base/log_error.hpp"

#include <fstream>
#include <iostream>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/scripting/script_log.hpp"

namespace ostrel::tessary {

void log_error(const std::string& message)
{
    // Opened at the first message, so the per-user folder chosen at start-up
    // decides where the file lives; truncating keeps one run per file.
    static std::ofstream file(get_user_file("log.txt"), std::ios::out | std::ios::trunc);
    file << message << '\n' << std::flush;
    std::cerr << message << '\n' << std::flush;
}

namespace {

// The script library logs here from the program's start on.
const bool script_log_installed = (install_script_log(log_error), true);

}

}
