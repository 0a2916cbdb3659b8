#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_HEROINE_FIXTURE_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_HEROINE_FIXTURE_HPP

// The heroine standing still on a floor, driven through her step with the
// keys a player holds, in a room of 20 by 15 cells: a floor along row 10
// (its top at y 320) up to the wall of column 15, water in columns 0 to 4
// above the floor and, in column 5, only in the 32 pixels above it. Life
// 20, mana 10, an empty inventory.

#include <map>
#include <string>
#include <vector>

#include "effects_fixture.hpp"
#include "heroine_keys.hpp"
#include "ostrel/tessary/game/entity/missile.hpp"
#include "ostrel/tessary/game/entity/missile_type.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/level/played_sounds.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"
#include "support/held_keys.hpp"

namespace lantrix_test {

// Her anchor pixel row when she stands on the floor (her feet 48 lower),
// a dry column, a wet one, and one wet only below her standing anchor.
constexpr int standing_y = 272;
constexpr int dry_x = 200;
constexpr int wet_x = 48;
constexpr int shallow_x = 176;

class heroine_test : public effects_test {
protected:
    void SetUp() override
    {
        effects_test::SetUp();
        std::map<int, int> bounds, flags;
        for (int row = 0; row < 15; ++row)
            bounds[wall_column + 20 * row] = block;
        for (int column = 0; column < wall_column; ++column)
            bounds[column + 20 * 10] = block;
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 5; ++column)
                flags[column + 20 * row] = 0x01;
        flags[5 + 20 * 9] = 0x01;
        enter(bounds, flags, 20, 15);
        reset();
    }

    void TearDown() override
    {
        reset();
        set_life_and_mana(0, 0);
        ostrel::tessary::game::world().frame = 0;
        effects_test::TearDown();
    }

    // A new room's start: no objects, the first step, nothing carried.
    static void reset()
    {
        namespace game = ostrel::tessary::game;
        game::objects().clear();
        game::world().frame = 1;
        game::get_inventory() = ostrel::tessary::Inventory();
        game::objects().speech_bubbles.clear();
        set_life_and_mana(20, 10);
    }

    static void set_life_and_mana(int life, int mana)
    {
        ostrel::tessary::game::world().hp = ostrel::tessary::game::world().mhp = life;
        ostrel::tessary::game::world().mp = ostrel::tessary::game::world().mmp = mana;
    }

    // A new heroine at the pixel, added to the game's objects.
    ostrel::tessary::ptr<ostrel::tessary::Player> place(int x = dry_x, int facing = 2)
    {
        her = new ostrel::tessary::Player(x, standing_y, facing);
        ostrel::tessary::game::add_object(her);
        return her;
    }

    // Gives her n of the item and wears it.
    static void wear(int item, int n = 1)
    {
        ostrel::tessary::game::get_inventory().add(item, n);
        ostrel::tessary::game::get_inventory().equip(item);
    }

    // One of her steps with exactly these keys held.
    void step(const keys& k = no_keys)
    {
        held.step(k);
        her->update();
    }

    void steps(int n, const keys& k = no_keys)
    {
        for (int i = 0; i < n; ++i)
            step(k);
    }

    // The missiles in the game as "NAME x y vx vy", pixels and 1/4 pixel
    // per step.
    static std::vector<std::string> missiles()
    {
        std::vector<std::string> found;
        const auto& table = *ostrel::tessary::singleton_helper<ostrel::tessary::missile_data>::get_ptr();
        for (const auto& e : ostrel::tessary::game::objects().objects)
            if (const auto* m = dynamic_cast<const ostrel::tessary::Missile*>(e.get()))
                found.push_back(table.get(m->type).name + " " + std::to_string(m->get_pixel_x()) + " "
                                + std::to_string(m->get_pixel_y()) + " " + std::to_string(m->vx) + " "
                                + std::to_string(m->vy));
        return found;
    }

    // The sounds played since the last call, without their place.
    std::vector<std::string> sounds()
    {
        std::vector<std::string> found;
        for (const std::string& heard : played.take())
            found.push_back(heard.substr(0, heard.find(' ')));
        return found;
    }

    played_sounds played;

    ostrel::tessary::ptr<ostrel::tessary::Player> her;
    held_keys held;
};

}

#endif
