#include <optional>
#include <string>
#include <vector>

#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_script.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/game/mini_map/mini_map_data.hpp"
#include "ostrel/tessary/game/new_game_settings.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/util/singleton_helper.hpp"

namespace ostrel::tessary::game {

using namespace detail;

namespace {

// Steps for which "Press F1 for help" shows at the start of a new game.
const int new_game_help_hint_ticks = 128;

}

void detail::begin_new_game(const new_game_settings& settings, const game_script& script)
{
    reset_running_game();
    // The handler reads both; "chapter" is the menu's index from 0 here.
    var("difficulty") = settings.difficulty;
    var("chapter") = settings.chapter;
    script.handle_event(game_script::new_game);
    // The handler set the maxima.
    world().hp = world().mhp;
    world().mp = world().mmp;

    if (world().new_level.empty()) {
        session().game_over = true;
        return;
    }
    std::string first_level;
    first_level.swap(world().new_level);
    // Entered directly: there is no game yet that an auto-save could keep.
    enter_level(first_level, world().new_entry);
    do_save_state_snapshot();
    world().snapshot_requested = false;
    session().help_overlay_ticks = new_game_help_hint_ticks;
}

namespace {

// Asks for the name, the difficulty and the chapter, then begins the game
// with the program's game script.
void start_new_game()
{
    // Nothing of an earlier game may show on the new game's mini map, and
    // the dialog starts on an empty name.
    session().mini_maps = mini_map_data();
    session().game_name.clear();
    const std::optional<new_game_settings> settings = ask_new_game_settings(session().game_name);
    if (settings)
        begin_new_game(*settings, *singleton_helper<game_script>::get_ptr());
}

}

void start()
{
    enable_auto_save();
    std::vector<std::string> choices{"New Game"};
    const std::vector<std::string> saved = saved_game_names();
    choices.insert(choices.end(), saved.begin(), saved.end());
    const int chosen = pulldown_menu(choices, 0);
    if (chosen == 0)
        start_new_game();
    else if (chosen > 0)
        load_game(choices[chosen]);
}

void start(const std::string& file_name)
{
    load_game(file_name_to_game_name(file_name));
}

}
