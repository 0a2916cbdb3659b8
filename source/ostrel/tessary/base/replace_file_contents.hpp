#ifndef OSTREL_TESSARY_BASE_REPLACE_FILE_CONTENTS_HPP
#define OSTREL_TESSARY_BASE_REPLACE_FILE_CONTENTS_HPP

#include <string>

namespace ostrel::tessary {

// Makes the file at the path hold exactly the contents, or leaves it as it
// was: the text is written to a temporary file in the same folder, synced to
// the disk, and renamed over the old file, whose permissions it takes; then
// the folder is synced, so that the rename outlasts a power loss too. A file that
// exists but may not be written is left alone, as are the links that lead to
// it. Gives false, and removes the temporary file, when anything fails.
bool replace_file_contents(const std::string& path, const std::string& contents);

}

#endif
