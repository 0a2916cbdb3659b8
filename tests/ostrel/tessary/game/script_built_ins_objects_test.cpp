/*
 * Tests the script built-ins that change the player's inventory and that create items, corpses and
 * monsters in the level, running each script through run_game_script. SetUp empties the inventory
 * and names the level, so the flags that created objects set land under "keep/hall"; TearDown
 * empties the inventory again. carried reads an item straight out of the inventory. only_object_as
 * checks that the game holds exactly one object and returns it as the type the test expects.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_level_fixtures.hpp"
#include "game_script_run.hpp"
#include "ostrel/tessary/game/entity/corpse.hpp"
#include "ostrel/tessary/game/entity/inventory_object.hpp"
#include "ostrel/tessary/game/entity/monster.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::run_game_script;
using lantrix_test::logged_lines;
using lines = std::vector<std::string>;

// The game tests' items with an empty inventory, in a level whose flags the
// created objects can set.
class script_built_ins_over_the_game : public lantrix_test::game_level_test {
protected:
    void SetUp() override
    {
        game_level_test::SetUp();
        game::get_inventory() = Inventory();
        // Level flags are stored under this name, as the check of level_flags["keep/hall"] shows.
        game::world().level_name = "keep/hall";
    }

    void TearDown() override
    {
        // The inventory is emptied again so the next test starts with nothing carried.
        game::get_inventory() = Inventory();
        game_level_test::TearDown();
    }

    static const Inventory::Item& carried(const std::string& name)
    {
        return game::get_inventory().items[item_name_to_num(name)];
    }

    // A monster type of the text under a name of the test's own.
    static std::string add_monster_type(const std::string& text)
    {
        // The counter lives for the whole run, so each call writes a monster file under a new
        // name, even across tests.
        static int types = 0;
        const std::string name = "built_ins_monster_" + std::to_string(++types);
        lantrix_test::add_data_files({{"monsters/" + name + ".txt", text}});
        return name;
    }

    template <typename T>
    static T& only_object_as()
    {
        const std::vector<ptr<entity>> objects = game::get_objects();
        // A wrong count is recorded as a failure but the code goes on. An empty list or an object
        // of another type then throws, so the test stops instead of dereferencing null.
        EXPECT_EQ(objects.size(), 1u);
        T* found = objects.empty() ? nullptr : dynamic_cast<T*>(objects[0].get());
        if (!found)
            throw std::logic_error("not the object expected");
        return *found;
    }
};

TEST_F(script_built_ins_over_the_game, receiving_puts_on_only_an_item_the_player_had_none_of)
{
    // Receiving 2 of an item the player had none of puts it on.
    run_game_script("player_receive(\"SPELL_LIGHT\", 2)\n");
    EXPECT_EQ(carried("SPELL_LIGHT").count, 2);
    EXPECT_TRUE(carried("SPELL_LIGHT").equipped);
    // Receiving one more of an item that is held but not worn adds to the count without putting it
    // on.
    run_game_script("player_unequip(\"SPELL_LIGHT\")\nplayer_receive(\"SPELL_LIGHT\")\n");
    EXPECT_EQ(carried("SPELL_LIGHT").count, 3);
    EXPECT_FALSE(carried("SPELL_LIGHT").equipped);
    // Worked: a count of 3 with nothing worn gives 3 * 10 + 0 = 30.
    EXPECT_EQ(run_game_script("return player_has(\"SPELL_LIGHT\") * 10 + player_has_equipped(\"SPELL_LIGHT\")\n")
                  .to_int(),
              30);
    run_game_script("player_equip(\"SPELL_LIGHT\")\n");
    EXPECT_EQ(run_game_script("return player_has_equipped(\"SPELL_LIGHT\")\n").to_int(), 1);
}

TEST_F(script_built_ins_over_the_game, taking_away_never_puts_on_and_unequipping_what_is_not_worn_does_nothing)
{
    // A negative count is stored as given, and the item is not put on. Unequipping a coin that is
    // not held leaves its count at 0.
    run_game_script("player_receive(\"COLLAR_SPELL_SUPPRESSION\", -1)\nplayer_unequip(\"GOLD_COIN\")\n");
    EXPECT_EQ(carried("COLLAR_SPELL_SUPPRESSION").count, -1);
    EXPECT_FALSE(carried("COLLAR_SPELL_SUPPRESSION").equipped);
    EXPECT_EQ(carried("GOLD_COIN").count, 0);
    // Receiving 0 of an item that was never held does not put it on.
    EXPECT_EQ(run_game_script("player_receive(\"SPELL_LIGHT\", 0)\nreturn player_has_equipped(\"SPELL_LIGHT\")\n")
                  .to_int(),
              0);
}

TEST_F(script_built_ins_over_the_game, an_item_name_the_table_lacks_ends_the_script)
{
    // Every built-in that takes an item name fails with the same message, and create_item leaves
    // no object behind.
    for (const char* call : {"player_has(\"ROCK\")", "player_receive(\"ROCK\", 1)", "player_equip(\"ROCK\")",
                             "player_unequip(\"ROCK\")", "player_has_equipped(\"ROCK\")",
                             "create_item(0, 0, -1, \"ROCK\")"}) {
        try {
            run_game_script(std::string(call) + "\n");
            ADD_FAILURE() << call << " gave no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Illegal item name: 'ROCK'") << call;
        }
    }
    EXPECT_TRUE(game::get_objects().empty());
}

TEST_F(script_built_ins_over_the_game, a_created_item_lies_in_the_game_with_its_count_speeds_and_flag)
{
    // The arguments are x, y, level flag, item name, count, vx and vy. Positions are stored scaled
    // by 8, which is why the checks divide x and y by 8 to get back 40 and 50.
    const value made = run_game_script("return create_item(40, 50, 7, \"GOLD_COIN\", 5, 3, -4)\n");
    const InventoryObject& pickup = only_object_as<InventoryObject>();
    EXPECT_EQ(made.to_object_ptr().get(), &pickup);
    EXPECT_EQ(pickup.item, item_name_to_num("GOLD_COIN"));
    EXPECT_EQ(std::vector<int>({pickup.x / 8, pickup.y / 8, pickup.count, pickup.vx, pickup.vy}),
              std::vector<int>({40, 50, 5, 3, -4}));
    EXPECT_TRUE(game::get_level_flag(7));
    game::objects().clear();
    // Without the last three arguments the item gets a count of 1 and no speed.
    run_game_script("create_item(1, 2, -1, \"GOLD_COIN\")\n");
    const InventoryObject& plain = only_object_as<InventoryObject>();
    EXPECT_EQ(std::vector<int>({plain.count, plain.vx, plain.vy}), std::vector<int>({1, 0, 0}));
}

TEST_F(script_built_ins_over_the_game, a_created_corpse_shows_the_named_tile_without_style)
{
    // The arguments are x, y, level flag, dx, dy, tileset and tile index. Note that dx (-2) comes
    // before dy (3).
    const value made = run_game_script("return create_corpse(60, 70, 4, -2, 3, \"game_tiles\", 1)\n");
    const Corpse& corpse = only_object_as<Corpse>();
    EXPECT_EQ(made.to_object_ptr().get(), &corpse);
    EXPECT_EQ(std::vector<int>({corpse.x / 8, corpse.y / 8, corpse.dx, corpse.dy}), std::vector<int>({60, 70, -2, 3}));
    EXPECT_EQ(corpse.sequence.tileset, "game_tiles");
    EXPECT_EQ(corpse.sequence.index, 1);
    EXPECT_EQ(corpse.sequence.style, 0);
    EXPECT_TRUE(game::get_level_flag(4));
}

TEST_F(script_built_ins_over_the_game, created_monsters_receive_their_init_value_and_only_one_made_with_an_id_a_flag)
{
    // The init handler logs the value it receives, so the log shows what each create call passed
    // to it.
    const std::string type = add_monster_type("on init: log(\"init %s\", arg)\n");
    value made;
    // The fourth argument of create_monster, here 9, reaches the init handler.
    EXPECT_EQ(logged_lines([&] { made = run_game_script("return create_monster(10, 20, \"" + type + "\", 9)\n"); }),
              lines{"init 9"});
    EXPECT_EQ(made.to_object_ptr().get(), &only_object_as<Monster>());
    EXPECT_EQ(only_object_as<Monster>().x / 8, 10);
    // A plain create_monster sets no level flag.
    EXPECT_TRUE(game::world().level_flags["keep/hall"].empty());
    game::objects().clear();
    // create_monster_with_id takes the id before the type and sets level flag 3. Its init handler
    // receives 0.
    EXPECT_EQ(logged_lines([&] { run_game_script("create_monster_with_id(10, 20, 3, \"" + type + "\")\n"); }),
              lines{"init 0"});
    EXPECT_EQ(only_object_as<Monster>().y / 8, 20);
    EXPECT_EQ(game::world().level_flags["keep/hall"], std::set<int>{3});
}

TEST_F(script_built_ins_over_the_game, a_monster_type_without_a_file_ends_the_script)
{
    // A monster type with no data file throws file_not_found, and no object is added.
    EXPECT_THROW(run_game_script("create_monster(0, 0, \"no_such_monster\")\n"), ostrel::file_not_found);
    EXPECT_TRUE(game::get_objects().empty());
}

TEST_F(script_built_ins_over_the_game, the_overlay_text_shows_for_100_steps_unless_told)
{
    // Without a count, the overlay text stays for 100 ticks.
    run_game_script("set_overlay_text(\"The keep\")\n");
    EXPECT_EQ(game::world().overlay_text, "The keep");
    EXPECT_EQ(game::world().overlay_text_ticks, 100);
    run_game_script("set_overlay_text(\"The tower\", 7)\n");
    EXPECT_EQ(game::world().overlay_text, "The tower");
    EXPECT_EQ(game::world().overlay_text_ticks, 7);
}

TEST_F(script_built_ins_over_the_game, selling_with_nothing_sellable_shows_no_window)
{
    // The call returns 0 because the empty inventory has nothing to sell.
    EXPECT_EQ(run_game_script("return sell_menu()\n").to_int(), 0);
}

}
