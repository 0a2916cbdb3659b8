// A game played through the real program's entry on the world that the
// build packs: the heroine walks to the slime of the entrance and kills it
// with her ice magic, the game is saved and loaded, she drowns in the pool,
// "Try again" brings her back to the pool's entry and she walks on through
// the pool into the hall; all on scripted keys.
// Pictures of the way are kept for review (see e2e_pictures.hpp).

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "e2e_pictures.hpp"
#include "world_game_run.hpp"

namespace {

using namespace lantrix_test;
using lantrix_test::e2e_picture;
using lantrix_test::held;
using lantrix_test::repeated;

const int right = SDLK_RIGHT, fire = SDLK_LALT;

// From the start of a new game over the hill, to stand facing the slime
// that creeps on the ground beyond it.
const keys walk_to_the_slime = held(right, 4300);
// Her spell is charged while fire is held and cast when it is let go: ten
// snowballs melt the slime.
const keys fight_the_slime = repeated(held(fire, 400, 200), 10);
// On through the entrance's right exit into the pool, down into its water,
// crouching there until her breath and life run out.
const keys drown_in_the_pool = held(right, 3500) + held(down, 7000);
// Any key opens the menu of death; "Try again" is its first entry. It
// brings back the game as the last snapshot held it: her arrival in the
// pool, which the pool's entry asked for.
const keys try_again = {ret, ret};
// From the pool's entry through its water into the hall, where the
// merchant's greeting holds her until a key closes it.
const keys walk_to_the_hall = held(right, 7000) + keys{down};
// "Play game" and the one saved game below "New Game".
const keys load_anns_game = play_game + keys{down, ret};

class played_game : public world_game_run {
protected:
    // A copy of the saved game as it is when the script reaches this point,
    // with the suffix added to its name.
    keys keep_saved_game(const std::string& suffix) const
    {
        const std::string file = saved_game();
        return lantrix_test::run_action([file, suffix] { fs::copy_file(file, file + "." + suffix); });
    }
};

// What the fight test checks against: the slime lives while it is not
// fought, and a saved game holds it.
TEST_F(played_game, the_slime_waits_beyond_the_hill)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + walk_to_the_slime
        + e2e_picture("played_at_the_slime.bmp") + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    EXPECT_NE(read_file(saved_game()).find("slime"), std::string::npos);
    EXPECT_EQ(room_saved_in(saved_game()), "cavern/entrance");
}

TEST_F(played_game, the_heroine_kills_the_slime_is_saved_loaded_drowns_tries_again_and_walks_on)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + walk_to_the_slime + fight_the_slime
        + e2e_picture("played_slime_killed.bmp") + save_and_quit + keep_saved_game("after_fight") + load_anns_game + drown_in_the_pool
        + e2e_picture("played_drowned.bmp") + try_again + e2e_picture("played_tried_again.bmp")
        + walk_to_the_hall + e2e_picture("played_walked_on.bmp") + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script, long_run_tick_ms), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    expect_never_logged("illegal game state");
    expect_never_logged("damaged");
    expect_never_logged("Exception");
    using namespace lantrix_test;
    const picture drowned = load_picture("played_drowned.bmp"), tried_again = load_picture("played_tried_again.bmp");
    ASSERT_TRUE(drowned && tried_again) << SDL_GetError();
    EXPECT_NE(pixel(*drowned, life_bar_left, life_bar_y), life_bar_fill) << "no life left";
    EXPECT_EQ(pixel(*tried_again, life_bar_right, life_bar_y), life_bar_fill) << "all life back";
    EXPECT_EQ(read_file(saved_game() + ".after_fight").find("slime"), std::string::npos);
    // Saved in the hall, which she reached after "Try again" brought her
    // back to the pool's entry, not to the entrance where the game had been
    // saved.
    EXPECT_EQ(room_saved_in(saved_game()), "cavern/hall");
}

}
