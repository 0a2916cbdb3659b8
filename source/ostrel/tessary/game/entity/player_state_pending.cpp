// Temporary until the heroine's state and movement land.
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// facing is stored as given; creature gets x, y and -1.
Player::Player(int x, int y, int facing) : creature(x, y, -1), facing(facing)
{
}

Player::Player(deserializer& d) : creature(d)
{
}

void Player::save(serializer& s) const
{
    creature::save(s);
}

value Player::call_method(identifier id, const std::vector<value>& args)
{
    return creature::call_method(id, args);
}

void Player::set_attribute(identifier id, value v)
{
    creature::set_attribute(id, v);
}

// Only the magic update runs here.
void Player::update()
{
    update_magic();
}

bool Player::blocks_missile(int /*damage_type*/) const
{
    // Missiles are stopped while game::hp is nonzero, whatever their damage type.
    return game::hp != 0;
}

int Player::get_width() const
{
    return 32;
}

int Player::get_height() const
{
    // Crouched she is 32 pixels tall, otherwise 48.
    return move_state == crouched ? 32 : 48;
}

bool Player::is_dying() const
{
    // Dying exactly when game::hp is 0.
    return game::hp == 0;
}

void Player::entered()
{
}

void Player::update_look_state()
{
}

}
