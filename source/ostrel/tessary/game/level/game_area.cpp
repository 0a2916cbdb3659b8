/*
 * Reads area files into game_area objects and caches them by name for the run. read_area_command
 * dispatches each command: "room" stores its block as a token range into the area's tokens, "on"
 * compiles a map-code script into its slot, "import" copies the nonempty script slots of another
 * area fetched through the same cache, and "name" sets the display name. The set of names being
 * read, kept by the reading_area guard, catches import cycles. read_exit and accept_hex_int are
 * scanner helpers for level references and hexadecimal names.
 */
#include "ostrel/tessary/game/level/game_area.hpp"

#include <set>
#include <sstream>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/level_compiler.hpp"
#include "ostrel/tessary/scripting/entry_reader.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

// The areas whose files are being read, innermost import last.
std::set<std::string>& areas_being_read()
{
    static std::set<std::string> names;
    return names;
}

// Marks an area as being read while it lives, also when reading fails.
class reading_area {
public:
    // The destructor removes the name, so an exception while the file is read still leaves the set
    // as it was before.
    explicit reading_area(const std::string& name) : name(name) { areas_being_read().insert(name); }
    ~reading_area() { areas_being_read().erase(name); }
    reading_area(const reading_area&) = delete;
    reading_area& operator=(const reading_area&) = delete;

private:
    std::string name;
};

void read_map_code(game_area& area, token_scanner& s)
{
    s.accept_keyword("map_code");
    const int code = s.accept_int();
    // The unsigned cast turns any negative code into a huge value, so one test rejects both below
    // 0 and above 255; -1 becomes the largest unsigned value.
    if (static_cast<unsigned int>(code) > 255)
        s.raise("Illegal map code");
    s.accept_symbol(":");
    const token_scanner::range block = s.accept_block();
    // The block has been read: a compile error skips nothing more, and the
    // slot keeps the script it had.
    try {
        area.scripts[code] = compile_map_code_script(block);
    } catch (const parse_error& e) {
        log_error(e.what());
    }
}

void import_area(game_area& area, token_scanner& s)
{
    const token_scanner at_name = s;
    const std::string name = s.accept_name();
    // Areas that import each other would be read without end.
    if (areas_being_read().count(name))
        at_name.raise("cyclic import of area '" + name + "' skipped");
    const boost::shared_ptr<game_area> imported = get_game_area(name);
    // Only nonempty slots are copied, so imports layer in file order: if A and then B are imported
    // and both define slot 5, B's script wins, and an "on map_code 5" after both overrides them.
    for (std::size_t code = 0; code < area.scripts.size(); ++code)
        if (!imported->scripts[code].empty())
            area.scripts[code] = imported->scripts[code];
    s.accept_newline();
}

void read_area_command(game_area& area, token_scanner& s)
{
    const std::string keyword = s.accept_name();
    if (keyword == "room") {
        const std::string room = s.accept_name();
        s.accept_symbol(":");
        // A repeated room name replaces the earlier block.
        area.rooms[room] = s.accept_block();
    } else if (keyword == "on") {
        read_map_code(area, s);
    } else if (keyword == "import") {
        import_area(area, s);
    } else if (keyword == "name") {
        area.display_name = s.accept_string();
        s.accept_newline();
    } else {
        s.raise("not an area command");
    }
}

const char* const area_folder = "areas";

}

game_area::game_area(const std::string& name)
    : game_area(name, data_files.read_text(named_data_file(area_folder, name)))
{
}

game_area::game_area(const std::string& name, const std::string& text) : name(name)
{
    read_file_entries(text, named_data_file(area_folder, name), tokens,
                      [this](token_scanner& command) { read_area_command(*this, command); });
}

boost::shared_ptr<game_area> get_game_area(const std::string& name)
{
    static std::map<std::string, boost::shared_ptr<game_area>> areas;
    const auto found = areas.find(name);
    if (found != areas.end())
        return found->second;
    // import_area rejects names already being read, so a name reached here while still being read
    // breaks that rule.
    OSTREL_ASSERT(!areas_being_read().count(name));
    // The guard marks this name for as long as the constructor below runs, including the imports
    // it triggers.
    const reading_area guard(name);
    // Cached only once read whole: a missing file caches nothing.
    const boost::shared_ptr<game_area> area(new game_area(name));
    // Stored only after the constructor returns, so a file that fails to read leaves no entry and
    // is tried again on the next call.
    areas[name] = area;
    return area;
}

Level::Exit read_exit(const std::string& area, token_scanner& s)
{
    Level::Exit exit;
    exit.level = s.accept_name();
    // An explicit "area/room" is kept as written, and a bare name is prefixed with the current
    // area: in area "town", "inn 2" gives level "town/inn" with entry 2.
    if (s.token_is_symbol("/")) {
        ++s;
        exit.level += "/" + s.accept_name();
    } else if (!area.empty()) {
        exit.level = area + "/" + exit.level;
    }
    exit.entry = s.accept_int();
    return exit;
}

int accept_hex_int(token_scanner& s)
{
    // The name is read from a copy, so on failure s still points at the name for raise; s moves
    // past it only after the number parses.
    token_scanner after_name = s;
    const std::string name = after_name.accept_name();
    int value = 0;
    std::istringstream digits(name);
    if (!(digits >> std::hex >> value))
        s.raise("'" + name + "' is not a hex number");
    s = after_name;
    return value;
}

}
