#ifndef OSTREL_TESSARY_GAME_ENTITY_DOOR_HPP
#define OSTREL_TESSARY_GAME_ENTITY_DOOR_HPP

#include <string>

#include "ostrel/tessary/scripting/ptr.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace ostrel::tessary {

class entity;

// A door standing at pixel (x, y), 32 by 64 pixels, bound to the level flag
// `flag_id` (none when negative): tile `tile` of the tile set "door",
// animated with the game's frame, drawn unless it is hidden for the steps of
// its timer and not always shown. It carries two texts and a number that it
// only saves. Returned without being added to the game.
ptr<entity> create_door(int x, int y, int flag_id, int tile, bool always_shown, const std::string& first_text,
                        int number, const std::string& second_text);

// How saved games build a door.
serializable_type door_type();

}

#endif
