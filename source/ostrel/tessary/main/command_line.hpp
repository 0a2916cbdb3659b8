#ifndef OSTREL_TESSARY_MAIN_COMMAND_LINE_HPP
#define OSTREL_TESSARY_MAIN_COMMAND_LINE_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

enum class start_mode {
    intro,          // the "intro" cutscene, then the title screen
    savegame,       // a saved game named on the command line
    cutscene_test   // "play" NAME: one cutscene in test mode, then the end
};

// What the command line asks of a run.
struct start_options {
    start_mode mode = start_mode::intro;
    // The saved game's file name, or the cutscene's name.
    std::string name;
    // The saved game's folder, which becomes the per-user folder.
    std::string savegame_folder;
    bool stress_test = false;
};

// Reads the arguments after the program's path. Trailing "play" NAME starts
// a cutscene test; otherwise a trailing saved-game path plays that game.
// Among the remaining arguments "--stress-test" is the only option; every
// other argument is ignored.
start_options read_command_line(const std::vector<std::string>& arguments);

// True for a path longer than the saved-game extension that ends with it.
bool is_savegame_path(const std::string& arg);

}

#endif
