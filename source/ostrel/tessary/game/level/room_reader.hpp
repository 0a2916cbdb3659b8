#ifndef OSTREL_TESSARY_GAME_LEVEL_ROOM_READER_HPP
#define OSTREL_TESSARY_GAME_LEVEL_ROOM_READER_HPP

#include <string>

#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// Reads the commands of a room's block into the level's fields. A faulty
// command is logged and skipped, keeping what it had set before its error;
// level references without an area name refer to rooms of `area`.
void read_room(Level& level, const std::string& area, token_scanner& room);

}

#endif
