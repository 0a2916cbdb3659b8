/*
 * Parses a room's block into a Level one command at a time: exits, layers, doors, entry facings,
 * music, flags, and the entry and step scripts. Each command starts with a keyword, and all but
 * events end at a newline. Errors are raised on a copy of the scanner saved before the bad token,
 * so the message points at that token.
 */
#include "ostrel/tessary/game/level/room_reader.hpp"

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/game/level/game_area.hpp"
#include "ostrel/tessary/game/level/level_compiler.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_map.hpp"
#include "ostrel/tessary/scripting/entry_reader.hpp"

namespace ostrel::tessary {

namespace {

// Door and entry numbers index the 16 slots.
int read_slot_number(token_scanner& s)
{
    const token_scanner at_number = s;
    const int n = s.accept_int();
    // The unsigned cast turns a negative number into a large one, so one test rejects everything
    // outside 0..15.
    if (static_cast<unsigned int>(n) > 15)
        at_number.raise("invalid entry number " + std::to_string(n) + "\n");
    return n;
}

int read_facing(int n, token_scanner& s)
{
    const token_scanner at_dir = s;
    const std::string dir = s.accept_name();
    if (dir == "right")
        return 2;
    if (dir == "left")
        return 6;
    at_dir.raise("door " + std::to_string(n) + ": illegal dir '" + dir + "'\n");
}

void read_exit_command(Level& level, const std::string& area, token_scanner& s)
{
    const token_scanner at_side = s;
    const std::string side = s.accept_name();
    // The exit target is read before the side is judged.
    const Level::Exit exit = read_exit(area, s);
    if (side == "left")
        level.exit_left = exit;
    else if (side == "right")
        level.exit_right = exit;
    else if (side == "up")
        level.exit_up = exit;
    else if (side == "down")
        level.exit_down = exit;
    else
        at_side.raise("Invalid exit dir: '" + side + "'");
}

void read_layer(Level& level, token_scanner& s)
{
    const std::string map = s.accept_name();
    const token_scanner at_type = s;
    const std::string type = s.accept_name();
    if (type == "primary") {
        if (level.primary_map)
            at_type.raise("multiple primary layers");
        level.primary_map = get_tile_map(map).get();
        return;
    }
    // Secondary layers read before the primary layer go behind it and those after it go in front,
    // so the order of layer commands sets the drawing order.
    Level::SecondaryLayer layer;
    layer.map = get_tile_map(map).get();
    if (type == "scroll")
        layer.type = Level::SecondaryLayer::scroll;
    else if (type == "static_scroll")
        layer.type = Level::SecondaryLayer::static_scroll;
    else if (type == "storm")
        layer.type = Level::SecondaryLayer::storm;
    else if (type != "normal")
        at_type.raise("invalid layer type: '" + type + "'\n");
    // Only the drifting types take two speeds; a normal layer keeps 0, 0.
    if (layer.type != Level::SecondaryLayer::normal) {
        layer.speed_x = s.accept_int();
        layer.speed_y = s.accept_int();
    }
    (level.primary_map ? level.foreground : level.background).push_back(layer);
}

void read_door(Level& level, const std::string& area, token_scanner& s)
{
    const token_scanner at_number = s;
    const int n = s.accept_int();
    const Level::Exit target = read_exit(area, s);
    // The target is read before the number is checked, and an invalid number leaves every slot
    // untouched.
    if (static_cast<unsigned int>(n) > 15)
        at_number.raise("invalid entry number " + std::to_string(n) + "\n");
    Level::Door& door = level.doors[n];
    door.target = target;
    // Attributes follow on the same line in any order. The first unknown word ends them and is
    // left for the check of the line's end.
    while (!s.at_end() && s->type == token::WORD) {
        const std::string attribute = s.accept_name();
        if (attribute == "key")
            door.key = s.accept_name();
        else if (attribute == "entry")
            door.dir = read_facing(n, s);
        else if (attribute == "pic")
            door.pic = s.accept_int();
        else if (attribute == "no_open")
            door.no_open = true;
        else
            break;
    }
}

void read_entry_command(Level& level, token_scanner& s)
{
    const int n = read_slot_number(s);
    // An entry command sets only slot n's facing and leaves its door as it was.
    level.doors[n].dir = read_facing(n, s);
}

// The event's block is read whole before its name is judged, so a bad name
// or a compile error skips nothing more.
void read_event(Level& level, token_scanner& s)
{
    const token_scanner at_event = s;
    const std::string event = s.accept_name();
    s.accept_symbol(":");
    const token_scanner::range block = s.accept_block();
    // Bad event names and compile errors both arrive as parse_error and are logged here, so
    // reading goes on with the next command.
    try {
        if (event == "entry")
            level.entry_script = compile_room_script(block);
        else if (event == "step")
            level.step_script = compile_room_script(block);
        else
            at_event.raise("Illegal event name: '" + event + "'");
    } catch (const parse_error& e) {
        log_error(e.what());
    }
}

void read_room_command(Level& level, const std::string& area, token_scanner& s)
{
    const token_scanner at_keyword = s;
    const std::string keyword = s.accept_name();
    if (keyword == "on") {
        // An event ends with its block, so no newline is required after it.
        read_event(level, s);
        return;
    }
    if (keyword == "exit")
        read_exit_command(level, area, s);
    else if (keyword == "layer")
        read_layer(level, s);
    else if (keyword == "door")
        read_door(level, area, s);
    else if (keyword == "entry")
        read_entry_command(level, s);
    else if (keyword == "music")
        level.music = s.accept_name();
    else if (keyword == "overland")
        level.overland = true;
    else if (keyword == "wrap_h")
        level.wrap_h = true;
    else if (keyword == "wrap_v")
        level.wrap_v = true;
    else
        at_keyword.raise("Illegal level command: '" + keyword + "'");
    s.accept_newline();
}

}

void read_room(Level& level, const std::string& area, token_scanner& room)
{
    read_entries(room, [&](token_scanner& s) {
        // Blank lines between commands are one token each.
        if (s->type == token::NEWLINE)
            ++s;
        else
            read_room_command(level, area, s);
    });
}

}
