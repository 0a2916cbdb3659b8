/*
 * Moves the heroine across an overland map one cell at a time, and defines the boats, dragon and
 * transfer points she meets there. Positions are in subpixels, 256 to a 32-pixel cell. Each
 * update() does one of three things: it counts a take-off or landing, carries an unfinished step
 * on at the mode's speed, or, on a cell centre, reads input and calls try_step() and, unless that
 * consumed the update, use_fire(). arrive() runs once both axes reach a centre; it boards boats
 * and publishes the position in game variables. On loading, fields newer than the stream's version
 * keep their defaults.
 */
#include "ostrel/tessary/game/entity/overland_player.hpp"

#include "ostrel/tessary/game/entity/life_and_mana_attributes.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_style.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/tessary/util/direction.hpp"
#include "ostrel/tessary/util/position_units.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// Streams before these versions lack the field.
constexpr int first_version_with_mode = 9;
constexpr int first_version_with_timer = 15;
constexpr int first_version_with_air_only = 16;

// Map codes of overland maps.
constexpr int water_code = 13;
constexpr int dragon_only_code = 14;
constexpr int impassable_code = 15;
constexpr int highest_landing_code = 12;

// Take-offs and landings last this many steps.
constexpr int transition_steps = 32;

// A cell is 256 subpixels and its centre the position 128 modulo 256;
// for negative positions too, as the low byte of two's complement says.
bool at_centre(int v)
{
    // Example: -128 & 255 is 128, so -128 counts as a centre just as 128 and 384 do.
    return (v & 255) == 128;
}

// The centre of the cell holding v: no other centre is nearer.
int nearest_centre(int v)
{
    // Example: 300 gives 256 + 128 = 384, and -10 gives -256 + 128 = -128.
    return (v & ~255) + 128;
}

// Subpixels per step: a boat and the dragon take a cell in 4 steps, the
// walker in 8.
int speed_of(int mode)
{
    // The transition modes get 32 here, but update() never moves them, so their value only matters
    // to reaches_centre, which takes no steps for them.
    return mode == overland_player::in_boat || mode == overland_player::flying ? 64 : 32;
}

// Whether the walker's own moves bring it onto a cell centre, as they do
// from every position the game writes: it leaves a centre along `dir` at
// the speed of its mode, and takes off and lands only on centres. Only the
// low bytes matter.
bool reaches_centre(int x, int y, int dir, int mode)
{
    // A take-off or landing must already sit on a centre, so only step 0 is tried for them.
    const bool moving = mode != overland_player::taking_off && mode != overland_player::landing;
    const int speed = speed_of(mode);
    const int steps = moving ? 256 / speed : 0;
    // Tries every position of one cell's worth of steps, ends included. Example: the walker at low
    // bytes (64, 128), moving +32 a step along x only, reaches (128, 128) at step 2. at_centre
    // masks again, so sums above 255 wrap.
    for (int step = 0; step <= steps; ++step) {
        const int dx = step * speed * dir_to_dx(dir);
        const int dy = step * speed * dir_to_dy(dir);
        if (at_centre((x & 255) + dx) && at_centre((y & 255) + dy))
            return true;
    }
    return false;
}

void refill_life_and_mana()
{
    // Boarding a boat or the dragon refills both.
    game::world().hp = game::world().mhp;
    game::world().mp = game::world().mmp;
}

template <class T>
T* as(const ptr<entity>& e)
{
    // Null when the entity is not a T, so each call doubles as a type test.
    return dynamic_cast<T*>(e.get());
}

}

// The mode starts as flying on the dragon, else walking; timer stays 0.
overland_player::overland_player(int x, int y, int dir, bool on_dragon)
    : entity(x, y, -1), dir(dir), mode(on_dragon ? flying : walking)
{
    // The side view's timed effects do not go on over the map.
    for (const char* effect : {"player_radiance", "player_resistance", "player_morph", "player_stealth",
                               "player_power", "player_shadow"})
        game::var(effect) = 0;
}

overland_player::overland_player(deserializer& d) : entity(d)
{
    d >> dir;
    if (d.version >= first_version_with_mode)
        d >> mode;
    if (d.version >= first_version_with_timer)
        d >> timer;
    // Rejects values that update() and draw_subpixel could never produce; a timer of
    // transition_steps or more would already have ended its transition.
    if (dir < 0 || dir > 7 || mode < walking || mode > landing || timer < 0 || timer >= transition_steps)
        throw deserializer::error("overland walker out of range");
    // Off its path it would walk on for ever without meeting a centre.
    if (!reaches_centre(x, y, dir, mode)) {
        x = nearest_centre(x);
        y = nearest_centre(y);
        // Runs after the position is snapped.
        preupdate();
    }
}

void overland_player::save(serializer& s) const
{
    entity::save(s);
    // Always writes all three fields, so every saved stream has them.
    s << dir << mode << timer;
}

value overland_player::call_method(identifier id, const std::vector<value>& args)
{
    return is_life_or_mana(id) ? get_life_or_mana(id) : entity::call_method(id, args);
}

void overland_player::set_attribute(identifier id, value v)
{
    if (is_life_or_mana(id))
        set_life_or_mana(id, v);
    else
        entity::set_attribute(id, v);
}

void overland_player::update()
{
    // timer rises once per update, so a transition lasts transition_steps updates, and the switch
    // happens on the last one. Input is ignored throughout.
    if (mode == taking_off || mode == landing) {
        if (++timer < transition_steps)
            return;
        if (mode == taking_off) {
            mode = flying;
        } else {
            mode = walking;
            // After a landing, the dragon's pixel position is recorded, a dragon entity is left at
            // that spot, and a snapshot is saved.
            game::var("dragon_x") = get_pixel_x();
            game::var("dragon_y") = get_pixel_y();
            game::add_object(create_dragon(get_pixel_x(), get_pixel_y()));
            game::save_state_snapshot();
        }
        timer = 0;
        return;
    }
    if (!at_centre(x) || !at_centre(y)) {
        // A step in progress keeps going whatever the input. try_step may have started it at a
        // faster speed: leaving a boat at 64 and going on at 32 still meets a centre, as 128 + 64
        // + 6 × 32 wraps to 128.
        x += speed_of(mode) * dir_to_dx(dir);
        y += speed_of(mode) * dir_to_dy(dir);
        if (at_centre(x) && at_centre(y))
            arrive();
        return;
    }
    const int dx = Input::get_dx();
    const int dy = Input::get_dy();
    // Only 0, 2, 4 or 6 can be chosen; with no input the old direction stays.
    if (dx > 0)
        dir = 2;
    else if (dx < 0)
        dir = 6;
    // The vertical input wins.
    if (dy > 0)
        dir = 4;
    else if (dy < 0)
        dir = 0;
    // A step that is taken or blocked uses up the update, so fire is read only with no input or
    // when the target lies off the map.
    if ((dx != 0 || dy != 0) && try_step())
        return;
    if (Input::get(Input::fire))
        use_fire();
}

void overland_player::arrive()
{
    // Boats are boarded by arriving on them, also on the dragon.
    for (const ptr<entity>& e : get_colliders()) {
        // This also runs when flying, so a boat is boarded straight from the dragon.
        if (as<boat>(e)) {
            e->alive = false;
            mode = in_boat;
            refill_life_and_mana();
        }
    }
    game::var("overland_player_x") = get_tile_x();
    game::var("overland_player_y") = get_tile_y();
    game::var("overland_player_dir") = dir;
    // The step script runs for walking and boat arrivals, and in_boat set just above counts.
    if (mode != flying)
        game::get_level()->run_step_script(get_tile_x(), get_tile_y());
}

bool overland_player::try_step()
{
    const TileMap& map = *game::get_level()->primary_map;
    const int column = get_tile_x() + dir_to_dx(dir);
    const int row = get_tile_y() + dir_to_dy(dir);
    // The cell is in whole tiles, checked against the primary map.
    if (column < 0 || column >= map.width || row < 0 || row >= map.height)
        return false;
    // Boats and the dragon may enter water. Transitions never get here, since update() returns
    // early for them.
    bool allowed = mode != walking;
    // The target cell's box, converted from pixels (32 per cell) to eighths.
    for (const ptr<entity>& e : game::get_subpixel_collidable_objects_in(
             pixel_to_eighth(column * 32), pixel_to_eighth(row * 32), pixel_to_eighth((column + 1) * 32),
             pixel_to_eighth((row + 1) * 32))) {
        if (const transfer_point* point = as<transfer_point>(e)) {
            // Only points of the matching kind count: air-only points for the dragon, the others
            // for walkers and boats.
            if (point->air_only != (mode == flying))
                continue;
            // A boat cannot land on a point for walkers.
            if (mode == in_boat)
                return true;
            // Queued even when the map then refuses the step.
            const transfer_point::destination& to = point->destinations[(dir ^ 4) / 2];
            // (dir ^ 4) / 2 picks the side entered from. Moving right (2) gives 6 / 2 = 3, the
            // left side; moving up (0) gives 4 / 2 = 2, the bottom.
            game::queue_level(to.first, to.second);
        } else if (as<boat>(e)) {
            // A boat in the cell lets the walker onto water so that it can board.
            allowed = true;
        }
    }
    const int code = map.get_code(column, row);
    // Each blocking case returns true: the update is used up without moving.
    if (code == impassable_code)
        return true;
    if (code == dragon_only_code && (mode != flying || row <= 0))
        return true;
    if (code == water_code && !allowed)
        return true;
    if (mode == flying && row <= 0)
        return true;
    // The speed of the mode at the start of the step.
    const int speed = speed_of(mode);
    // Leaving the boat onto land drops a boat object at the current water cell, records its pixel
    // position, and saves a snapshot.
    if (mode == in_boat && code != water_code) {
        mode = walking;
        game::var("boat_x") = get_pixel_x();
        game::var("boat_y") = get_pixel_y();
        game::add_object(create_boat(get_pixel_x(), get_pixel_y()));
        game::save_state_snapshot();
    }
    x += speed * dir_to_dx(dir);
    y += speed * dir_to_dy(dir);
    return true;
}

void overland_player::use_fire()
{
    // Mounting needs a dragon among the colliders; the take-off then begins on this centre.
    if (mode == walking) {
        for (const ptr<entity>& e : get_colliders()) {
            if (as<dragon>(e)) {
                e->alive = false;
                mode = taking_off;
                refill_life_and_mana();
            }
        }
    } else if (mode == flying) {
        // Landing is allowed only where the current cell's code is at most highest_landing_code.
        if (game::get_level()->primary_map->get_code(get_tile_x(), get_tile_y()) <= highest_landing_code)
            mode = landing;
    }
}

void overland_player::draw_subpixel(const game::view& view, int x, int y) const
{
    // Tile 2 faces down, 0 right (mirrored for left), 4 up. Adding 1 picks the moving or boat
    // tile; walking left between centres, for example, gives tile 1 mirrored.
    int tile = 2;
    unsigned int style = 0;
    if (dir == 2) {
        tile = 0;
    } else if (dir == 6) {
        tile = 0;
        style = tile_mirror;
    } else if (dir == 0) {
        tile = 4;
    }
    if (!at_centre(this->x) || !at_centre(this->y) || mode == in_boat)
        ++tile;
    const char* sprite = "overland_quenna";
    if (mode == in_boat) {
        sprite = "overland_boat";
    } else if (mode == flying) {
        sprite = "overland_dragon";
        // The dragon always uses tile 0, yet it keeps the mirror style when facing left.
        tile = 0;
    }
    game::draw_subpixel_bitmap(view, TileSequenceId(sprite, tile, 0), x, y, game::get_frame(),
                               static_cast<int>(style), 255);
}

void overland_vehicle::save(serializer& s) const
{
    // Vehicles keep only the entity part, with nothing of their own.
    entity::save(s);
}

void boat::draw_subpixel(const game::view& view, int x, int y) const
{
    game::draw_subpixel_bitmap(view, TileSequenceId("overland_boat", 4, 0), x, y, game::get_frame(), 0, 255);
}

void dragon::draw_subpixel(const game::view& view, int x, int y) const
{
    // A 32 by 32 pixel bar stands in for the dragon's sprite.
    game::draw_subpixel_bar(view, x, y, pixel_to_subpixel(32), pixel_to_subpixel(32), 0x0000FF00);
}

transfer_point::transfer_point(int x, int y, int flag_id, const std::vector<destination>& list, bool air_only)
    : entity(x, y, flag_id), air_only(air_only)
{
    // With three entries, the third is never used.
    OSTREL_ASSERT(!list.empty() && "Wrong number of elements in vector passed to transfer_point");
    if (list.size() >= 4)
        destinations = {list[0], list[1], list[2], list[3]};
    else if (list.size() >= 2)
        destinations = {list[0], list[1], list[1], list[0]};
    else
        destinations.fill(list[0]);
}

transfer_point::transfer_point(deserializer& d) : entity(d)
{
    for (destination& to : destinations)
        d >> to.first >> to.second;
    // Older streams leave air_only false.
    if (d.version >= first_version_with_air_only)
        d >> air_only;
}

void transfer_point::save(serializer& s) const
{
    entity::save(s);
    for (const destination& to : destinations)
        s << to.first << to.second;
    s << air_only;
}

ptr<entity> create_overland_player(int x, int y, int dir, bool on_dragon)
{
    return ptr<entity>(new overland_player(x, y, dir, on_dragon));
}

ptr<entity> create_transfer_point(int x, int y, int flag_id, const std::vector<std::pair<std::string, int>>& list,
                                  bool air_only)
{
    return ptr<entity>(new transfer_point(x, y, flag_id, list, air_only));
}

ptr<entity> create_boat(int x, int y)
{
    return ptr<entity>(new boat(x, y));
}

// update() calls this to leave the dragon behind after a landing.
ptr<entity> create_dragon(int x, int y)
{
    return ptr<entity>(new dragon(x, y));
}

}
