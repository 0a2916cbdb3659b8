/*
 * Builds, restores and saves the heroine, and answers her life, mana and collision queries from
 * the game's world state. The deserializing constructor reads fields in the same order save writes
 * them, skipping those that older stream versions lack. It then rejects any value outside the
 * ranges her other code indexes tables or moves by. Her hit points live in the game's world, so
 * blocks_missile and is_dying both read them there.
 */
#include "ostrel/tessary/game/entity/player.hpp"

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/entity/life_and_mana_attributes.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/player_appearance.hpp"
#include "ostrel/tessary/game/entity/player_limits.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/deserializer.hpp"
#include "ostrel/tessary/scripting/serializer.hpp"
#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

namespace {

// Streams before these versions lack the fields.
constexpr int first_version_with_cast_state = 3;
constexpr int first_version_with_look_state = 4;
constexpr int first_version_with_beam = 10;

// The highest spell and look_state values that the stream check accepts.
constexpr int last_spell = 6;
constexpr int last_look_state = 3;

// The companion that "player_shadow" calls at every level entry.
const char* const shadow_companion = "cre0704b";

// Inclusive on both ends: in_range(3, 0, 3) is true.
bool in_range(int v, int low, int high)
{
    return v >= low && v <= high;
}

}

Player::Player(int x, int y, int facing) : creature(x, y, -1), facing(facing)
{
    radiance = game::var("player_radiance");
}

Player::Player(deserializer& d) : creature(d)
{
    // This is the order save writes; reading and writing in different orders would shift every
    // later field, so a change here needs the same change in save.
    d >> hspeed >> vspeed >> move_state >> anim_counter >> facing >> spell;
    if (d.version >= first_version_with_beam)
        d >> max_charge >> beam_length;
    d >> air_counter >> magic_timer;
    // A stream from before version 3 has no cast_state, and its move_state is reset to standing
    // whatever value was read.
    if (d.version >= first_version_with_cast_state)
        d >> cast_state;
    else
        move_state = standing;
    if (d.version >= first_version_with_look_state)
        d >> look_state;
    // These pick table rows or drive her movement: a value the game never
    // writes would index past a table or move her without end. Her step
    // counters only count up from 0.
    if (!in_range(move_state, standing, landing) || !in_range(look_state, 0, last_look_state)
        || !in_range(cast_state, idle, recovering) || !in_range(spell, 0, last_spell)
        || !in_range(beam_length, 0, player_limits::longest_beam)
        || !in_range(hspeed, -player_limits::fastest_walk, player_limits::fastest_walk)
        || !in_range(vspeed, player_limits::morph_jump, player_limits::fastest_fall) || anim_counter < 0
        || magic_timer < 0)
        throw deserializer::error("player out of range");
}

void Player::save(serializer& s) const
{
    creature::save(s);
    s << hspeed << vspeed << move_state << anim_counter << facing << spell << max_charge << beam_length
      << air_counter << magic_timer << cast_state << look_state;
}

// For life and mana ids the arguments are ignored; every other id goes to creature.
value Player::call_method(identifier id, const std::vector<value>& args)
{
    return is_life_or_mana(id) ? get_life_or_mana(id) : creature::call_method(id, args);
}

void Player::set_attribute(identifier id, value v)
{
    if (is_life_or_mana(id))
        set_life_or_mana(id, v);
    else
        creature::set_attribute(id, v);
}

// The damage type is ignored: missiles stop on her while she has hit points and pass through once
// hp reaches 0.
bool Player::blocks_missile(int) const
{
    return game::world().hp != 0;
}

int Player::get_width() const
{
    return get_player_appearance().width;
}

// Crouched, she is 32 pixels tall in either chapter's record; otherwise she takes the record's
// height, 48 or 56.
int Player::get_height() const
{
    if (move_state == crouched)
        return 32;
    return get_player_appearance().height;
}

bool Player::is_dying() const
{
    return game::world().hp == 0;
}

void Player::entered()
{
    const int shadow = game::var("player_shadow");
    if (shadow == 0)
        return;
    // A missing monster file costs the companion, not the game.
    try {
        // The companion is made at her pixel position with the variable's value as its argument.
        // Only file_not_found is caught, so any other failure propagates out of entered.
        game::add_object(create_monster(get_pixel_x(), get_pixel_y(), shadow_companion, value(shadow)));
    } catch (const ostrel::file_not_found& e) {
        log_error("Unable to call the shadow companion '%s': %s", shadow_companion, e.what());
    }
}

}
