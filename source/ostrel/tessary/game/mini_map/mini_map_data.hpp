#ifndef OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_DATA_HPP
#define OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_DATA_HPP

#include <map>
#include <string>

namespace ostrel::tessary {

class deserializer;
class serializer;

// The rooms entered on every mini map and the current mini map and room: a
// part of the saved game.
class mini_map_data {
public:
    // Makes (name, room) current and marks the room entered. Only rooms 0 to
    // 31 can be marked; an empty name marks nothing.
    void set_room(const std::string& name, int room);

    // Draws the entered rooms of the current mini map, half transparent, with
    // the picture's top-right corner at (624, 16) of the screen and the
    // current room highlighted. A mini map whose files are missing or
    // damaged is logged once and draws nothing.
    void draw() const;

    // Mini-map name to the mask of its entered rooms (bit r for room r).
    std::map<std::string, unsigned int> entered_rooms;
    // "" for none: nothing is drawn.
    std::string current_map;
    int current_room = 0;
};

serializer& operator<<(serializer& s, const mini_map_data& data);
// Replaces the whole state. A current mini map of which the data holds no
// file is a damaged stream (deserializer::error).
deserializer& operator>>(deserializer& d, mini_map_data& data);

}

#endif
