/*
 * Tests the game menu title and the cheat line for a game variable. The title names the chapter in
 * Roman numerals and the difficulty in words. The cheat line shows a variable together with its
 * current value.
 */
#include "ostrel/tessary/game/game_menus.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "game_state_fixtures.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_var_cheat.hpp"

namespace {

using namespace ostrel::tessary;

class game_menu_texts : public lantrix_test::game_state_test {};

TEST_F(game_menu_texts, the_title_names_the_chapter_and_the_difficulty)
{
    // Chapters 0, 8, -1 and INT_MAX and difficulties 3, -1 and INT_MIN show as "?", each part
    // apart from the other, as INT_MAX with difficulty 2 gives "Chapter ? - Hard".
    const struct {
        int chapter, difficulty;
        std::string title;
    } rows[] = {
        {1, 0, "Chapter I - Easy"},   {4, 1, "Chapter IV - Normal"}, {7, 2, "Chapter VII - Hard"},
        {0, 3, "Chapter ? - ?"},      {8, -1, "Chapter ? - ?"},       {-1, INT_MIN, "Chapter ? - ?"},
        {INT_MAX, 2, "Chapter ? - Hard"},
    };
    for (const auto& r : rows) {
        game::var("chapter") = r.chapter;
        game::var("difficulty") = r.difficulty;
        EXPECT_EQ(game::detail::game_menu_title(), r.title) << r.chapter << " " << r.difficulty;
    }
}

TEST_F(game_menu_texts, a_variable_line_shows_the_value_of_the_moment)
{
    game::var("gold") = 12;
    EXPECT_EQ(game_var_cheat1("gold"), "gold = 12");
    // The line is built at each call, so it follows the change to -3.
    game::var("gold") = -3;
    EXPECT_EQ(game_var_cheat1("gold"), "gold = -3");
}

}
