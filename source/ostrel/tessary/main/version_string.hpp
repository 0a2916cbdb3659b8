#ifndef OSTREL_TESSARY_MAIN_VERSION_STRING_HPP
#define OSTREL_TESSARY_MAIN_VERSION_STRING_HPP

#include <string>

namespace ostrel::tessary {

// The text of "version.txt" from the data archives less one trailing line
// feed, read at the first call that finds it still empty. Raises
// ostrel::file_not_found when no archive holds the file.
const std::string& get_version_string();

}

#endif
