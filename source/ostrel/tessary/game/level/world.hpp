#ifndef OSTREL_TESSARY_GAME_LEVEL_WORLD_HPP
#define OSTREL_TESSARY_GAME_LEVEL_WORLD_HPP

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <boost/random/mersenne_twister.hpp>
#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/formatted_text.hpp"

#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

class Level;
class Sound;
class TileMap;
class TileSequenceId;

// The running game as levels, objects and scripts see it: its state and the
// plain calls that read and write it. The objects and the calls that hand
// them over are the entities' (entity/world_objects.hpp).
namespace game {

// The viewpoint handed to every draw call: the level position at the
// screen's top-left corner in 1/256 pixel, the game's step counter and the
// fraction of the current step already elapsed, 0 to 256.
struct view {
    int x;
    int y;
    int frame;
    int fraction;
};

// The running game's state that levels, objects and the game share, held
// by one world and reached through game::world(). The objects are the
// entities' (entity/world_objects.hpp); what belongs to the game alone
// (saving, zones) is the game's (game_state.hpp).
struct world_state {
    world_state();
    ~world_state();
    // A new game gives the world a fresh one.
    world_state& operator=(world_state&&);

    // Level position, in pixels, of the top-left corner of the screen, and
    // where it stood at the start of the step: frames glide from the last
    // view to the view.
    int view_x = 0;
    int view_y = 0;
    int last_view_x = 0;
    int last_view_y = 0;

    // The level being played and its primary map, which movement and water
    // checks read; both null before the first level.
    boost::shared_ptr<Level> level;
    TileMap* level_map = nullptr;
    // Area name, "/", room name: the key of the level's flags.
    std::string level_name;

    // Logic steps since the game began.
    int frame = 0;
    // Seeded once when the program starts; neither seeded again nor saved,
    // so that a loaded game does not repeat its numbers.
    boost::random::mt11213b random_number_generator;
    std::map<std::string, int> game_vars;
    // Per level name, the flag ids set in that level.
    std::map<std::string, std::set<int>> level_flags;
    // Steps left until door n closes; 0 is closed.
    std::array<int, 16> door_states = {};

    // The player's life and mana with their maximums.
    int hp = 0;
    int mhp = 0;
    int mp = 0;
    int mmp = 0;

    // The pending level switch; an empty name is none.
    std::string new_level;
    int new_entry = 0;
    bool snapshot_requested = false;

    // The area name last shown.
    std::string area_name;
    // The centre overlay text, its layout and the steps left to show it.
    std::string overlay_text;
    std::unique_ptr<formatted_text> formatted_overlay_text;
    int overlay_text_ticks = 0;

    // Boss bars drawn so far in the current frame.
    int num_bosses = 0;
};

// The one running game's world.
world_state& world();
// Gives every field of the world its first value, but for the random
// numbers, which are seeded once per program.
void reset_world();

// What the world holds, read and written as levels, objects and scripts do.
// The named game variable, created as 0 at its first use.
int& var(const std::string& name);
// Whether flag n of the current level is set.
bool get_level_flag(int n);
// Sets or clears flag n of the current level.
void set_level_flag(int n, bool on);
// The level being played; null before the first.
boost::shared_ptr<Level> get_level();
// The game's step counter.
int get_frame();
// A uniform integer from 0 to n - 1; 0 for n below 1.
int rand(int n);

// Doors are numbered 0 to 15. Whether door n of the current level still has
// open steps left.
bool is_door_open(int n);
// Opens door n for 32 steps.
void open_door(int n);
// Door n shuts now.
void close_door(int n);
void close_all_doors();

// Requests that the game carries out at the end of the step. The snapshot
// for "Try again" is taken then (not while life is 0).
void save_state_snapshot();
// Switches to the level at the entry after the step's updates; the last
// call before that wins.
void queue_level(const std::string& name, int entry);

// Shows a non-empty name that differs from the last one as the overlay
// text, then stores it.
void set_area_name(const std::string& name);
// Shows the text in the middle of the screen for `ticks` steps.
void set_overlay_text(const std::string& text, int ticks);
// The centre overlay text laid out as set_overlay_text shows it.
formatted_text lay_out_overlay_text(const std::string& text);

// Plays the sound at level pixel (x, y), panned and faded by its distance
// from the view.
void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume);

// Drawing at the view. Draws the whole tile of `seq` at level position
// (x, y), in 1/256 pixel, relative to the view.
void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                          unsigned char alpha);
// A section (sx, sy, sw, sh) of a sprite's frame at a level position, all
// in 1/256 pixel, tinted below the water and repeated on wrapping levels.
void draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                                  int sx, int sy, int sw, int sh, unsigned char alpha);
// A filled rectangle at a level position in 1/256 pixel, colour
// 0xTTRRGGBB, darkened below the water and repeated on wrapping levels.
void draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour);
// A section of a sprite's frame as draw_subpixel_bitmap_section draws it,
// at a screen position, with the copies that wrapping asks for.
void do_draw_subpixel_bitmap_section(const TileSequenceId& seq, int x, int y, int frame, int style, int sx,
                                     int sy, int sw, int sh, unsigned char alpha);
// A bar as draw_subpixel_bar draws it, at a screen position.
void do_draw_subpixel_bar(int x, int y, int w, int h, unsigned int colour);
// The level y (1/256 pixel) where water begins in the column of x between
// min_y and max_y; max_y when there is none.
int get_subpixel_water_level(int x, int min_y, int max_y);

// Draws a life (0), mana (1) or boss (2) bar of `length` pixels filled to
// `filled`, at a screen position; a right-aligned bar ends 17 pixels before
// x.
void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled);

}

}

#endif
