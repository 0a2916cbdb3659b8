/*
 * Lets the player pick a saved game from a pulldown menu and delete its file after a second menu
 * confirms it. Names come from saved_game_names and paths from game_name_to_file_name, so the
 * files deleted are the ones that were listed.
 */
#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"

namespace ostrel::tessary::game {

// The name must be legal, since game_name_to_file_name asserts it; a file that is already gone is
// not an error for remove.
void erase_saved_game(const std::string& name)
{
    boost::filesystem::remove(get_user_file(game_name_to_file_name(name)));
}

void erase_saved_games()
{
    const std::vector<std::string> names = saved_game_names();
    if (names.empty())
        return;
    // A negative result means no row was chosen, and nothing is deleted.
    const int chosen = pulldown_menu(names, 0);
    if (chosen < 0)
        return;
    const std::string& name = names[chosen];
    // Only row 0 deletes; Cancel or leaving the menu keeps the file.
    if (pulldown_menu({"Delete '" + name + "'", "Cancel"}, 0) == 0)
        erase_saved_game(name);
}

bool has_saved_games()
{
    return !saved_game_names().empty();
}

}
