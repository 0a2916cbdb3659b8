#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_PLAYER_FIXTURE_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_ENTITY_PLAYER_FIXTURE_HPP

// The heroine in rooms of 20 by 12 cells of 32 pixels whose row 10 is
// solid floor, with the keys she is steered by and the game reset around
// each test.

#include <map>
#include <string>

#include "effects_fixture.hpp"
#include "fresh_world.hpp"
#include "heroine_keys.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/entity/test_entity.hpp"
#include "ostrel/tessary/game/entity/world_objects.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "support/held_keys.hpp"

namespace lantrix_test {

constexpr int room_width = 20;
constexpr int floor_row = 10;
// Standing on the floor with the first chapter's body, 48 pixels high.
constexpr int floor_y = floor_row * 32 - 48;

// The heroine at pixel (x, y), facing right.
inline ostrel::tessary::ptr<ostrel::tessary::Player> heroine(int x = 160, int y = floor_y)
{
    return ostrel::tessary::ptr<ostrel::tessary::Player>(new ostrel::tessary::Player(x, y, 2));
}

class player_test : public movement_test {
protected:
    void SetUp() override
    {
        movement_test::SetUp();
        add_item_data();
        // What a hit that kills her throws about.
        add_effects_data();
        reset();
        ostrel::tessary::game::world().hp = ostrel::tessary::game::world().mhp = 100;
    }

    void TearDown() override
    {
        reset();
        movement_test::TearDown();
    }

    static void reset()
    {
        reset_world();
        ostrel::tessary::game::get_inventory() = ostrel::tessary::Inventory();
    }

    // Makes a room current: row 10 solid unless `floor` is false, further
    // bounds, flags and map codes keyed by cell index column + 20 * row.
    ostrel::tessary::Level& room(const std::map<int, int>& bounds = {}, const std::map<int, int>& codes = {},
                                 const std::map<int, int>& flags = {}, bool floor = true, int rows = 12)
    {
        static int rooms = 0;
        const std::string name = "player_room_" + std::to_string(++rooms);
        std::map<int, int> all = bounds;
        if (floor)
            for (int column = 0; column < room_width; ++column)
                all.emplace(column + room_width * floor_row, block);
        add_map(name, "tileset level_tiles\nsize " + std::to_string(room_width) + " " + std::to_string(rows)
                          + "\nbounds" + grid(room_width, rows, all) + "flags" + grid(room_width, rows, flags)
                          + "code" + grid(room_width, rows, codes));
        add_area(name, "room r:\n    layer " + name + " primary\n");
        ostrel::tessary::game::world().level = ostrel::tessary::get_level(name + "/r");
        ostrel::tessary::game::world().level_map = ostrel::tessary::game::world().level->primary_map;
        return *ostrel::tessary::game::world().level;
    }

    // n steps of the game's frame and her update with the keys held.
    void run(ostrel::tessary::Player& p, const keys& k, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            held.step(k);
            ++ostrel::tessary::game::world().frame;
            p.preupdate();
            p.update();
        }
    }

    // A balloon as the game keeps it; she only asks whether one is open.
    static void open_speech_bubble()
    {
        ostrel::tessary::game::objects().speech_bubbles.push_back(boost::shared_ptr<ostrel::tessary::speech_bubble>());
    }

    held_keys held;
};

}

#endif
