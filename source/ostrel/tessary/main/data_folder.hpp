#ifndef OSTREL_TESSARY_MAIN_DATA_FOLDER_HPP
#define OSTREL_TESSARY_MAIN_DATA_FOLDER_HPP

#include <string>

#include "ostrel/util/filesystem/compound_archive.hpp"

namespace ostrel::tessary {

// The folder of the data archives, ending in "/", or empty for the working
// folder. Set once at start-up.
extern std::string path_prefix;

// The program's own path up to and including its last "/", less a trailing
// "Contents/MacOS/" (the executable's folder inside an application bundle,
// whose archives lie in the bundle's top folder). Empty when the path holds
// no "/".
std::string calculate_path_prefix(const std::string& argv0);

// Adds the data archives of the folder (a prefix as above) to the store:
// "res01p", "res01", "res00p", "res00", which is also the order of lookup,
// so the patch archives override the ones they patch. An archive that does
// not open is reported by the archive reader and left out.
void open_data_archives(ostrel::filesystem::compound_archive& store, const std::string& prefix);

}

#endif
