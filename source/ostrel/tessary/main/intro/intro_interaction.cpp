/*
 * Drives the title screen. draw paints the scrolling cave, the title picture and the version line.
 * On each step, update drains the keys for F1 help and, while any input is held, opens the main
 * menu, whose chosen entry runs its screen in place. "Visit Website" ends the program through a
 * quit_exception, and "Quit" through update returning 2.
 */
#include "ostrel/tessary/main/intro/intro_interaction.hpp"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/font/font.hpp"
#include "ostrel/tessary/game/game.hpp"
#include "ostrel/tessary/game/help_interaction.hpp"
#include "ostrel/tessary/interaction/config_menu.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/main/intro/cutscene_viewer.hpp"
#include "ostrel/tessary/main/intro/project_page.hpp"
#include "ostrel/tessary/main/launch_url.hpp"
#include "ostrel/tessary/main/version_string.hpp"
#include "ostrel/tessary/sound/sound.hpp"

namespace ostrel::tessary {

const char* const main_menu_texts[7] = {"Play game",    "Delete saved game", "Visit Website", "Settings",
                                        "Instructions", "View",              "Quit"};

namespace {

// These values are the positions in main_menu_texts, so the enum and the array must keep the same
// order.
enum main_menu_entry { play_game, delete_saved_game, visit_website, settings, instructions, view, quit };

}

IntroInteraction::IntroInteraction() : title("title", 0, 0) {}

void IntroInteraction::draw() const
{
    // The backdrop moves with time, not with the steps: one pixel every
    // 64 ms, wrapping without end.
    const std::uint32_t t = get_screen_platform().get_ticks();
    get_tile_map("drow_cavern1")->draw_subpixel(static_cast<int>(4 * t), 0, 0, 0);
    title.draw(0, 0, 0, 0, 255);
    get_font("VeraSeBd.ttf", 10)->draw_string(8, 440, "Version " + get_version_string() + "\n" + project_notice,
                                              0x808080FF);
}

int IntroInteraction::update()
{
    // Restarts the title song after anything that changed the music.
    music::play(music::get("main"));
    // Every queued key is read on each step, so keys other than F1 are dropped here.
    for (int key = Input::read_key(); key != -1; key = Input::read_key())
        if (key == SDLK_F1)
            show_help(0);
    // With nothing held there is no menu, and the backdrop keeps scrolling.
    if (!Input::get(Input::any_input))
        return 0;
    switch (pulldown_menu(std::vector<std::string>(std::begin(main_menu_texts), std::end(main_menu_texts)), 0)) {
    case play_game:
        game::start();
        break;
    case delete_saved_game:
        game::erase_saved_games();
        break;
    case visit_website:
        launch_url(project_url);
        // inner_main catches this quietly, so the program ends once the opener has been started.
        throw quit_exception();
    case settings:
        config_menu();
        break;
    case instructions:
        show_help(0);
        break;
    case view:
        show_cutscene();
        break;
    case quit:
        return 2;
    }
    // Checked after every entry, so a game started by any of them is played and then ended before
    // the title screen goes on.
    if (game::is_running()) {
        game::run();
        game::end();
    }
    return 0;
}

}
