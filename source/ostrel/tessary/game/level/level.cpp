#include "ostrel/tessary/game/level/level.hpp"

#include <algorithm>
#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/tessary/game/level/map_code.hpp"
#include "ostrel/tessary/game/level/room_reader.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"

namespace ostrel::tessary {

Level::Level(const std::string& area, const Script* scripts, token_scanner room)
    : overland(false), wrap_h(false), wrap_v(false)
{
    if (scripts)
        std::copy(scripts, scripts + map_code_scripts.size(), map_code_scripts.begin());
    display_name = get_game_area(area)->display_name;
    read_room(*this, area, room);
    // Everything that runs or draws a level reads its primary map.
    if (!primary_map) {
        log_error("Room without primary layer in area '%s'", area);
        throw std::runtime_error("Room without primary layer in area: '" + area + "'");
    }
    // The last cell of a door code, row by row, places the door.
    for (int y = 0; y < primary_map->height; ++y)
        for (int x = 0; x < primary_map->width; ++x) {
            if (const std::optional<int> door = decode_map_code(primary_map->get_code(x, y)).door) {
                doors[*door].x = x;
                doors[*door].y = y;
            }
        }
}

}
