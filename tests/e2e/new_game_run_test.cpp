// The real program's entry run on the world that the build packs, in a
// forked child of the test, driven by a script of keys on a clock of the
// test's own: from the intro through a new game, its saving and loading,
// to "Quit".

#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/main/program/program_entry.hpp"
#include "support/scripted_clock.hpp"
#include "support/stand_in_player.hpp"

namespace {

using namespace lantrix_test;
using lantrix_test::scripted_key;
using keys = std::vector<scripted_key>;

const int ret = SDLK_RETURN, esc = SDLK_ESCAPE, down = SDLK_DOWN, up = SDLK_UP;

// The intro skipped, or a cutscene during a game.
const keys skip_cutscene = {esc};
// The title's menu opened and "Play game" chosen.
const keys play_game = {ret, ret};
// "New Game", the name, "Normal", "Chapter I", and the chapter's opening
// scene skipped.
const keys new_game_named_ann = keys{ret} + lantrix_test::typed("Ann") + keys{ret, ret, ret, esc};
// The game menu opened (which saves) and "Save and quit" chosen.
const keys save_and_quit = {esc, ret};
// The title's menu opened and "Quit", the last entry, chosen.
const keys quit = {ret, up, ret};

class new_game_run : public program_entry_run {
protected:
    new_game_run()
    {
        fs::copy_file(WORLD_ARCHIVE, game_folder() / "res00", fs::copy_options::overwrite_existing);
    }

    // The entry run with the arguments on the keys; in a death test's child
    // only.
    [[noreturn]] void run_keys_here(const std::vector<std::string>& arguments, const keys& script)
    {
        lantrix_test::install_stand_in_player();
        lantrix_test::scripted_clock clock(script);
        run_here(arguments, clock);
    }

    std::string saved_game() const { return user_folder() + "/Ann.lantrix_saga_savegame"; }

    void expect_normal_start_and_shutdown() const
    {
        const std::vector<std::string> lines = logged();
        ASSERT_GE(lines.size(), normal_start.size() + normal_shutdown.size()) << log_text();
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + normal_start.size()), normal_start);
        EXPECT_EQ(std::vector<std::string>(lines.end() - normal_shutdown.size(), lines.end()), normal_shutdown)
            << log_text();
    }

    // The log holds no line that has the text.
    void expect_never_logged(const std::string& text) const
    {
        EXPECT_EQ(log_text().find(text), std::string::npos) << log_text();
    }
};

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
