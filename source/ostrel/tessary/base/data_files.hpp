#ifndef OSTREL_TESSARY_BASE_DATA_FILES_HPP
#define OSTREL_TESSARY_BASE_DATA_FILES_HPP

#include <string>

#include "ostrel/util/filesystem/compound_archive.hpp"

namespace ostrel::tessary {

// The one store from which every data file is read by its path inside the
// archives; start-up adds the data archives to it.
extern ostrel::filesystem::compound_archive data_files;

// The path of a named definition's own file in a folder of the data files:
// folder + "/" + name + ".txt".
std::string named_data_file(const std::string& folder, const std::string& name);

}

#endif
