/*
 * Defines the shared data-file store and builds the path of a named definition.
 */
#include "ostrel/tessary/base/data_files.hpp"

namespace ostrel::tessary {

ostrel::filesystem::compound_archive data_files;

std::string named_data_file(const std::string& folder, const std::string& name)
{
    return folder + "/" + name + ".txt";
}

}
