#ifndef OSTREL_TESSARY_GAME_LEVEL_LEVEL_TABLE_HPP
#define OSTREL_TESSARY_GAME_LEVEL_LEVEL_TABLE_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/level/level.hpp"

namespace ostrel::tessary {

// The level of a key, area name + "/" + room name (the room name is all
// after the first "/"), built at the first call and kept for the run. A key
// without "/" is logged as "Level does not exist: '...'" and raises
// std::runtime_error, as does a room that the area lacks; a missing area
// file raises ostrel::file_not_found. A failed lookup stores nothing.
boost::shared_ptr<Level> get_level(const std::string& key);

// Checks the link of door n of a level already built: a target level that
// was never built, or one whose door does not lead back, is logged. Builds
// and changes nothing.
void confirm_door(const std::string& level, int n);

}

#endif
