#ifndef OSTREL_TESSARY_MAIN_VERSION_STRING_HPP
#define OSTREL_TESSARY_MAIN_VERSION_STRING_HPP

#include <string>

#include "ostrel/util/filesystem/archive.hpp"

namespace ostrel::tessary {

// The text of "version.txt" from the data files less one trailing line
// feed, read at the first call that finds it still empty. Raises
// ostrel::file_not_found when no archive holds the file.
const std::string& get_version_string();

// The text of the store's "version.txt" (UTF-8, LF line ends) less one
// trailing line feed.
std::string read_version_text(ostrel::filesystem::archive& store);

}

#endif
