#ifndef OSTREL_TESSARY_GAME_GAME_HPP
#define OSTREL_TESSARY_GAME_GAME_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/scripting/ptr.hpp"

namespace ostrel::tessary {

class Level;
class Sound;
class entity;
class TileMap;
class TileSequenceId;
class speech_bubble;

// The running game: program-wide state and the calls through which levels,
// objects and scripts reach it.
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

// Level position, in pixels, of the top-left corner of the screen.
extern int view_x;
extern int view_y;

// The primary map of the current level, which movement and water checks
// read; null before the first level.
extern TileMap* level_map;

// The open speech balloons, in the order they were opened.
extern std::vector<boost::shared_ptr<speech_bubble>> speech_bubbles;

// The player's life and mana with their maximums.
extern int hp;
extern int mhp;
extern int mp;
extern int mmp;

// These go to the installed game services (game_services.hpp).
void set_area_name(const std::string& name);
int& var(const std::string& name);
bool get_level_flag(int n);
void set_level_flag(int n, bool on);
boost::shared_ptr<Level> get_level();
std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom);
std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right, int bottom);
void add_player(int x, int y, int dir);
void add_overland_player(int x, int y, int dir, bool on_dragon);
bool is_door_open(int n);
void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume);
void draw_objects(const view& v);
void draw_speech_bubbles(const view& v);
void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                          unsigned char alpha);

}

}

#endif
