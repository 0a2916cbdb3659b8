#ifndef OSTREL_TESSARY_GAME_ENTITY_PLAYER_UNDERWATER_HPP
#define OSTREL_TESSARY_GAME_ENTITY_PLAYER_UNDERWATER_HPP

namespace ostrel::tessary {

class Player;

// Whether the map cell of her anchor is water; crouched, her anchor is
// taken 32 pixels lower, inside her lowered body.
bool is_player_underwater(const Player& p);

}

#endif
