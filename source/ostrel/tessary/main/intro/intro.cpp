/*
 * Runs the first screens of a run: the intro cutscene or a saved game named at start-up, then the
 * title screen, then the final silence.
 */
#include "ostrel/tessary/main/intro/intro.hpp"

#include <stdexcept>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/cutscene.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/main/intro/intro_interaction.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

namespace {

void show_title_screen()
{
    IntroInteraction title;
    title();
}

}

void run_intro()
{
    play_cutscene("intro", false);
    show_title_screen();
    shut_down();
}

void skip_intro(const std::string& name)
{
    // Only runtime_error is caught here; any other exception passes on to inner_main.
    try {
        game::start(name);
    } catch (const std::runtime_error& e) {
        // A file the desktop handed over that is no saved game of ours: the
        // player still gets the game.
        log_error("Cannot start the saved game '%s': %s", name, e.what());
    }
    // A failed or refused start falls back to the full intro.
    if (!game::is_running()) {
        run_intro();
        return;
    }
    game::run();
    // The game is ended before the title screen opens, as the title menu does after its own games.
    game::end();
    show_title_screen();
    shut_down();
}

void shut_down()
{
    music::stop();
    get_screen_platform().delay(100);
}

}
