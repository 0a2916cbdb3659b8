#ifndef LANTRIX_TESTS_SUPPORT_CONFIG_FILE_SECTION_HPP
#define LANTRIX_TESTS_SUPPORT_CONFIG_FILE_SECTION_HPP

#include <string>

#include "ostrel/tessary/base/user_dir.hpp"
#include "support/temp_folder.hpp"

namespace lantrix_test {

// The lines of one section of the configuration file as written now, from
// its "[name]" line to the blank line after it; "" when it is not there.
inline std::string config_file_section(const std::string& name)
{
    std::string file = read_file(ostrel::tessary::get_user_file("config"));
    std::string::size_type start = file.find("[" + name + "]\n");
    if (start == std::string::npos)
        return "";
    return file.substr(start, file.find("\n\n", start) - start + 1);
}

}

#endif
