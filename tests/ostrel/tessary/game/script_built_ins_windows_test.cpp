#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "game_level_fixtures.hpp"
#include "game_script_run.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/game/inventory/item_table.hpp"
#include "ostrel/tessary/interaction/window_script.hpp"
#include "ostrel/util/exception.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::run_game_script;

// Scripts whose built-ins open windows, run beneath the window driver with
// the game tests' items and an empty inventory.
class script_built_in_windows : public lantrix_test::scripted_window_fixture {
protected:
    static void SetUpTestSuite()
    {
        scripted_window_fixture::SetUpTestSuite();
        lantrix_test::add_game_level_data();
    }

    void SetUp() override
    {
        scripted_window_fixture::SetUp();
        lantrix_test::reset_game();
        game::get_inventory() = Inventory();
    }

    void TearDown() override
    {
        game::get_inventory() = Inventory();
        lantrix_test::reset_game();
        scripted_window_fixture::TearDown();
    }

    // The script's result, with the inputs given to the windows it opens.
    int run(const std::string& script, const std::vector<lantrix_test::scripted_input>& inputs)
    {
        return run_inputs([&] { return run_game_script(script).to_int(); }, inputs);
    }
};

TEST_F(script_built_in_windows, the_menu_of_a_story_box_gives_the_chosen_answer_from_0_or_minus_1)
{
    const std::string ask = "return story_box_menu(0xFF8000, \"Go \\\"on\\\"?\", \"yes\", \"no\", 3)\n";
    EXPECT_EQ(run(ask, {SDLK_RETURN}), 0);
    EXPECT_EQ(run(ask, {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}), 2);
    EXPECT_EQ(run(ask, {SDLK_LCTRL}), -1);
}

TEST_F(script_built_in_windows, a_story_box_takes_a_portrait_only_from_four_arguments)
{
    // A third argument alone names no tile set that is read; a set that the
    // archives lack is empty, and a tile the set lacks shows no portrait.
    EXPECT_EQ(run("story_box(0xFFFFFF, \"Hello\", \"no_such_set\")\nreturn 5\n", {SDLK_RETURN}), 5);
    EXPECT_EQ(run("return story_box(0xFFFFFF, \"Hello\", \"portrait\", 0)\n", {SDLK_RETURN}), 0);
    EXPECT_EQ(run("story_box(0xFFFFFF, \"Hello\", \"portrait\", 99)\nreturn 6\n", {SDLK_RETURN}), 6);
    EXPECT_EQ(run("story_box(0xFFFFFF, \"Hello\", \"no_such_set\", 0)\nreturn 7\n", {SDLK_RETURN}), 7);
}

TEST_F(script_built_in_windows, shops_run_their_windows_over_the_inventory)
{
    game::get_inventory().add(item_name_to_num("GOLD_COIN"), 3);
    EXPECT_EQ(run("return buy_menu(\"SPELL_LIGHT\", \"GOLD_COIN\") + 4\n", {SDLK_ESCAPE}), 4);
    EXPECT_EQ(run("return sell_menu()\n", {SDLK_ESCAPE}), 1);
    EXPECT_THROW(run_game_script("buy_menu(\"GOLD_COIN\", \"ROCK\")\n"), std::runtime_error);
}

TEST_F(script_built_in_windows, a_cutscene_missing_from_the_archives_ends_the_script)
{
    EXPECT_THROW(run_game_script("play_cutscene(\"no_such_scene\")\n"), ostrel::file_not_found);
}

}
