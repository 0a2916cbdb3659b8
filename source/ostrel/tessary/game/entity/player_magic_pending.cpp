// Temporary until the heroine's magic and appearance land.
#include "ostrel/tessary/game/entity/player.hpp"

namespace ostrel::tessary {

// Every member here has an empty body: calls change nothing, get_cast_rel_xy yields 0 and
// get_bitmap_descs an empty list.
void Player::update_magic() {}
void Player::do_fire() {}
void Player::start_casting() {}
void Player::launch_missile(const std::string&, int) {}
int Player::get_cast_rel_xy(bool) const { return 0; }
void Player::update_fire_beam() {}
void Player::launch_water_spark(int) {}
void Player::take_damage(int, int) {}
std::vector<bitmap_desc> Player::get_bitmap_descs() const { return {}; }
void Player::add_magic_bitmap_descs(std::vector<bitmap_desc>&, int, int) const {}
void Player::add_fire_beam_bitmap_descs(std::vector<bitmap_desc>&, int, int) const {}
void Player::draw_subpixel(const game::view&, int, int) const {}

}
