#ifndef OSTREL_TESSARY_GAME_GAME_INTERACTION_HPP
#define OSTREL_TESSARY_GAME_GAME_INTERACTION_HPP

#include "ostrel/tessary/interaction/interaction.hpp"

namespace ostrel::tessary {

// The game screen: one game step per logic step and a frame at the view
// between the last two steps. It ends after the step that leaves no player
// or ends the game.
class GameInteraction : public Interaction {
public:
    void draw(int n) const override;
    int update() override;
};

}

#endif
