/*
 * Turns the program's arguments into start_options. The trailing arguments choose the start mode,
 * and they are then left out of the search for "--stress-test" among the rest.
 */
#include "ostrel/tessary/main/command_line.hpp"

#include <algorithm>
#include <cstring>

#include <boost/filesystem/path.hpp>

#include "ostrel/tessary/base/project_constants.hpp"

namespace ostrel::tessary {

start_options read_command_line(const std::vector<std::string>& arguments)
{
    start_options options;
    auto options_end = arguments.end();
    // Checked before the saved-game test, so "play" followed by any name means a cutscene test.
    // Example: {"--stress-test", "play", "intro"} gives cutscene_test, name "intro", stress_test
    // true.
    if (arguments.size() >= 2 && arguments[arguments.size() - 2] == "play") {
        options.mode = start_mode::cutscene_test;
        options.name = arguments.back();
        options_end -= 2;
    } else if (!arguments.empty() && is_savegame_path(arguments.back())) {
        const boost::filesystem::path path(arguments.back());
        options.mode = start_mode::savegame;
        // A bare file name with no folder gives an empty savegame_folder.
        options.name = path.filename().string();
        options.savegame_folder = path.parent_path().string();
        options_end -= 1;
    }
    options.stress_test = std::find(arguments.begin(), options_end, "--stress-test") != options_end;
    return options;
}

bool is_savegame_path(const std::string& arg)
{
    const std::size_t length = std::strlen(savegame_extension);
    return arg.size() > length && arg.compare(arg.size() - length, length, savegame_extension) == 0;
}

}
