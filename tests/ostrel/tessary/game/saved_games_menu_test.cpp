/*
 * Tests the menu that erases saved games by driving it with scripted key presses over a temporary
 * folder that stands in as the user folder. SetUp points the user folder at that temporary folder
 * and keeps the old one, and TearDown puts it back before the base fixture tears down. save writes
 * each game together with its ".bak" copy. files takes a snapshot of the folder's file names, so a
 * test can check that a run left the folder unchanged.
 */
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/savegame_name.hpp"
#include "ostrel/tessary/interaction/window_script.hpp"
#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::scripted_input;

// Key codes that the scripted inputs press.
const int down = SDLK_DOWN, accept = SDLK_RETURN, escape = SDLK_ESCAPE;

// The delete menu over a per-user folder of its own.
class delete_menu : public lantrix_test::scripted_window_fixture {
protected:
    void SetUp() override
    {
        scripted_window_fixture::SetUp();
        // The user folder is kept here so that TearDown can restore it for later tests.
        previous_user_dir = get_user_dir();
        // From here on, saved_game_names and erase_saved_games see only the files this test
        // writes.
        set_user_dir(folder.path().string());
    }

    void TearDown() override
    {
        // Restored in the reverse order of SetUp.
        set_user_dir(previous_user_dir);
        scripted_window_fixture::TearDown();
    }

    void run(const std::vector<scripted_input>& inputs)
    {
        // The menu runs inside the scripted window, which feeds it the inputs in order.
        run_inputs(
            [] {
                game::erase_saved_games();
                return 0;
            },
            inputs);
    }

    // Saved games as the folder lists them, with their ".bak" copies.
    void save(const std::vector<std::string>& names) const
    {
        for (const std::string& name : names)
            for (const char* suffix : {"", ".bak"})
                lantrix_test::write_file(folder.file(game_name_to_file_name(name) + suffix), name);
    }

    std::set<std::string> files() const
    {
        std::set<std::string> found;
        for (const auto& entry : boost::filesystem::directory_iterator(folder.path()))
            found.insert(entry.path().filename().string());
        return found;
    }

    lantrix_test::temp_folder folder;
    std::string previous_user_dir;
};

TEST_F(delete_menu, deletes_the_chosen_game_after_its_confirmation_and_keeps_the_backup)
{
    save({"First", "Second"});
    // The test picks games by the order the listing gives, not the order they were saved in,
    // because the menu shows them in that listing order.
    const std::vector<std::string> listed = saved_game_names();
    ASSERT_EQ(listed.size(), 2u);
    // Down moves to the second game, the first accept chooses it, and the second accept confirms
    // the deletion. Only the game file goes; its ".bak" and the other game stay.
    run({{down}, {accept}, {accept}});
    EXPECT_FALSE(boost::filesystem::exists(folder.file(game_name_to_file_name(listed[1]))));
    EXPECT_TRUE(boost::filesystem::exists(folder.file(game_name_to_file_name(listed[1]) + ".bak")));
    EXPECT_TRUE(boost::filesystem::exists(folder.file(game_name_to_file_name(listed[0]))));
}

TEST_F(delete_menu, cancelling_either_menu_deletes_nothing)
{
    save({"Only"});
    const std::set<std::string> before = files();
    // Escape leaves the list of games at once.
    run({{escape}});
    EXPECT_EQ(files(), before);
    // Accept chooses the only game, then down and accept take the other answer in the
    // confirmation; the folder must still be unchanged.
    run({{accept}, {down}, {accept}});
    EXPECT_EQ(files(), before);
    // Escape in the confirmation cancels as well.
    run({{accept}, {escape}});
    EXPECT_EQ(files(), before);
}

TEST_F(delete_menu, without_saved_games_shows_nothing)
{
    // The folder holds a file but no saved game, so no menu opens and no input is needed.
    lantrix_test::write_file(folder.file("config"), "");
    run({});
    EXPECT_FALSE(game::has_saved_games());
}

}
