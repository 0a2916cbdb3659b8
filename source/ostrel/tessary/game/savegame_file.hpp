#ifndef OSTREL_TESSARY_GAME_SAVEGAME_FILE_HPP
#define OSTREL_TESSARY_GAME_SAVEGAME_FILE_HPP

#include <cstdint>
#include <string>

namespace ostrel::tessary {

// The longest saved-game stream written or read. A saved game of the world
// holds about a kilobyte; what scripts add to it (game variables, level
// flags, objects) stays far below this.
constexpr std::uint32_t max_savegame_stream_bytes = 64u << 20;

// Stores a saved-game stream as the file at path: the stream's length as
// four bytes, least significant first, then the stream. The new file is
// written beside the old one and synced to the disk; then the old one is
// linked as path + ".bak" and the new one renamed over it, so that neither a
// failure nor a crash at any point leaves the name without a whole saved
// game. Failures are logged and the old file stays whole; a stream longer
// than max_savegame_stream_bytes is not written.
void write_savegame_file(const std::string& path, const std::string& stream);

// The stream of the saved-game file at path. Throws std::runtime_error
// "Unable to open savegame file for reading", or "Error reading savegame
// file" when the file holds fewer bytes than its length promises or the
// length passes max_savegame_stream_bytes. Bytes after the stream are never
// read.
std::string read_savegame_file(const std::string& path);

}

#endif
