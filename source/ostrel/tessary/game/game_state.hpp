#ifndef OSTREL_TESSARY_GAME_GAME_STATE_HPP
#define OSTREL_TESSARY_GAME_GAME_STATE_HPP

// The state of the one running game, shared by the game's own source files
// (state, level switching, camera, drawing, the step, saving) and by their
// tests; the rest of the engine goes through game.hpp and world.hpp.

#include <set>
#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/util/geometry/box.hpp"
#include "ostrel/util/geometry/vector.hpp"

namespace ostrel::tessary {

class Level;
class game_script;
struct new_game_settings;

namespace game::detail {

using tile_box = ostrel::box<int, 2>;
using tile_position = ostrel::vector<int, 2>;

// What the running game holds beyond its world (game::world()) and its
// objects (game::objects()): its saving and the zones around the view.
struct game_session {
    bool game_over = false;
    bool auto_save_allowed = true;
    std::string state_snapshot;
    std::string game_name;
    // The rooms seen on every mini map, and the current one.
    mini_map_data mini_maps;

    // Steps left to show "Press F1 for help".
    int help_overlay_ticks = 0;

    // Tiles of 32 pixels, max corner exclusive: the inner zone, where map
    // tiles are activated, and the outer one, where objects take part in the
    // step.
    tile_box active_zone;
    tile_box outer_active_zone;
    // The tiles activated and not forgotten since, ordered x first.
    std::set<tile_position, ostrel::lexicographic_vector_order> active_tiles;
};

// The one running game's session.
game_session& session();

// Whether the player is alive in the object list. A cutscene takes her out
// of it; a game without her there is neither saved nor snapshot, since it
// would load with nobody to play.
bool heroine_listed();
// Whether the entity is of the heroine's class.
bool is_player(const entity& e);

// Counts the door timers down; a door that closes plays its closing sound
// through the level.
void update_door_states();

// Moves the view after the player, keeps it inside the level and moves the
// active zones; needs a player and a level.
void fix_view();
// Keeps the view inside the level, as the camera does.
void clamp_view();
// The tiles of the screen enlarged by the margins (pixels), cut to the level.
tile_box calc_active_zone(int margin_x, int margin_y);
void set_active_zone();
void clear_active_zone();
// Always active, or its collision box overlaps the outer zone.
bool is_active(const ptr<entity>& e);
// Plays the song of the first live object that names one, else the level's.
void fix_music();

// Takes the "Try again" snapshot of the running game, checked so that
// going back to it cannot fail later, then auto-saves.
void do_save_state_snapshot();
// Makes the saved game of that name the running game. A file that cannot be
// read or is no saved game is logged and refused, changing nothing; a
// damaged stream is logged and ends the game. True when the game was
// loaded.
bool load_game(const std::string& name);

// The running game is cleared in parts, each for its reason:
// - clear_objects() empties the object lists and keeps the player: a
//   cutscene's stage, and a load before its objects come in;
// - entering a level (enter_level) deactivates the objects, so that the room
//   keeps what they were, forgets the active zones and closes the doors;
// - end() clears the objects, the player, the snapshot and what shows on the
//   screen, and keeps the level, its name, the variables and the flags: the
//   step that ended the game may still enter a level that it queued;
// - forget_running_game() is end() and then every field of the world and
//   of the play state taking its default. Kept are the random numbers
//   (seeded once when the program starts: a new game goes on with them),
//   auto-saving (the switch of the game chooser and of cutscenes) and the
//   game's name (chosen before the game begins);
// - reset_running_game() is a new game's: forget_running_game() and a new
//   inventory.
void forget_running_game();
void reset_running_game();

// Resets the running game for a new game of these settings, lets the
// script's "new_game" handler prepare it and enters the level the handler
// queued, whose snapshot gives the game's first saved file. Without a
// queued level the game is over at once.
void begin_new_game(const new_game_settings& settings, const game_script& script);

}

}

#endif
