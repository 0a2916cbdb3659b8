#ifndef OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_HPP
#define OSTREL_TESSARY_GAME_MINI_MAP_MINI_MAP_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/display/bitmap.hpp"

namespace ostrel::tessary {

// The pictures of one mini map: per room, as drawn for an entered room and
// for the current room, with the room's place in the whole picture.
struct mini_map {
    struct room {
        // Both empty for a room whose rectangle has no pixel in the picture.
        bitmap normal_bitmap;
        bitmap current_bitmap;
        int room_x = 0;
        int room_y = 0;
    };

    // A room's number is its position.
    std::vector<room> room_list;
    int picture_width = 0;
};

// The mini map of that name from "minimaps/" + name + ".bmp" (the picture)
// and ".txt" (the rooms: x1 y1 x2 y2 per room, inclusive), read at the first
// call and kept for the run. When a file is missing or cannot be read or
// decoded, that is logged and the mini map has no rooms.
const mini_map& get_mini_map(const std::string& name);

// Whether the data holds a file of the mini map of that name.
bool has_mini_map(const std::string& name);

// The mini map from the bytes of its picture and the text of its rooms,
// named `name` in the log. A picture that does not decode raises
// ostrel::data_error.
mini_map read_mini_map(const std::string& name, const std::string& picture_bytes, const std::string& rooms_text);

}

#endif
