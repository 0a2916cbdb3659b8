#ifndef OSTREL_TESSARY_GAME_LEVEL_LEVEL_HPP
#define OSTREL_TESSARY_GAME_LEVEL_LEVEL_HPP

#include <array>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/script.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

class TileMap;

// One room of an area: its maps, exits, doors, music and scripts. Built once
// from the room's block of the area file and kept for the run; what changes
// while the room is played belongs to the game.
class Level {
public:
    // A reference to an entry point of a level.
    struct Exit {
        // Area name, "/" and room name; empty for no target.
        std::string level;
        int entry = 0;
    };

    // Door and entry slot n: the tile of map code 0x10 + n, where a heroine
    // entering through entry n is placed, and the door on that tile.
    struct Door {
        // The item needed to open the door; empty for none.
        std::string key;
        // Facing of the heroine placed here: 2 right, 6 left.
        int dir = 2;
        Exit target;
        // Tile number in the "doors" tile set; below 0 for a door that is
        // neither drawn nor heard.
        int pic = -1;
        // The picture stays while the door is open, and it sounds as a portal.
        bool no_open = false;
        // The tile on the primary map; a slot on no tile lies outside it.
        int x = -1;
        int y = -2;
    };

    // An extra map drawn behind or in front of the primary one.
    struct SecondaryLayer {
        enum layer_type { normal = 0, scroll = 1, static_scroll = 2, storm = 3 };
        TileMap* map = nullptr;
        int type = normal;
        // Pixels per logic step for the drifting types.
        int speed_x = 0;
        int speed_y = 0;
    };

    enum door_sound { open = 0, close = 1, locked = 2 };

    // Builds the level of a room: `area` as get_game_area knows it, the
    // area's 256 map-code scripts or null, a scanner over the room's block.
    // A room without a primary layer is logged and refused with
    // std::runtime_error.
    Level(const std::string& area, const Script* scripts, token_scanner room);

    // Where a heroine entering the level is placed: a level pixel and a
    // facing (2 right, 6 left; any of 0..7 overland), and on overland levels
    // the overland walker's form, on the dragon or not.
    struct spawn_point {
        int x = 0;
        int y = 0;
        int dir = 0;
        bool overland = false;
        bool on_dragon = false;
    };

    // Enters the level at an entry: the area name, the entry script, the
    // chapter reached. Gives where the heroine is placed, in map order: one
    // place per spawn cell of the entry (a second one is logged), none when
    // the entry has no cell; the caller places her.
    std::vector<spawn_point> activate(int entry);
    // Leaving the level needs nothing of it.
    void deactivate() {}
    // Runs the map-code script of cell (x, y) of the primary map as it enters
    // the active zone.
    void activate_tile(int x, int y);
    // Runs the step script for the cell the overland walker stands on.
    void run_step_script(int x, int y);
    void play_door_sound(int n, door_sound kind);

    // A frame draws the level in two halves around the objects: behind
    // them the back layers, the primary map (whole on overland levels) and
    // the shut doors; in front of them the primary map's front part and the
    // front layers.
    void draw_behind_objects(const game::view& v) const;
    void draw_in_front_of_objects(const game::view& v) const;
    void draw_layer(const SecondaryLayer& layer, const game::view& v) const;

    // The map the heroine moves in; owned by the tile-map cache.
    TileMap* primary_map = nullptr;
    std::string music;
    // Runs with the entry number as its argument.
    Script entry_script;
    // Runs with the map code of the overland walker's cell as its argument.
    Script step_script;
    std::array<Script, 256> map_code_scripts;
    std::vector<SecondaryLayer> background;
    std::vector<SecondaryLayer> foreground;
    Exit exit_left;
    Exit exit_right;
    Exit exit_up;
    Exit exit_down;
    std::array<Door, 16> doors;
    bool overland : 1;
    bool wrap_h : 1;
    bool wrap_v : 1;
    std::string display_name;
};

}

#endif
