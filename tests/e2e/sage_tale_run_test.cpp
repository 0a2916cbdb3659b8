// The sage of the shrine tells his tale through the real program's entry on
// the world that the build packs: the heroine comes to the shrine, takes
// his gift, asks for the tale and hears it to its end, and is back in the
// shrine; the game saved then holds her, and loading it plays on. All on
// scripted keys; pictures of the way are kept for review (see
// e2e_pictures.hpp).

#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "e2e_pictures.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "world_game_run.hpp"

namespace {

using namespace lantrix_test;
using lantrix_test::e2e_picture;
using lantrix_test::held;

const int right = SDLK_RIGHT;

// The way to the shrine is another run's: she is taken there as its door
// from the hall takes her, arriving by the door.
const keys go_to_the_shrine = run_action([] { ostrel::tessary::game::queue_level("cavern/shrine", 0); });
// From the door to the sage, who greets her as she comes near; his words
// hold her until a key closes them, then she walks on to stand at him.
const keys walk_to_the_sage = held(right, 900) + keys{up} + held(right, 550);
// Up addresses him: his gift in a box that the return key closes.
const keys take_the_gift = {up, ret};
// Asked again, he offers the tale; "Yes, tell me" is the first answer.
const keys ask_for_the_tale = {up, ret};

// Nothing pressed for that long.
keys wait_ms(std::uint32_t ms)
{
    keys k = run_action([] {});
    k.back().gap_ms = ms;
    return k;
}

// The scene's balloons and box close by themselves, and it ends with the
// chapter's last words held for three seconds: about 30 seconds in all.
const keys hear_the_tale = wait_ms(40000);
// "Play game" and the one saved game below "New Game".
const keys load_anns_game = play_game + keys{down, ret};

class sage_tale_run : public world_game_run {
protected:
    // A copy of the saved game as it is when the script reaches this point,
    // or the copy put back in its place.
    keys keep_saved_game(const std::string& suffix) const
    {
        const std::string file = saved_game();
        return run_action([file, suffix] { fs::copy_file(file, file + "." + suffix); });
    }
    keys restore_saved_game(const std::string& suffix) const
    {
        const std::string file = saved_game();
        return run_action(
            [file, suffix] { fs::copy_file(file + "." + suffix, file, fs::copy_options::overwrite_existing); });
    }

    // Whether a saved game holds the name (a room, a game variable, an item,
    // a monster's type) as a string.
    static bool holds_name(const std::string& saved, const std::string& name)
    {
        return saved.find(static_cast<char>(name.size()) + name) != std::string::npos;
    }

    // Notes in the run where the heroine stands, in pixels, and whether she
    // is in the room's object list, where she is stepped and drawn; "none"
    // without a heroine.
    keys note_heroine() const
    {
        const std::string notes = heroine_notes();
        return run_action([notes] {
            namespace game = ostrel::tessary::game;
            const auto heroine = game::get_player();
            std::ofstream(notes, std::ios::app)
                << (heroine ? std::to_string(heroine->get_pixel_x()) + (game::detail::heroine_listed() ? " listed"
                                                                                                     : " unlisted")
                            : std::string("none"))
                << "\n";
        });
    }

    std::vector<std::string> noted_heroine() const { return lines_of(read_file(heroine_notes())); }

    std::string heroine_notes() const { return folder.file("heroine_notes"); }
};

// Her pixel column in a note.
int column_of(const std::string& note)
{
    return std::stoi(note);
}

TEST_F(sage_tale_run, after_the_tale_the_game_is_saved_in_the_shrine_with_the_heroine_and_loads_and_plays)
{
    const keys script = skip_cutscene + play_game + new_game_named_ann + go_to_the_shrine + walk_to_the_sage
        + e2e_picture("sage_met.bmp") + take_the_gift + ask_for_the_tale + hear_the_tale
        + e2e_picture("sage_tale_told.bmp") + keep_saved_game("after_tale") + save_and_quit
        + restore_saved_game("after_tale") + load_anns_game + note_heroine() + held(right, 800) + note_heroine()
        + e2e_picture("sage_loaded.bmp") + save_and_quit + quit;
    EXPECT_EXIT(run_keys_here({}, script), testing::ExitedWithCode(0), "");
    expect_normal_start_and_shutdown();
    expect_never_logged("illegal game state");
    expect_never_logged("damaged");
    expect_never_logged("Exception");
    expect_never_logged("failed");

    const std::string after_tale = read_file(saved_game() + ".after_tale");
    ASSERT_FALSE(after_tale.empty()) << "saved once the tale was told";
    EXPECT_TRUE(holds_name(after_tale, "cavern/shrine"));
    EXPECT_TRUE(holds_name(after_tale, "sage_told_tale")) << "what the tale changed is saved";
    EXPECT_TRUE(holds_name(after_tale, "RING_SPEED")) << "so is his gift";
    EXPECT_FALSE(holds_name(after_tale, "sage")) << "he has left the shrine";
    // Loaded, she is in the shrine's object list and walks.
    const std::vector<std::string> notes = noted_heroine();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find(" listed"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find(" listed"), std::string::npos) << notes[1];
    EXPECT_GT(column_of(notes[1]), column_of(notes[0]) + 100) << "the loaded game plays";
}

}
