#ifndef OSTREL_TESSARY_GAME_LEVEL_GAME_AREA_HPP
#define OSTREL_TESSARY_GAME_LEVEL_GAME_AREA_HPP

#include <array>
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/game/level/level.hpp"
#include "ostrel/tessary/scripting/script.hpp"
#include "ostrel/tessary/scripting/token.hpp"
#include "ostrel/tessary/scripting/token_scanner.hpp"

namespace ostrel::tessary {

// An area file ("areas/" + name + ".txt"): the map-code scripts and display
// name that its rooms share, and each room's block of commands, read when
// the room's level is first built. The rooms point into the tokens, so an
// area is held only through its shared pointer.
class game_area {
public:
    // Reads and parses the area file; faulty commands are logged and skipped.
    // A missing file raises ostrel::file_not_found.
    explicit game_area(const std::string& name);
    // Parses the text as the area file of that name.
    game_area(const std::string& name, const std::string& text);
    game_area(const game_area&) = delete;
    game_area& operator=(const game_area&) = delete;

    std::array<Script, 256> scripts;
    std::vector<token> tokens;
    std::map<std::string, token_scanner::range> rooms;
    std::string name;
    std::string display_name;
};

// The area of that name, read at the first call and kept for the run.
boost::shared_ptr<game_area> get_game_area(const std::string& name);

// Reads a level reference: NAME, or NAME "/" NAME, then the entry number. A
// bare room name refers to a room of `area` (when not empty).
Level::Exit read_exit(const std::string& area, token_scanner& s);

// Reads a NAME as a hexadecimal number, up to its first character that is
// no hexadecimal digit ("1f", "0x1f", "1fz" all give 31). A NAME that does
// not start with one, or a number beyond the int range, raises "'" + NAME +
// "' is not a hex number" at the NAME.
int accept_hex_int(token_scanner& s);

}

#endif
