#ifndef OSTREL_TESSARY_BASE_READ_FILE_CONTENTS_HPP
#define OSTREL_TESSARY_BASE_READ_FILE_CONTENTS_HPP

#include <string>

namespace ostrel::tessary {

enum class file_reading { done, missing, unreadable };

// Reads the whole regular file at the path into `contents`. Nothing at the
// path gives `missing`; something that is there but cannot be opened or read
// as a file (a folder, a device, a loop of links, a file without read
// permission) gives `unreadable`, and the contents are then undefined.
file_reading read_file_contents(const std::string& path, std::string& contents);

}

#endif
