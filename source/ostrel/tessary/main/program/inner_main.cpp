#include "ostrel/tessary/main/program/inner_main.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/default_user_dir.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/quit_exception.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/display_settings.hpp"
#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/cutscene.hpp"
#include "ostrel/tessary/game/game_start_up.hpp"
#include "ostrel/tessary/interaction/engine_screen_display.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/main/command_line.hpp"
#include "ostrel/tessary/main/data_folder.hpp"
#include "ostrel/tessary/main/intro/intro.hpp"
#include "ostrel/tessary/main/sdl_game_settings.hpp"
#include "ostrel/tessary/main/stress_test.hpp"
#include "ostrel/tessary/main/window_caption.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "ostrel/util/exception.hpp"
#include "pixory/display.hpp"
#include "pixory/display_settings.hpp"

namespace ostrel::tessary {

namespace {

// The input's owner: closed, with its two messages, only when its opening
// returned.
class input_scope {
public:
    // Reads the bindings, the first use of the configuration file, and
    // opens the joystick.
    input_scope() { Input::open(); }
    ~input_scope()
    {
        log_error("Shutting down input...");
        Input::close();
        log_error("Input successfully shut down.");
    }
    input_scope(const input_scope&) = delete;
    input_scope& operator=(const input_scope&) = delete;
};

void choose_user_dir(const start_options& options)
{
    if (options.mode == start_mode::savegame)
        set_user_dir(options.savegame_folder);
    else
        set_default_user_dir();
}

void run_first_screen(const start_options& options)
{
    switch (options.mode) {
    case start_mode::intro:
        run_intro();
        break;
    case start_mode::savegame:
        skip_intro(options.name);
        break;
    case start_mode::cutscene_test:
        play_cutscene(options.name, true);
        break;
    }
}

// The owners are scoped in the order of their creation, so that whatever
// ends the run they close in the order sound system, display, input, SDL.
void run(int argc, char** argv)
{
    install_game();
    const int first_argument = std::min(argc, 1);
    path_prefix = calculate_path_prefix(first_argument > 0 ? argv[0] : "");
    const start_options options =
        read_command_line(std::vector<std::string>(argv + first_argument, argv + argc));
    choose_user_dir(options);

    // The first message of the run, so the first line of a new "log.txt".
    log_error("In main");
    sdl_system sdl;
    apply_sdl_game_settings();
    open_data_archives(data_files, path_prefix);
    // "version.txt" is the first data file read.
    set_window_caption();
    input_scope input;
    pixory::display display;
    // The logical screen, full screen with the "opengl" driver unless the
    // configuration's [display] section says otherwise.
    pixory::display_settings settings(logical_screen::width, logical_screen::height);
    settings.fullscreen = 1;
    load_display_settings(settings);
    log_error("display settings loaded.");
    // Sets the window icon from "icon.bmp", then opens the window, falling
    // back to "software" and to smaller zooms.
    display::init(settings);
    // Screens draw on the display from here on.
    engine_screen_display_scope screen_display;
    // Opens audio unless effects and music are both switched off.
    sound_system sound;
    if (options.stress_test)
        stress_test();
    run_first_screen(options);
    log_error("Shutting down...");
}

}

int inner_main(int argc, char** argv)
{
    int exit_code = 0;
    try {
        run(argc, argv);
    } catch (const quit_exception&) {
        // A quiet end: nothing to report.
    } catch (const std::exception& e) {
        log_error(e.what());
        // The what() text of a library error says little ("file not found");
        // its context names the file and the cause, for a player to report.
        if (const auto* error = dynamic_cast<const ostrel::error*>(&e)) {
            const std::string context = error->context_line();
            if (context != e.what())
                log_error(context);
        }
        exit_code = 1;
    } catch (...) {
        log_error("<Unknown exception>");
        exit_code = 1;
    }
    log_error("Returning from main...");
    return exit_code;
}

}
