#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TEST_CREATURE_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_TEST_CREATURE_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/game/entity/creature.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"

namespace lantrix_test {

// A creature whose sprite, facing, box, side, splatter and dying a test
// sets, as a subclass would answer them from its own state. It records the
// damage it takes and, at each of its deaths, how many objects the game
// held by then.
struct test_creature : ostrel::tessary::creature {
    test_creature(int x = 0, int y = 0) : creature(x, y, -1) {}
    explicit test_creature(ostrel::tessary::deserializer& d) : creature(d) {}

    std::vector<ostrel::tessary::bitmap_desc> get_bitmap_descs() const override { return layers; }
    bool is_facing_right() const override { return facing_right; }
    int get_width() const override { return width; }
    int get_height() const override { return height; }
    int get_vis_width() const override { return vis_width; }
    int get_alignment() const override { return alignment; }
    int get_splatter_type() const override { return splatter; }
    bool is_dying() const override { return dying; }
    void handle_death() override { deaths.push_back(ostrel::tessary::game::objects().objects.size()); }
    void take_damage(int amount, int damage_type) override
    {
        damage.push_back(std::to_string(amount) + " " + std::to_string(damage_type));
    }

    std::vector<ostrel::tessary::bitmap_desc> layers;
    bool facing_right = true;
    int width = 32;
    int height = 32;
    int vis_width = 32;
    int alignment = 0;
    int splatter = 0;
    bool dying = false;
    std::vector<std::size_t> deaths;
    std::vector<std::string> damage;
};

inline ostrel::tessary::bitmap_desc layer(const std::string& set, int index, int x, int y, bool tinted,
                                          int style = 0)
{
    ostrel::tessary::bitmap_desc d;
    d.sequence = ostrel::tessary::TileSequenceId(set, index, style);
    d.x = x;
    d.y = y;
    d.frame = 0;
    d.tinted = tinted;
    return d;
}

}

#endif
