#ifndef OSTREL_TESSARY_GAME_ENTITY_ENTITY_HPP
#define OSTREL_TESSARY_GAME_ENTITY_ENTITY_HPP

#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/entity/box_watch.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/scripting/object.hpp"
#include "ostrel/tessary/util/position_units.hpp"

namespace ostrel::tessary {

class Sound;

// The base class of every object in a level, held through ptr<entity>. It
// owns its position in 1/8 pixel, the position at the start of the step (for
// drawing between steps), the level flag it is bound to and whether it
// lives; everything else it answers through the virtual operations below.
class entity : public object {
public:
    // At pixel (x, y); a flag id of 0 or more sets that flag of the current
    // level, so that the map code does not create the object again.
    entity(int x, int y, int flag_id);
    // Reads x, y and the flag id; leaves the level flags alone, which are
    // part of the saved game themselves.
    explicit entity(deserializer& d);

    // The class id, then x, y and the flag id.
    void save(serializer& s) const override;
    value call_method(identifier id, const std::vector<value>& args) override;
    void set_attribute(identifier id, value v) override;

    // Draws the entity with the top-left corner of its visual box at (x, y),
    // in 1/256 pixel of the level.
    virtual void draw_subpixel(const game::view& view, int x, int y) const = 0;
    // Drawn after the level and the status bars.
    virtual void draw_fg() const {}
    // One logic step.
    virtual void update() {}
    // Whether a missile of that damage type that touches the entity ends on it.
    virtual bool blocks_missile(int /*damage_type*/) const { return false; }
    // Other movers treat the collision box as a wall.
    virtual bool is_wall() const { return false; }
    // Movement may not leave water cells.
    virtual bool is_restricted_to_underwater() const { return false; }
    virtual bool is_ceiling_crawler() const { return false; }
    virtual void take_damage(int /*amount*/, int /*damage_type*/) {}
    // The heroine tries to interact with the entity; true when it reacted.
    virtual bool interact() { return false; }
    // A speech balloon opened for this entity closed: the code given at its
    // opening, and the chosen answer's index or -1.
    virtual void notify(int /*code*/, int /*choice*/) {}
    // The drawing-order key.
    virtual int get_z() const { return 16; }
    // The collision box in pixels: left = anchor x - x offset, top = anchor
    // y - y offset, right and bottom exclusive; the corners are cut at 45
    // degrees by the corner cutoff.
    virtual int get_width() const { return 32; }
    virtual int get_height() const { return 32; }
    virtual int get_corner_cutoff() const { return 0; }
    virtual int get_x_offset() const { return get_width() / 2; }
    virtual int get_y_offset() const { return get_height() / 2; }
    // Where the entity's speech balloons point, in pixels from the anchor.
    virtual int get_speech_x_offset() const { return 0; }
    virtual int get_speech_y_offset() const { return 0; }
    // The box that drawing places; collisions never use it.
    virtual int get_vis_width() const { return get_width(); }
    virtual int get_vis_height() const { return get_height(); }
    virtual int get_vis_x_offset() const { return get_x_offset(); }
    virtual int get_vis_y_offset() const { return get_y_offset(); }
    // May move past the map's borders.
    virtual bool can_leave() const { return true; }
    // Movement checks let it through everything.
    virtual bool ignores_obstacles() const { return false; }
    // Kept in the game's list that the collision queries search.
    virtual bool is_collidable() const { return true; }
    // Whether every change of the collision box is a move of the anchor or
    // is told through box_changed(): the collision index then keeps the box
    // by place. The box of any other entity is asked for at every query.
    virtual bool tells_box_changes() const { return true; }
    // The song the entity asks for while it lives; null for none.
    virtual boost::shared_ptr<Sound> get_music() const;
    // The entity left the active zone: its level flag is cleared, so that the
    // map code creates it again later, and it dies.
    virtual void deactivate();
    // Updated outside the active zone too.
    virtual bool is_always_active() const { return false; }
    // 0 neutral, the player 1, monsters 2 by default.
    virtual int get_alignment() const { return 0; }

    // Called by the game at the start of each step, before any update.
    void preupdate()
    {
        prev_x = x;
        prev_y = y;
    }

    // These leave the previous position alone, so that a jump is drawn as a
    // fast move during the rest of the step.
    void set_x(int px) { x = pixel_to_eighth(px); }
    void set_y(int py) { y = pixel_to_eighth(py); }
    void set_subpixel_x(int sx) { x = sx; }
    void set_subpixel_y(int sy) { y = sy; }

    // The anchor pixel, rounded down also for negative positions.
    int get_pixel_x() const { return eighth_to_pixel<int>(x); }
    int get_pixel_y() const { return eighth_to_pixel<int>(y); }
    // The 32-pixel tile of the anchor pixel, truncated toward zero.
    int get_tile_x() const { return get_pixel_x() / 32; }
    int get_tile_y() const { return get_pixel_y() / 32; }
    // The collision box's edges in pixels, right and bottom exclusive.
    int get_left() const { return get_pixel_x() - get_x_offset(); }
    int get_top() const { return get_pixel_y() - get_y_offset(); }
    int get_right() const { return get_left() + get_width(); }
    int get_bottom() const { return get_top() + get_height(); }
    // The exclusive right and bottom edges of the collision box in 1/8 pixel.
    int get_subpixel_right_bound() const
    {
        return x - pixel_to_eighth(get_x_offset()) + pixel_to_eighth(get_width());
    }
    int get_subpixel_bottom_bound() const
    {
        return y - pixel_to_eighth(get_y_offset()) + pixel_to_eighth(get_height());
    }

    // The anchor in 1/256 pixel, between the previous and the current
    // position by the view's step fraction; a still entity is on a whole
    // pixel.
    int get_screen_x(const game::view& view) const;
    int get_screen_y(const game::view& view) const;

    // Sets or clears the bound level flag; nothing without one.
    void set_flag(bool on);
    // The bound level flag; false without one.
    bool get_flag() const;
    // Binds the entity to a flag and sets it; the previous one stays as it is.
    void set_flag_id(int id);

    // Plays the sound from the anchor pixel.
    void play_sound(const boost::shared_ptr<Sound>& sound, int volume) const;

    // Draws the entity at its interpolated position; an exception from its
    // drawing is logged and goes no further.
    void draw_subpixel_interpolated(const game::view& view) const;

    // The other live collidable objects whose boxes, corners cut, overlap
    // this one's, in the game's order.
    std::vector<ptr<entity>> get_colliders() const;
    // Whether the map cell of the anchor pixel is water.
    bool is_underwater() const;
    // Whether the map cell of the anchor's column and the box's bottom pixel
    // row is lava.
    bool is_in_lava() const;

    // Movement, in 1/8 pixel along the eight directions (0 up, clockwise); a
    // diagonal step moves one on both axes and counts one. A negative
    // distance goes the opposite way. Each runs one obstacle search of the
    // current level.

    // How far, 0 to |n|, the entity can move before it touches an obstacle.
    int subpixel_check_move_dir(int dir, int n) const;
    // Moves that far and returns the distance.
    int subpixel_move_dir(int dir, int n);
    // For dir 2 or 6: walks up to |n| along the ground, down and up slopes,
    // and not past a ledge; returns the distance covered.
    int subpixel_walk_without_falling(int dir, int n);
    // Whether an obstacle lies exactly against the side or cut corner facing
    // dir.
    bool check_surface_touch(int dir) const;
    // Whether such an obstacle lies in the strip of width |n| beyond the
    // start (n > 0) or end (n < 0), clockwise, of that side or cut corner;
    // true for n = 0.
    bool subpixel_check_move_surface_touch(int dir, int n) const;
    // Whether nothing lies exactly under the flat part of the bottom; when
    // strict, also whether a one-step move down or down-diagonal is free.
    bool check_can_fall(bool strict) const;

    // The collision index's watch while the entity is in the collidable
    // list; null otherwise.
    box_watch* get_box_watch() const { return x.watch; }
    void set_box_watch(box_watch* w) { x.watch = y.watch = w; }
    // Tells the watch, if any, that the collision box may have changed other
    // than by a move of the anchor (a change of size or offsets).
    void box_changed() const
    {
        if (x.watch)
            x.watch->box_changed();
    }

    // Position in 1/8 pixel; grows to the right and downward.
    anchor_coordinate x;
    anchor_coordinate y;
    // The position at the start of the current step.
    int prev_x;
    int prev_y;
    // The bound level flag; negative for none.
    int flag_id;
    // Cleared to have the game remove the entity after the step's updates.
    bool alive = true;

private:
    // The script method "speak": text, colour, notify target, notify code,
    // answers. Closes the open balloons and, given a text and a colour,
    // opens one for this entity.
    void speak(const std::vector<value>& args);
};

// Whether the boxes of two entities, corners cut at 45 degrees, share at
// least one pixel; touching is no collision.
bool check_collision(const entity& a, const entity& b);

}

#endif
