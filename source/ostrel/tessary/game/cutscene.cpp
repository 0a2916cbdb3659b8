#include "ostrel/tessary/game/cutscene.hpp"

#include <boost/scope_exit.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/game/cutscene_interaction.hpp"
#include "ostrel/tessary/game/entity/speech_bubble.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/game_state.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

namespace {

void play_scene(const std::string& name, bool test_mode)
{
    const std::string text = data_files.read_text("cutscenes/" + name + ".txt");
    cutscene::CutsceneInteraction scene(text, test_mode);
    // Balloons of the scene close however it ends.
    BOOST_SCOPE_EXIT_ALL() { game::objects().speech_bubbles.clear(); };
    scene();
    // The scene's end empties the object list and restores the level.
}

// A game must stay one that can be saved. A scene that failed before it
// touched the stage leaves the heroine in her room, and the game goes on
// with auto-saving back; one that failed after it took her out leaves
// nobody to play or save, and the game ends there, its last save whole.
void settle_game_after_failed_scene(const std::string& name)
{
    if (!game::is_running())
        return;
    if (game::detail::heroine_listed()) {
        game::enable_auto_save();
        return;
    }
    log_error("The game ends: cutscene '%s' failed", name);
    game::end();
}

}

void play_cutscene(const std::string& name, bool test_mode)
{
    game::disable_auto_save();
    game::objects().speech_bubbles.clear();
    music::stop();
    try {
        play_scene(name, test_mode);
    } catch (const quit_exception&) {
        // The program ends: nothing of the scene's game is saved.
        throw;
    } catch (...) {
        settle_game_after_failed_scene(name);
        throw;
    }
    game::enable_auto_save();
}

}
