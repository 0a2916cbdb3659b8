// The real program's entry run on the world that the build packs, in a
// forked child of the test, driven by a script of keys on a clock of the
// test's own: from the intro through a new game, its saving and loading,
// to "Quit".

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "world_game_run.hpp"

namespace {

using namespace lantrix_test;
using new_game_run = world_game_run;

// A script that needs more keys than it has ends with the window closed:
// no "Shutting down..." then.
TEST_F(new_game_run, a_new_game_is_saved_listed_loaded_and_the_program_quits_in_order)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + save_and_quit
        // The chooser lists "New Game" and the one saved game, then plays it.
        + play_game + keys{down, ret} + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    EXPECT_TRUE(fs::exists(saved_game()));
    EXPECT_TRUE(fs::exists(saved_game() + ".bak")) << "saved again by the game menu";
    expect_never_logged("No player after entering level");
    expect_never_logged("illegal game state");
    expect_never_logged("damaged");
}

TEST_F(new_game_run, the_same_keys_write_the_same_saved_game)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script), testing::ExitedWithCode(0), "");
    const std::string first = read_file(saved_game());
    ASSERT_FALSE(first.empty());
    fs::remove(saved_game());
    fs::remove(saved_game() + ".bak");
    EXPECT_EXIT(run_keys_here({}, script), testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_file(saved_game()), first);
}

// The desktop hands over a saved game as the last argument: it is played at
// once, and the title screen follows without the intro.
TEST_F(new_game_run, a_saved_game_on_the_command_line_is_played_then_the_title_follows)
{
    EXPECT_EXIT(run_keys_here({}, skip_cutscene + play_game + new_game_named_ann + save_and_quit + quit),
                testing::ExitedWithCode(0), "");
    fs::remove(saved_game() + ".bak");
    EXPECT_EXIT(run_keys_here({saved_game()}, save_and_quit + quit), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    EXPECT_TRUE(fs::exists(saved_game() + ".bak")) << "saved again by the game menu";
}

// A file that is no saved game of ours leads to the ordinary start.
TEST_F(new_game_run, a_command_line_file_that_is_no_saved_game_gives_the_ordinary_start)
{
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"not a saved game's name", user_folder() + "/notes.txt"},
        {"a saved game's name, but no such file", user_folder() + "/Nobody.lantrix_saga_savegame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(run_keys_here({c.file}, skip_cutscene + quit), testing::ExitedWithCode(0), "");
        expect_normal_start_and_shutdown();
    }
}

}
