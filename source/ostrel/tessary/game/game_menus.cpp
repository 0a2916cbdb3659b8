/*
 * Opens the nested menus that the game's step asks for. open_requested_menus answers the inventory
 * and menu inputs, and auto-saves before the game menu, so its "Save and quit" item only has to
 * end the game. game_menu_title builds the game menu's heading from the "chapter" and "difficulty"
 * variables. death_menu either goes back to the state snapshot or saves and quits.
 */
#include "ostrel/tessary/game/game_menus.hpp"

#include <boost/format.hpp>

#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/help_interaction.hpp"
#include "ostrel/tessary/game/inventory/inventory.hpp"
#include "ostrel/tessary/interaction/config_menu.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"

namespace ostrel::tessary::game::detail {

namespace {

// Index 0 is the "?" for a chapter outside 1..7, so chapter 5 picks "V".
const char* const chapter_numerals[] = {"?", "I", "II", "III", "IV", "V", "VI", "VII"};
// Index 3 is the "?" for any difficulty outside 0..2.
const char* const difficulty_names[] = {"Easy", "Normal", "Hard", "?"};

enum game_menu_item { save_and_quit, settings, instructions };

void game_menu()
{
    // The results follow the labels' order, as game_menu_item does; any other result matches no
    // case, and the game goes on.
    switch (run_extended_menu(game_menu_title(), {"Save and quit", "Settings", "Instructions"}, 0)) {
    case save_and_quit:
        // Saved when the menu opened.
        end();
        break;
    case settings:
        config_menu();
        break;
    case instructions:
        show_help(0);
        break;
    }
}

}

void open_requested_menus()
{
    if (Input::get_strike(Input::inventory))
        get_inventory().menu();
    if (Input::get_strike(Input::menu)) {
        // Saved before the menu opens, so quitting from it keeps this state.
        auto_save();
        game_menu();
    }
}

std::string game_menu_title()
{
    const int chapter = var("chapter");
    // Unsigned, so that a negative difficulty names none.
    const unsigned difficulty = static_cast<unsigned>(var("difficulty"));
    // Chapter 3 with difficulty 1 gives "Chapter III - Normal"; difficulty -1 becomes a huge
    // unsigned value above 2 and gives "?".
    return (boost::format("Chapter %s - %s") % chapter_numerals[chapter >= 1 && chapter <= 7 ? chapter : 0]
            % difficulty_names[difficulty <= 2 ? difficulty : 3])
        .str();
}

void death_menu()
{
    // Item 0 is "Try again"; any other result quits.
    if (pulldown_menu({"Try again", "Quit"}, 0) == 0) {
        load_state_snapshot();
    } else {
        // Back at the snapshot first, so the file keeps the heroine alive.
        auto_save();
        end();
    }
}

}
