#ifndef OSTREL_TESSARY_GAME_LEVEL_WORLD_HPP
#define OSTREL_TESSARY_GAME_LEVEL_WORLD_HPP

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/random/mersenne_twister.hpp>
#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/formatted_text.hpp"

#include "ostrel/tessary/scripting/ptr.hpp"
#include "ostrel/tessary/scripting/value.hpp"
#include "ostrel/tessary/util/replaceable.hpp"

namespace ostrel::tessary {

class Level;
class Sound;
class TileMap;
class TileSequenceId;
class entity;
class speech_bubble;

// The running game as levels, objects and scripts see it: its state and the
// calls they make into it. The game installs its own answers when it
// starts. The calls that hand objects over are declared with the objects
// (entity/world_objects.hpp).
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
// by one world and reached through game::world(). What belongs to the
// game alone (its objects, saving) is the game's (game_state.hpp).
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
    // The open speech bubbles in the order they were opened.
    std::vector<boost::shared_ptr<speech_bubble>> speech_bubbles;
};

// The one running game's world.
world_state& world();

// The calls of the running game that levels, objects and scripts make,
// behind one seam: the game's own state answers them, and a test may
// install a double that records them.
class services {
public:
    virtual ~services() = default;

    // Shows a non-empty name that differs from the last one as the overlay
    // text, then stores it.
    virtual void set_area_name(const std::string& name) = 0;
    // The named game variable, created as 0 at its first use.
    virtual int& var(const std::string& name) = 0;
    // Whether flag n of the current level is set.
    virtual bool get_level_flag(int n) = 0;
    // Sets or clears flag n of the current level.
    virtual void set_level_flag(int n, bool on) = 0;
    // The level being played; null before the first.
    virtual boost::shared_ptr<Level> get_level() = 0;
    // The live collidable objects, in z order, whose plain collision boxes
    // (no cut corners) overlap the rectangle with positive area; in pixels,
    // then in 1/8 pixel. Right and bottom are exclusive.
    virtual std::vector<ptr<entity>> get_collidable_objects_in(int left, int top, int right, int bottom) = 0;
    virtual std::vector<ptr<entity>> get_subpixel_collidable_objects_in(int left, int top, int right,
                                                                        int bottom) = 0;
    // Of those in 1/8 pixel, the walls (is_wall): what blocks a mover that
    // is no wall itself.
    virtual std::vector<ptr<entity>> get_subpixel_collidable_walls_in(int left, int top, int right, int bottom) = 0;
    // Creates the player at level pixel (x, y) facing dir (2 right, 6 left).
    virtual void add_player(int x, int y, int dir) = 0;
    virtual void add_overland_player(int x, int y, int dir, bool on_dragon) = 0;
    // Whether door n (0..15) of the current level still has open steps left.
    virtual bool is_door_open(int n) = 0;
    // Opens door n (0..15) for 32 steps.
    virtual void open_door(int n) = 0;
    // Plays the sound at level pixel (x, y), panned and faded by its distance
    // from the view.
    virtual void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume) = 0;
    virtual void draw_objects(const view& v) = 0;
    virtual void draw_speech_bubbles(const view& v) = 0;
    // Draws the whole tile of `seq` at level position (x, y), in 1/256
    // pixel, relative to the view.
    virtual void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame,
                                      int style, unsigned char alpha) = 0;
    // A section (sx, sy, sw, sh) of a sprite's frame at a level position, all
    // in 1/256 pixel, tinted below the water and repeated on wrapping levels.
    virtual void draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame,
                                              int style, int sx, int sy, int sw, int sh, unsigned char alpha) = 0;
    // A filled rectangle at a level position in 1/256 pixel, colour
    // 0xTTRRGGBB, darkened below the water and repeated on wrapping levels.
    virtual void draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour) = 0;
    // Draws a life (0), mana (1) or boss (2) bar of `length` pixels filled to
    // `filled`; a right-aligned bar ends 17 pixels before x.
    virtual void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled) = 0;
    // The game's step counter.
    virtual int get_frame() = 0;
    // A uniform integer from 0 to n - 1; 0 for n below 1.
    virtual int rand(int n) = 0;
    // Null while no game runs.
    virtual ptr<entity> get_player() = 0;
    // The live objects in drawing order, copied.
    virtual std::vector<ptr<entity>> get_objects() = 0;
    // Adds a non-null object to the objects and the collision list at its z.
    virtual void add_object(const ptr<entity>& e) = 0;
    // The snapshot for "Try again" is taken at the end of the step (not
    // while life is 0).
    virtual void save_state_snapshot() = 0;
    // Switches to the level at the entry after the step's updates; the last
    // call before that wins.
    virtual void queue_level(const std::string& name, int entry) = 0;
    // Replaces the open speech bubbles with one over the speaker, which
    // tells the notify target the chosen answer (or -1) when it closes.
    virtual void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                                    const ptr<entity>& notify_target, int notify_code,
                                    const std::vector<std::string>& choices) = 0;
};

// The game's own services, which the game installs as the built-in ones
// when it starts; a test may put a replacement over them.
replaceable<services>& installed_services();

// These go to the installed services.
void set_area_name(const std::string& name);
int& var(const std::string& name);
bool get_level_flag(int n);
void set_level_flag(int n, bool on);
boost::shared_ptr<Level> get_level();
void add_player(int x, int y, int dir);
void add_overland_player(int x, int y, int dir, bool on_dragon);
bool is_door_open(int n);
void open_door(int n);
void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume);
void draw_objects(const view& v);
void draw_speech_bubbles(const view& v);
void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                          unsigned char alpha);
void draw_subpixel_bitmap_section(const view& v, const TileSequenceId& seq, int x, int y, int frame, int style,
                                  int sx, int sy, int sw, int sh, unsigned char alpha);
void draw_subpixel_bar(const view& v, int x, int y, int w, int h, unsigned int colour);
void draw_status_bar(int x, int y, int type, bool right_aligned, int length, int filled);
int get_frame();
int rand(int n);
void save_state_snapshot();
void queue_level(const std::string& name, int entry);
void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                        const ptr<entity>& notify_target, int notify_code, const std::vector<std::string>& choices);

}

}

#endif
