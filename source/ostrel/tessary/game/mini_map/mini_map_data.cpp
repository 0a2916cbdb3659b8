/*
 * Records the entered rooms of each mini map as a bitmask per map name. draw uses that record to
 * show the current map's entered rooms from get_mini_map's cached pictures. The record is also
 * streamed with the saved game, and the reader checks the loaded current map against the data
 * files.
 */
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"

#include <algorithm>

#include "ostrel/tessary/game/mini_map/mini_map.hpp"
#include "ostrel/tessary/scripting/container_serialization.hpp"

namespace ostrel::tessary {

namespace {

// A mask holds rooms 0 to 31 only.
const int mask_rooms = 32;

}

void mini_map_data::set_room(const std::string& name, int room)
{
    current_map = name;
    current_room = room;
    if (room < 0 || name.empty())
        return;
    unsigned int& mask = entered_rooms[name];
    // Rooms 32 and up can be current but are never marked, because the shift would pass the mask's
    // width.
    if (room < mask_rooms)
        mask |= 1u << room;
}

void mini_map_data::draw() const
{
    if (current_map.empty())
        return;
    const auto entry = entered_rooms.find(current_map);
    const unsigned int mask = entry == entered_rooms.end() ? 0 : entry->second;
    const mini_map& m = get_mini_map(current_map);
    // Stops at room 31 or at the end of room_list, so the mask never indexes past the loaded
    // rooms.
    const int rooms = std::min(static_cast<int>(m.room_list.size()), mask_rooms);
    for (int i = 0; i < rooms; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const mini_map::room& r = m.room_list[i];
        const bitmap& picture = i == current_room ? r.current_bitmap : r.normal_bitmap;
        if (!picture.image)
            continue;
        // This places the picture's right edge at screen x 624; a map 200 pixels wide starts at
        // 424 plus the room's own offset.
        picture.draw(624 - m.picture_width + r.room_x, r.room_y + 16, 0, 128, 0xFFFFFF, 0, 0);
    }
}

serializer& operator<<(serializer& s, const mini_map_data& data)
{
    return s << data.entered_rooms << data.current_map << data.current_room;
}

deserializer& operator>>(deserializer& d, mini_map_data& data)
{
    d >> data.entered_rooms >> data.current_map >> data.current_room;
    // The game's scripts name the world's own mini maps: a current one that
    // the data lacks is damage.
    if (!data.current_map.empty() && !has_mini_map(data.current_map))
        throw deserializer::error("saved mini map does not exist");
    return d;
}

}
