// One scripted play through the real program's entry on the world that the
// build packs, whose saved games are compared byte for byte with the files
// the same play wrote when they were recorded: the first save of a new game
// (its area name still shown), the save at the pool's entry after the
// slime's fight, and the save when the game is quit in the pool's water. A change in how the running game is held must
// leave every byte where it was. A file that differs is kept beside the
// run's pictures for review.

#include <fstream>
#include <string>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/game/game_state.hpp"
#include "world_game_run.hpp"

namespace {

using namespace lantrix_test;
using lantrix_test::held;
using lantrix_test::repeated;

const int right = SDLK_RIGHT, fire = SDLK_LALT;

// Over the hill to the slime, ten snowballs, on into the pool and down into
// its water.
const keys walk_to_the_slime = held(right, 4300);
const keys fight_the_slime = repeated(held(fire, 400, 200), 10);
const keys into_the_pool = held(right, 2000);
const keys into_the_water = held(right, 1200);

class saved_game_bytes : public world_game_run {
protected:
    saved_game_bytes() { use_driver("software"); }

    // A copy of the saved game as the script finds it at this point.
    keys keep_saved_game(const std::string& label) const
    {
        const std::string file = saved_game(), copy = kept(label);
        return run_action([file, copy] { fs::copy_file(file, copy, fs::copy_options::overwrite_existing); });
    }

    std::string kept(const std::string& label) const { return folder.file(label + ".lantrix_saga_savegame"); }

    void expect_as_recorded(const std::string& label) const
    {
        const std::string recorded = read_file(std::string(E2E_FIXTURES) + "/" + label + ".lantrix_saga_savegame");
        const std::string written = read_file(kept(label));
        ASSERT_FALSE(written.empty()) << label;
        if (written == recorded)
            return;
        ADD_FAILURE() << label << ": " << written.size() << " bytes written, " << recorded.size() << " recorded";
        fs::create_directories(E2E_ARTIFACTS);
        std::ofstream(std::string(E2E_ARTIFACTS) + "/" + label + ".lantrix_saga_savegame", std::ios::binary)
            << written;
    }
};

TEST_F(saved_game_bytes, a_scripted_play_saves_the_bytes_it_saved_when_recorded)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + keep_saved_game("new_game")
        + walk_to_the_slime + fight_the_slime + into_the_pool + keep_saved_game("pool_entered") + into_the_water
        + save_and_quit + keep_saved_game("quit_in_pool") + quit;
    // The game's numbers come from one generator for the whole process:
    // started afresh, the run draws the same ones whatever ran before it.
    EXPECT_EXIT((ostrel::tessary::game::world().random_number_generator.seed(5489u),
                 run_keys_here({}, script, long_run_tick_ms)),
                testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    expect_never_logged("Exception");
    for (const char* label : {"new_game", "pool_entered", "quit_in_pool"})
        expect_as_recorded(label);
}

}
