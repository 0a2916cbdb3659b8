#ifndef LANTRIX_TESTS_SUPPORT_STAND_IN_PLAYER_HPP
#define LANTRIX_TESTS_SUPPORT_STAND_IN_PLAYER_HPP

// A player for whole-program runs while the game has no player class of its
// own: levels place it, games save and load it, and it stands still.

#include "ostrel/tessary/game/entity/entity.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace lantrix_test {

class stand_in_player : public ostrel::tessary::entity {
public:
    stand_in_player(int x, int y) : entity(x, y, -1) {}
    explicit stand_in_player(ostrel::tessary::deserializer& d) : entity(d) {}

    void draw_subpixel(const ostrel::tessary::game::view&, int, int) const override {}
    int get_width() const override { return 16; }
    int get_height() const override { return 32; }
    bool is_always_active() const override { return true; }
};

inline const ostrel::tessary::serializable_class<stand_in_player> stand_in_player_class("test_stand_in_player");

// Stand-in until the heroine is the game's default player.
inline void install_stand_in_player()
{
    ostrel::tessary::game::set_player_class(
        {[](int x, int y, int) { return ostrel::tessary::ptr<ostrel::tessary::entity>(new stand_in_player(x, y)); },
         [](const ostrel::tessary::ptr<ostrel::tessary::entity>&) {},
         [](const ostrel::tessary::entity& e) { return dynamic_cast<const stand_in_player*>(&e) != nullptr; }});
}

}

#endif
