// The heroine in a game whose item table lacks most of the items her own
// code names: the rings that speed her charge and halve damage, and three
// of the four kinds of magic (the game tests' "items.txt" has ICE_MAGIC
// alone). What the table lacks counts 0 and is never worn.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_level_fixtures.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/game/entity/damage_type.hpp"
#include "ostrel/tessary/game/entity/player.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/held_keys.hpp"

namespace {

using namespace ostrel::tessary;
using lines = std::vector<std::string>;

class heroine_with_few_items : public lantrix_test::game_level_test {
protected:
    void SetUp() override
    {
        game_level_test::SetUp();
        the_display.open(lantrix_test::software_settings());
        const std::string area = lantrix_test::test_area("few_items");
        lantrix_test::add_map("few_items_room",
                              "tileset game_tiles\nsize 20 15\ncode" + lantrix_test::grid(20, 15, {{5 + 20 * 5, 0x11}}));
        lantrix_test::add_area(area, "room hall:\n    layer few_items_room primary\n");
        game::set_player_class(game::default_player_class());
        game::get_inventory() = Inventory();
        game::objects().speech_bubbles.clear();
        game::world().hp = game::world().mhp = 10;
        game::world().mp = game::world().mmp = 10;
        game::enter_level(area + "/hall", 1);
        heroine = ptr<Player>(dynamic_cast<Player*>(game::get_player().get()));
    }

    void TearDown() override
    {
        game::get_inventory() = Inventory();
        game_level_test::TearDown();
    }

    pixory::display the_display;
    ptr<Player> heroine;
};

TEST_F(heroine_with_few_items, charges_takes_cold_hits_and_shows_her_spells_without_the_missing_items)
{
    ASSERT_TRUE(heroine);
    Inventory::Item& ice_magic = game::get_inventory().items[item_name_to_num("ICE_MAGIC")];
    ice_magic = {2, true};
    const lines logged = lantrix_test::logged_lines([&] {
        lantrix_test::held_keys keys;
        // Fire held: she charges, the charging ring of ice looked for at
        // every fourth step.
        for (int step = 0; step < 12; ++step) {
            keys.step({SDLK_LALT});
            heroine->update();
        }
        EXPECT_NE(heroine->cast_state, Player::idle);
        // No ring of ice halves the cold.
        heroine->take_damage(4, damage_cold);
        EXPECT_EQ(game::world().hp, 6);
        // Select held, not casting: the spells she owns around her, each
        // looked up.
        heroine->cast_state = Player::idle;
        keys.step({SDLK_LSHIFT});
        for (int frame = 0; frame < 3; ++frame)
            game::draw_objects(game::view{0, 0, 0, 0});
    });
    for (const char* missing : {"RING_ICE", "ELECTRICAL_MAGIC"})
        EXPECT_LE(std::count(logged.begin(), logged.end(), std::string("Illegal item name: '") + missing + "'"), 1)
            << "logged once at most: " << missing;
}

}
