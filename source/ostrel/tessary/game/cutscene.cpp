#include "ostrel/tessary/game/cutscene.hpp"

#include <boost/scope_exit.hpp>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/game/cutscene_interaction.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/speech_bubble.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

void play_cutscene(const std::string& name, bool test_mode)
{
    game::disable_auto_save();
    game::speech_bubbles.clear();
    music::stop();
    const std::string text = data_files.read_text("cutscenes/" + name + ".txt");
    cutscene::CutsceneInteraction scene(text, test_mode);
    {
        // Balloons of the scene close however it ends. Auto-saving comes
        // back only after a normal end: after an error the object list is
        // emptied, and a save would write that over the good file.
        BOOST_SCOPE_EXIT_ALL() { game::speech_bubbles.clear(); };
        scene();
    }
    game::enable_auto_save();
    // The scene's end empties the object list and restores the level.
}

}
