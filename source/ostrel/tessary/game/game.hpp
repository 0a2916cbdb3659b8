#ifndef OSTREL_TESSARY_GAME_GAME_HPP
#define OSTREL_TESSARY_GAME_GAME_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class Level;
class entity;
class mini_map_data;

// The running game: program-wide state and the calls through which the
// game's own screens reach it, on top of those of levels, objects and
// scripts (world.hpp). There is one game at a time.
namespace game {

// A player exists and the game has not ended.
bool is_running();
// The view and the last view both become (x, y): no glide.
void set_view(int x, int y);
// Moves the view; the frames of this step glide to it.
void move_view(int dx, int dy);

// Goes back to the snapshot; throws deserializer::error when there is none.
void load_state_snapshot();
// Writes the running game to the file named after it. Refused with a log
// line while auto-saving is off, when no game runs or after its end, and
// while the heroine is not in the object list; at life 0 the game first
// goes back to its snapshot, which is what is saved.
void auto_save();
// Deletes the saved game of that name; its ".bak" copy stays.
void erase_saved_game(const std::string& name);
// The menu that deletes one saved game after a confirmation; shows nothing
// when there is none.
void erase_saved_games();
// Whether the per-user folder holds a saved game.
bool has_saved_games();
void disable_auto_save();
void enable_auto_save();
// Enters the level at the entry at once: retires the old level's objects,
// places the player where the old one was on the screen and activates the
// tiles around the view.
void enter_level(std::string name, int entry);

// Places the heroine at level pixel (x, y) facing dir (2 right, 6 left): she
// becomes the player and joins the objects, then her class's `entered` runs.
// Logged and skipped without a player class.
void add_player(int x, int y, int dir);
// Entering an overland level places nobody: the overland walker is not part
// of the game.
void add_overland_player(int x, int y, int dir, bool on_dragon);

// Makes the level current and its primary map the level map; no level
// leaves no level map.
void set_level(boost::shared_ptr<Level> l);

// Empties the flags of the named level; "" is the current level.
void clear_level_flags(std::string name);

// Deactivates every object of the list, in list order, as leaving the
// level does: the flags they clear are the current level's, so that the
// room brings back what it held when it is entered again.
void deactivate_objects();
// Ends the game: no snapshot, no objects, no player, and nothing of it left
// on the screen (speech bubbles, overlay text, area name).
void end();

// How the heroine's class makes her when a level places her: `make` builds
// her at a pixel position facing 2 (right) or 6 (left), `entered` runs once
// she is in the object list, `is_player` tells her class from others (a
// saved game's player must be of it). The heroine's class is installed
// from the start; tests install stand-ins. Without one no player is placed
// or loaded.
struct player_class {
    ptr<entity> (*make)(int x, int y, int dir);
    void (*entered)(const ptr<entity>& player);
    bool (*is_player)(const entity& e);
};
void set_player_class(const player_class& c);
// The heroine's class.
player_class default_player_class();

// The game chooser: "New Game" or one of the games saved in the per-user
// folder. Switches auto-saving on; afterwards a game runs when one was
// started or loaded, and the caller runs it.
void start();
// Loads the game saved in the per-user folder under that file name (without
// folder). Throws std::runtime_error for a name that no saved game has; a
// file that cannot be read or is damaged is logged and no game runs.
void start(const std::string& file_name);

// Runs the game screen until the game ends. Quitting the program during
// play saves the game first.
void run();
// One logic step of the game, its stages in their fixed order.
void update();
// The view of a frame at step fraction n (0 to 256), between the last view
// and the view, in 1/256 pixel.
view get_view(int n);

// Draws one frame of the game: the level with its objects, the mini map,
// the status display and the overlay texts.
void draw(const view& v);
// The level's layers behind the objects, every live object, its layers in
// front of them, then the speech bubbles over all of it.
void draw_level(const Level& level, const view& v);
// Every live object at its interpolated position, in list order.
void draw_objects(const view& v);

}

}

#endif
