/*
 * Enters a level and runs its scripts. activate runs the entry script, records the highest chapter
 * reached, finds where the heroine is placed and makes the primary map the world's current map.
 * activate_tile and run_step_script run the area's scripts for cells of the primary map.
 * play_door_sound plays a door's sound at its tile. All of them read primary_map, which the
 * constructor refuses to leave null.
 */
#include "ostrel/tessary/game/level/level.hpp"

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/generic_scripting.hpp"
#include "ostrel/tessary/game/level/map_code.hpp"
#include "ostrel/tessary/game/level/tile_size.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/main/max_chapter.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/direction.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// Scripts of levels run without an own object; their result is dropped.
void run(const Script& script, value arg, const std::vector<value>& args)
{
    GenericExecutionContext context(ptr<object>(), std::move(arg));
    script(context, args);
}

// A player stands 16 pixels into her cell whatever the tile size. Cells come
// from game variables too, so the product is taken in 64 bits and wraps like
// the rest of the game's 32-bit positions instead of overflowing.
int spawn_pixel(long long cell, int tile)
{
    return static_cast<int>(static_cast<unsigned long long>(cell * tile + 16));
}

}

std::vector<Level::spawn_point> Level::activate(int entry)
{
    game::set_area_name(display_name);
    // The entry script runs before the spawn search and may change the chapter variable;
    // max_chapter is only ever raised.
    if (!entry_script.empty()) {
        run(entry_script, value(entry), {});
        const int chapter = game::var("chapter");
        if (get_max_chapter() < chapter)
            get_config_section("general").set("max_chapter", std::to_string(chapter));
    }
    const tile_size tile(*primary_map);
    std::vector<spawn_point> spawns;
    // Overland entries 0 and 1 return to the walker's stored cell; the unsigned cast keeps
    // negative entries out of this branch.
    if (overland && static_cast<unsigned int>(entry) <= 1) {
        long long x = game::var("overland_player_x");
        long long y = game::var("overland_player_y");
        int dir = game::var("overland_player_dir");
        // A stored direction 2, for example, becomes (2 ^ 4) & 7 = 6.
        if (entry == 1) {
            // Turned back, one cell on; a stored direction outside 0..7
            // is taken by its low three bits.
            dir = (dir ^ 4) & 7;
            x += dir_to_dx(dir);
            y += dir_to_dy(dir);
        }
        spawns.push_back({spawn_pixel(x, tile.width), spawn_pixel(y, tile.height), dir, true, false});
    } else {
        for (int y = 0; y < primary_map->height; ++y)
            for (int x = 0; x < primary_map->width; ++x) {
                const map_code code = decode_map_code(primary_map->get_code(x, y));
                // Overland cells match the entry's low byte. Elsewhere only the door cell of slot
                // entry matches, so entries outside 0..15 find nothing and doors[entry] stays in
                // range.
                if (overland ? code.value != (entry & 0xFF) : code.door != entry)
                    continue;
                if (!spawns.empty())
                    log_error("During level activation: multiple player spawns");
                if (overland) {
                    // Bits 8 and 9 give a direction of 0, 2, 4 or 6, and bit 0x400 places the
                    // walker one cell on in it. Entry 0x513 matches code 0x13 with direction
                    // (0x513 >> 7) & 6 = 2, one cell beyond.
                    const int dir = (entry >> 7) & 6;
                    const bool beyond = entry & 0x400;
                    spawns.push_back({spawn_pixel(x + (beyond ? dir_to_dx(dir) : 0), tile.width),
                                      spawn_pixel(y + (beyond ? dir_to_dy(dir) : 0), tile.height), dir, true,
                                      (entry & 0x800) != 0});
                } else {
                    spawns.push_back({spawn_pixel(x, tile.width), spawn_pixel(y, tile.height), doors[entry].dir});
                }
            }
        if (spawns.empty())
            log_error("Level activation error: no player spawn");
    }
    // get_subpixel_water_level reads the world's level_map, so water is judged on this map from
    // here on.
    game::world().level_map = primary_map;
    return spawns;
}

void Level::activate_tile(int x, int y)
{
    const map_code code = decode_map_code(primary_map->get_code(x, y));
    if (!code.activates)
        return;
    // Cells are numbered x + 4096 * y in wrapping unsigned arithmetic, eight flags apart; cell (3,
    // 2) gives (3 + 8192) * 8 = 65560. A set flag stops the cell from acting.
    const int flag_id = static_cast<int>((static_cast<unsigned int>(x) + static_cast<unsigned int>(y) * 4096u) * 8u);
    if (game::get_level_flag(flag_id))
        return;
    int script_code = code.value;
    // Code 0xC5 does nothing below difficulty 2, and at difficulty 2 it runs script 0x85.
    if (code.hardest_only && !overland) {
        if (game::var("difficulty") != 2)
            return;
        script_code = code.hardest_script;
    }
    const Script& script = map_code_scripts[script_code];
    if (script.empty()) {
        // A door's cell needs no script.
        if (!code.door)
            log_error("Unsupported map code: 0x%02x", script_code);
        return;
    }
    const tile_size tile(*primary_map);
    // The argument is 0; x, y and flag_id get the cell's centre pixel and its flag.
    run(script, value(0),
        {value(x * tile.width + tile.width / 2), value(y * tile.height + tile.height / 2), value(flag_id)});
}

void Level::run_step_script(int x, int y)
{
    if (!step_script.empty())
        run(step_script, value(primary_map->get_code(x, y)), {});
}

void Level::play_door_sound(int n, door_sound kind)
{
    OSTREL_ASSERT(n >= 0 && n < 16);
    const Door& door = doors[n];
    // A door without a picture is silent, and a no_open door makes no closing sound.
    if (door.pic < 0)
        return;
    const char* name = nullptr;
    switch (kind) {
    case open:
        name = door.no_open ? "portal_go" : "open";
        break;
    case close:
        name = door.no_open ? nullptr : "close";
        break;
    case locked:
        name = door.no_open ? "portal_locked" : "locked";
        break;
    }
    // Doors sound at 32 pixels per tile whatever the tile set.
    if (name)
        game::play_sound_at(get_sound(name), door.x * 32 + 16, door.y * 32 + 16, 255);
}

}
