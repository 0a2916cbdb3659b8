/*
 * Runs the heroine's logic for one step. Player::update counts down the timed effects, runs the
 * creature and magic updates and reads the inputs; a speech bubble swallows them, and select with
 * a direction picks a spell instead. It then works out her speed, lets her breathe and hands the
 * inputs to a movement_step. That step moves her according to move_state, changing move_state,
 * hspeed, vspeed and anim_counter on the Player. The map's exits are tried last, unless the step
 * ended early, and the look state is set from the inputs last of all.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "ostrel/tessary/game/entity/bubble.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/player_limits.hpp"
#include "ostrel/tessary/game/entity/player_underwater.hpp"
#include "ostrel/tessary/game/entity/spell_grid.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/named_item.hpp"
#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/game/level/map_code.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/util/step_count.hpp"

namespace ostrel::tessary {

namespace {

// The timed effects, counted down in this order at the start of her step.
const char* const timed_effects[] = {"player_speed",   "player_power", "player_resistance",
                                     "player_stealth", "player_phase", "player_morph"};

// Easings are the most hspeed may change in one step toward the wanted speed, so she turns faster
// on the ground than in the air.
constexpr int ground_easing = 8;
constexpr int air_easing = 2;
constexpr int morph_fall = 32;
constexpr int morph_gravity = 2;
// A fall at least this fast ends in the landing posture, which halts her for landing_steps steps.
constexpr int hard_landing = 96;
constexpr int door_steps = 17;
constexpr int posture_steps = 8;
constexpr int landing_steps = 12;
// Steps she can spend under water before drowning hurts her.
constexpr int breath_steps = 32;
constexpr int drowning_damage = 2;
constexpr int view_pan = 2;

// Value moved toward target by at most step.
int incremental_change(int value, int target, int step)
{
    // Works both ways and never overshoots: value 10, target 32, step 8 gives 18; value 30 gives
    // 32, since neither 38 < 32 nor 22 > 32 holds.
    if (value + step < target)
        return value + step;
    if (value - step > target)
        return value - step;
    return target;
}

bool speech_bubble_open()
{
    return !game::objects().speech_bubbles.empty();
}

bool morphed()
{
    return game::var("player_morph") != 0;
}

// Select held outside a cast: the directions pick a spell instead of
// moving her.
bool choosing_spell(int cast_state)
{
    // While casting, select does not choose, and she moves as usual.
    return Input::get(Input::select) && !speech_bubble_open()
           && (cast_state == Player::idle || cast_state == Player::recovering);
}

// The number of the door under her, when it leads somewhere.
std::optional<int> door_under(const Player& p, const Level& level)
{
    // Nullopt also when the door's target level name is empty.
    const int code = level.primary_map->get_code(p.get_tile_x(), p.get_tile_y());
    const std::optional<int> door = decode_map_code(code).door;
    if (!door || level.doors[*door].target.level.empty())
        return std::nullopt;
    return door;
}

// One step of her body, from the inputs of the step.
class movement_step {
public:
    // dx times speed is the hspeed she eases toward; jump is whether jump is held this step.
    movement_step(Player& p, int dx, int dy, bool jump, int speed)
        : p(p), dx(dx), dy(dy), jump(jump), speed(speed)
    {
    }

    // False when the step ended early, before the exits.
    bool run()
    {
        // False only from go_through_door after it queued a level, or from change_posture when she
        // starts to fall; Player::update then skips the exits.
        switch (p.move_state) {
        case Player::standing:
        case Player::walking:
        case Player::walking_down:
        case Player::walking_up:
            walk();
            pan_up();
            return true;
        case Player::jumping:
        case Player::falling:
            fly();
            pan_up();
            return true;
        case Player::entering_door:
            return go_through_door();
        case Player::crouched:
            crouch();
            return true;
        default:
            return change_posture();
        }
    }

private:
    void walk()
    {
        // The slope states are worked out again by walk_subpixels on every step.
        if (p.move_state == Player::walking_down || p.move_state == Player::walking_up)
            p.move_state = Player::walking;
        // For a wanted speed of 24 from rest she reaches 8, 16 and 24 over three steps.
        p.hspeed = incremental_change(p.hspeed, dx * speed, ground_easing);
        int slope = 0;
        if (p.hspeed == 0) {
            if (dx == 0)
                p.move_state = Player::standing;
        } else {
            slope = walk_subpixels();
        }
        // Falling is checked after the move, so she walks off an edge within the same step.
        if (p.check_can_fall(true)) {
            // Off a downward slope she keeps the speed of its last step.
            p.move_state = Player::falling;
            // Only a net descent carries over into vspeed; level or rising ground leaves vspeed as
            // it was.
            if (slope > 0)
                p.vspeed = slope;
            check_door();
        } else if (jump) {
            p.move_state = Player::jumping;
            p.play_sound(get_sound("step"), 255);
            p.vspeed = morphed() ? player_limits::morph_jump : player_limits::jump;
            check_door();
        } else if (p.move_state == Player::standing && dy > 0) {
            p.anim_counter = 0;
            p.move_state = Player::crouching;
        } else {
            check_door();
        }
    }

    // Each subpixel tries down the slope, straight on and up it, in this
    // order; returns the subpixels gone down less those gone up.
    int walk_subpixels()
    {
        // Direction numbers as used here: 2 right and 6 left, 3 and 5 down-right and down-left, 1
        // and 7 up-right and up-left. Going down every subpixel with hspeed 3 returns 3.
        const bool right = p.hspeed > 0;
        int slope = 0;
        for (int n = std::abs(p.hspeed); n > 0; --n) {
            if (p.subpixel_move_dir(right ? 3 : 5, 1) != 0) {
                ++slope;
                p.move_state = Player::walking_down;
            } else if (p.subpixel_move_dir(right ? 2 : 6, 1) != 0) {
                p.move_state = Player::walking;
            } else if (p.subpixel_move_dir(right ? 1 : 7, 1) != 0) {
                --slope;
                p.move_state = Player::walking_up;
            } else {
                // Blocked in all three directions: she stops, and the rest of the subpixels are
                // dropped.
                p.move_state = Player::standing;
                p.hspeed = 0;
                break;
            }
        }
        return slope;
    }

    void fly()
    {
        p.hspeed = incremental_change(p.hspeed, dx * speed, air_easing);
        // Only a move that got nowhere zeroes hspeed; a partial move keeps it.
        if (p.hspeed != 0 && p.subpixel_move_dir(2, p.hspeed) == 0)
            p.hspeed = 0;
        if (p.move_state == Player::jumping)
            rise();
        else
            fall();
        check_door();
    }

    void rise()
    {
        // Holding jump or up brakes the jump less: she goes higher.
        p.vspeed = incremental_change(p.vspeed, 0, jump || dy < 0 ? 2 : 4);
        if (p.vspeed != 0 && p.subpixel_move_dir(4, p.vspeed) == 0)
            p.vspeed = 0;
        // At the top of the jump she turns to falling, with her animation restarted.
        if (p.vspeed == 0) {
            p.move_state = Player::falling;
            p.anim_counter = 0;
        }
    }

    void fall()
    {
        count_up(p.anim_counter);
        // Gravity weakens as she speeds up; the morph floats her down.
        if (morphed())
            p.vspeed = incremental_change(p.vspeed, morph_fall, morph_gravity);
        else
            p.vspeed = incremental_change(p.vspeed, player_limits::fastest_fall, 4 - p.vspeed / 32);
        if (p.vspeed == 0)
            return;
        // The subpixels she could not fall. With vspeed 20 and 12 subpixels moved, rest is 8.
        int rest = std::abs(p.vspeed) - p.subpixel_move_dir(4, p.vspeed);
        if (rest == 0)
            return;
        // Stopped on a slope's corner: the rest slides her off it.
        if (p.check_can_fall(true)) {
            // Tries down-right first, then down-left with whatever is left.
            rest -= p.subpixel_move_dir(3, rest);
            rest -= p.subpixel_move_dir(5, rest);
            if (rest == 0)
                return;
        }
        land();
    }

    void land()
    {
        p.play_sound(get_sound("low_step"), 255);
        p.anim_counter = 0;
        // For example, vspeed 96 or more stops her in the landing posture; a slower fall lets her
        // walk on at her hspeed.
        if (p.vspeed < hard_landing) {
            p.move_state = p.hspeed != 0 ? Player::walking : Player::standing;
        } else {
            p.move_state = Player::landing;
            p.hspeed = 0;
        }
        p.vspeed = 0;
    }

    // Up pressed this step opens the door she stands at, or addresses what
    // she touches.
    void check_door()
    {
        // Up must be held in dy as well as struck.
        if (dy >= 0 || !Input::get_strike(Input::up))
            return;
        Level& level = *game::get_level();
        if (const std::optional<int> n = door_under(p, level)) {
            // Look state 3 is kept by update_look_state while up stays held.
            p.look_state = 3;
            // A key the item table lacks is never carried: the door stays
            // locked.
            const std::string& key = level.doors[*n].key;
            if (!key.empty()) {
                const int item = find_item(key);
                // A negative item is not in the item table.
                if (item < 0 || game::get_inventory().items[item].count == 0) {
                    level.play_door_sound(*n, Level::locked);
                    return;
                }
            }
            game::var("player_phase") = 0;
            game::open_door(*n);
            level.play_door_sound(*n, Level::open);
            // She is held still while the door animation plays.
            p.hspeed = p.anim_counter = p.vspeed = 0;
            p.move_state = Player::entering_door;
        } else if (game::var("player_phase") == 0) {
            for (const ptr<entity>& e : p.get_colliders()) {
                if (e->interact()) {
                    p.look_state = 3;
                    break;
                }
            }
        }
    }

    void pan_up()
    {
        // Look state 1 is set while up is held, so standing and looking up pans the view upward by
        // view_pan each step.
        if (p.move_state == Player::standing && p.look_state == 1)
            game::world().view_y -= view_pan;
    }

    bool go_through_door()
    {
        count_up(p.anim_counter);
        // The target is queued once the counter reaches door_steps.
        if (p.anim_counter < door_steps)
            return true;
        p.anim_counter = 0;
        p.move_state = Player::standing;
        const Level& level = *game::get_level();
        const std::optional<int> n = door_under(p, level);
        // If the door under her no longer leads anywhere, she simply stands and the exits are
        // still tried.
        if (!n)
            return true;
        game::queue_level(level.doors[*n].target.level, level.doors[*n].target.entry);
        return false;
    }

    void crouch()
    {
        // Up, jump, or a sideways direction without down makes her stand up.
        if (dy < 0 || jump || (dy == 0 && dx != 0)) {
            p.move_state = Player::standing_up;
            p.anim_counter = 0;
        } else if (p.check_can_fall(true)) {
            p.move_state = Player::falling;
        }
        // Holding down while crouched pans the view downward.
        if (dy > 0)
            game::world().view_y += view_pan;
    }

    // Standing up, crouching and landing take their time on firm ground.
    bool change_posture()
    {
        // Returning false skips the exits for this step.
        if (p.check_can_fall(true)) {
            p.move_state = Player::falling;
            return false;
        }
        const int steps = p.move_state == Player::landing ? landing_steps : posture_steps;
        // At least: a damaged count must not keep her down for ever.
        count_up(p.anim_counter);
        if (p.anim_counter >= steps) {
            p.anim_counter = 0;
            // Crouching ends crouched; standing up and landing end standing.
            p.move_state = p.move_state == Player::crouching ? Player::crouched : Player::standing;
        }
        return true;
    }

    Player& p;
    const int dx;
    const int dy;
    const bool jump;
    const int speed;
};

void breathe(Player& p)
{
    // Leaving water resets the air count. Once it reaches breath_steps, every eighth frame costs
    // drowning_damage and releases a bubble, unless the medallion is equipped.
    const bool underwater = is_player_underwater(p);
    static const named_item water_breathing("MEDALLION_WATER_BREATHING");
    if (!underwater) {
        p.air_counter = 0;
    } else if (p.air_counter < breath_steps) {
        ++p.air_counter;
    } else if (game::get_frame() % 8 == 0 && !water_breathing.is_equipped_in(game::get_inventory())) {
        p.take_damage(drowning_damage, damage_drowning);
        game::add_object(ptr<entity>(new Bubble(p.get_pixel_x(), p.get_pixel_y())));
    }
}

// Beyond an edge of the map she takes that side's exit, when it has one.
void leave_by_exit(const Player& p)
{
    // Sides are tried left, right, up, then down, and only the first one she is beyond counts; on
    // a corner the left or right exit wins.
    const Level& level = *game::get_level();
    const int x = p.get_pixel_x();
    const int y = p.get_pixel_y();
    const Level::Exit* exit = nullptr;
    if (x < 0)
        exit = &level.exit_left;
    else if (x > level.primary_map->get_width())
        exit = &level.exit_right;
    else if (y < 0)
        exit = &level.exit_up;
    else if (y > level.primary_map->get_height())
        exit = &level.exit_down;
    if (!exit || exit->level.empty())
        return;
    game::var("player_phase") = 0;
    game::queue_level(exit->level, exit->entry);
}

void pick_spell(int dx, int dy)
{
    // Maps the directions to grid cells 0..8: dx 1 with dy -1 gives 0*3+2 = 2, and no direction
    // gives the middle cell 4.
    const named_item* item = spell_grid_item((dy + 1) * 3 + (dx + 1));
    Inventory& inventory = game::get_inventory();
    // Only a spell she holds at least one of is used.
    if (item && item->count_in(inventory) != 0)
        inventory.use(item->number());
}

}

void Player::update()
{
    // Read before the countdown, so haste still applies on its last step.
    const bool hasted = game::var("player_speed") != 0;
    for (const char* effect : timed_effects)
        count_down(game::var(effect));
    creature::update();
    // Published after creature::update, so scripts see this step's radiance.
    game::var("player_radiance") = radiance;
    update_magic();

    int dx = 0;
    int dy = 0;
    bool jump = false;
    if (!speech_bubble_open()) {
        dx = Input::get_dx();
        dy = Input::get_dy();
        jump = Input::get(Input::jump);
    }
    if (choosing_spell(cast_state)) {
        pick_spell(dx, dy);
        // A spell choice swallows the movement inputs for this step.
        dx = dy = 0;
        jump = false;
    }
    // Facing 2 is right and 6 is left; it stays put while casting.
    if (cast_state != casting) {
        if (dx > 0)
            facing = 2;
        else if (dx < 0)
            facing = 6;
    }

    static const named_item speed_ring("RING_SPEED");
    int speed = speed_ring.is_equipped_in(game::get_inventory()) ? player_limits::ring_walking : player_limits::walking;
    if (hasted)
        speed += player_limits::haste_bonus;

    breathe(*this);
    // The exits are tried only when the movement step did not end early.
    if (movement_step(*this, dx, dy, jump, speed).run())
        leave_by_exit(*this);
    update_look_state();
}

void Player::update_look_state()
{
    const int dy = Input::get_dy();
    // Up sets look state 1 only before entering_door in the order of move states. Down sets 2 only
    // in the air. Look state 3 survives while up is held, and anything else resets it to 0.
    if (speech_bubble_open() || choosing_spell(cast_state))
        look_state = 0;
    else if (dy < 0 && look_state != 3 && move_state < entering_door)
        look_state = 1;
    else if (dy > 0 && (move_state == jumping || move_state == falling))
        look_state = 2;
    else if (dy < 0 && look_state == 3)
        return;
    else
        look_state = 0;
}

}
