#ifndef OSTREL_TESSARY_GAME_SAVEGAME_FILE_HPP
#define OSTREL_TESSARY_GAME_SAVEGAME_FILE_HPP

#include <string>

namespace ostrel::tessary {

// Stores a saved-game stream as the file at path: the stream's length as
// four bytes, least significant first, then the stream. The new file is
// written beside the old one and synced to the disk before the old one
// becomes path + ".bak" and the new one takes its place, so that neither a
// failure nor a crash can leave a broken file under the name. Failures are
// logged and the old file stays whole.
void write_savegame_file(const std::string& path, const std::string& stream);

// The stream of the saved-game file at path. Throws std::runtime_error
// "Unable to open savegame file for reading", or "Error reading savegame
// file" when the file holds fewer bytes than its length promises. Bytes
// after the stream are never read.
std::string read_savegame_file(const std::string& path);

}

#endif
