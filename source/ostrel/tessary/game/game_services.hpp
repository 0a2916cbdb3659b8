#ifndef OSTREL_TESSARY_GAME_GAME_SERVICES_HPP
#define OSTREL_TESSARY_GAME_GAME_SERVICES_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/util/replaceable.hpp"

namespace ostrel::tessary::game {

// The calls of the running game that levels and scripts make, behind one
// seam: the game's own state answers them, and a test may install a double
// that records them.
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
    // Creates the player at level pixel (x, y) facing dir (2 right, 6 left).
    virtual void add_player(int x, int y, int dir) = 0;
    virtual void add_overland_player(int x, int y, int dir, bool on_dragon) = 0;
    // Whether door n (0..15) of the current level still has open steps left.
    virtual bool is_door_open(int n) = 0;
    // Plays the sound at level pixel (x, y), panned and faded by its distance
    // from the view.
    virtual void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume) = 0;
    virtual void draw_objects(const view& v) = 0;
    virtual void draw_speech_bubbles(const view& v) = 0;
    // Draws the whole tile of `seq` at level position (x, y), in 1/256
    // pixel, relative to the view.
    virtual void draw_subpixel_bitmap(const view& v, const TileSequenceId& seq, int x, int y, int frame,
                                      int style, unsigned char alpha) = 0;
};

// The game's own services unless a replacement is installed.
replaceable<services>& installed_services();

}

#endif
