#ifndef OSTREL_TESSARY_MAIN_VERSION_STRING_HPP
#define OSTREL_TESSARY_MAIN_VERSION_STRING_HPP

#include <cstddef>
#include <string>

#include "ostrel/util/filesystem/archive.hpp"

namespace ostrel::tessary {

// The text of "version.txt" from the data files less one trailing line
// feed, read at the first call that finds it still empty. Raises
// ostrel::file_not_found when no archive holds the file.
const std::string& get_version_string();

// The version fills a line of the title screen and the window caption: a
// longer text, damaged or hostile, is cut so that neither lays out more.
const std::size_t max_version_length = 100;

// The text of the store's "version.txt" (UTF-8, LF line ends) less one
// trailing line feed, cut to at most max_version_length bytes.
std::string read_version_text(ostrel::filesystem::archive& store);

}

#endif
