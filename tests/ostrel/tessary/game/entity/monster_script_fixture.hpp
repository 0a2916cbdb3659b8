#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_MONSTER_SCRIPT_FIXTURE_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_MONSTER_SCRIPT_FIXTURE_HPP

// Monsters of tiny type files acting through their handlers in a room of 20
// by 15 cells of 32 pixels: a floor along row 10 from column 0 to 9 (its
// top at y 320, its ledge at x 320), a ceiling along row 2 over the same
// columns (its underside at y 96) and a wall filling column 15 (from x 480).
// The heroine is an 8 by 8 creature of alignment 1.

#include <map>
#include <string>
#include <vector>

#include "effects_fixture.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "test_creature.hpp"

namespace lantrix_test {

constexpr int floor_top = 320;
constexpr int ledge_x = 320;
constexpr int ceiling_underside = 96;

class monster_scripts : public effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        std::map<int, int> bounds;
        for (int column = 0; column < 10; ++column) {
            bounds[column + 20 * 10] = block;
            bounds[column + 20 * 2] = block;
        }
        for (int row = 0; row < 15; ++row)
            bounds[wall_column + 20 * row] = block;
        enter(bounds, {}, 20, 15);
        reset();
        player = ostrel::tessary::ptr<test_creature>(new test_creature(400, 40));
        player->width = 8;
        player->height = 8;
        player->alignment = 1;
        ostrel::tessary::game::objects().player = player;
    }

    void TearDown() override
    {
        reset();
        effects_test::TearDown();
    }

    static void reset()
    {
        ostrel::tessary::game::objects().clear();
        ostrel::tessary::game::objects().player = nullptr;
        ostrel::tessary::game::world().frame = 0;
    }

    // A monster of a new type of that text at pixel (x, y).
    static ostrel::tessary::ptr<ostrel::tessary::Monster> make(const std::string& text, int x, int y)
    {
        static int types = 0;
        const std::string name = "monster_script_test_" + std::to_string(++types);
        add_data_files({{"monsters/" + name + ".txt", text}});
        return ostrel::tessary::ptr<ostrel::tessary::Monster>(
            dynamic_cast<ostrel::tessary::Monster*>(ostrel::tessary::create_monster(x, y, name, 0).get()));
    }

    // The lines its "interact" handler logs; the handler is the text.
    static std::vector<std::string> interact(ostrel::tessary::Monster& m)
    {
        std::vector<std::string> kept;
        for (const std::string& line : lantrix_test::logged_lines([&] { m.interact(); }))
            if (line.rfind("Loading ", 0) != 0)
                kept.push_back(line);
        return kept;
    }

    // Puts the heroine's 8 by 8 box with its top-left corner at (left, top).
    void place_player(int left, int top)
    {
        player->set_x(left + 4);
        player->set_y(top + 4);
    }

    // The objects the game holds of class T, in order.
    template <class T>
    static std::vector<T*> added()
    {
        std::vector<T*> found;
        for (const ostrel::tessary::ptr<ostrel::tessary::entity>& e : ostrel::tessary::game::objects().objects)
            if (T* t = dynamic_cast<T*>(e.get()))
                found.push_back(t);
        return found;
    }

    ostrel::tessary::ptr<test_creature> player;
};

}

#endif
