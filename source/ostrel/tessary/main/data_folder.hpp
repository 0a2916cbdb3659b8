#ifndef OSTREL_TESSARY_MAIN_DATA_FOLDER_HPP
#define OSTREL_TESSARY_MAIN_DATA_FOLDER_HPP

#include <string>

namespace ostrel::tessary {

// The folder of the data archives, ending in "/", or empty for the working
// folder. Set once at start-up.
extern std::string path_prefix;

// The program's own path up to and including its last "/", less a trailing
// "Contents/MacOS/" (the executable's folder inside an application bundle,
// whose archives lie in the bundle's top folder). Empty when the path holds
// no "/".
std::string calculate_path_prefix(const std::string& argv0);

}

#endif
