#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TARGET_ENTITY_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TARGET_ENTITY_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/entity.hpp"

namespace lantrix_test {

// A collider for missiles and effects: it stops what `blocks` says, takes a
// side and records the damage it takes as "amount type".
class target_entity : public ostrel::tessary::entity {
public:
    target_entity(int x, int y, int alignment) : entity(x, y, -1), alignment(alignment) {}

    void draw_subpixel(const ostrel::tessary::game::view&, int, int) const override {}
    bool blocks_missile(int damage_type) const override
    {
        asked.push_back(damage_type);
        return blocks;
    }
    void take_damage(int amount, int damage_type) override
    {
        damage.push_back(std::to_string(amount) + " " + std::to_string(damage_type));
    }
    int get_alignment() const override { return alignment; }

    int alignment;
    bool blocks = true;
    std::vector<std::string> damage;
    // The damage types asked about.
    mutable std::vector<int> asked;
};

}

#endif
