/*
 * Turns a cutscene script into commands, one line at a time. The reader keeps the whole script as
 * one stream. `next` takes lines from it until one gives a command. `parse_line` reads the first
 * word, finds its parser in a fixed table and hands it the rest of the line. Text commands call
 * back into `parse_string`, which can pull further script lines through `continue_text`, so the
 * parser goes on from wherever the text ended. `restart` rewinds the shared stream to the first
 * line.
 */
#include "ostrel/tessary/game/cutscene_script.hpp"

#include <algorithm>
#include <map>

#include "ostrel/tessary/base/log_error.hpp"

namespace ostrel::tessary::cutscene {

namespace {

using line_stream = script_reader::line_stream;
using parser = std::optional<command> (*)(script_reader& reader, line_stream& line);

// Formatted reads one after the other; false once one fails.
template <typename... T>
bool read(std::istream& in, T&... values)
{
    // A fold over `>>`: once one extraction fails the stream stays failed and every later one
    // fails too, so the result is false if any value did not read, while the values read before it
    // keep what they got.
    return static_cast<bool>((in >> ... >> values));
}

// No command comes back, so `next` goes on to the following line.
std::optional<command> refuse(const char* message)
{
    log_error(message);
    return std::nullopt;
}

// For commands without arguments; any further words on the line are ignored.
template <typename Command>
std::optional<command> plain(script_reader&, line_stream&)
{
    return Command{};
}

std::optional<command> parse_level(script_reader&, line_stream& line)
{
    level_command c;
    // The name is required; the position is not.
    if (!read(*line, c.key))
        return refuse("'level' needs name");
    // The view is the origin unless both numbers read.
    if (!read(*line, c.x, c.y))
        c.x = c.y = 0;
    return c;
}

std::optional<command> parse_advance(script_reader&, line_stream& line)
{
    // With no number the count is 1. For example "advance" gives 1, "advance 4" gives 4 and
    // "advance -2" gives 0.
    int steps = 0;
    if (!read(*line, steps))
        steps = 1;
    // A negative count would never run out: the script would stop for good.
    return advance_command{std::max(steps, 0)};
}

std::optional<command> parse_set_view(script_reader&, line_stream& line)
{
    set_view_command c;
    // Both numbers must read, or the line gives no command.
    if (!read(*line, c.x, c.y))
        return refuse("'set_view' needs x, y");
    return c;
}

std::optional<command> parse_set_scroll(script_reader&, line_stream& line)
{
    set_scroll_command c;
    if (!read(*line, c.dx))
        return refuse("'set_scroll' needs x, y");
    // The numbers go straight into the scroll: a missing dy leaves dx set.
    int dy = 0;
    if (!read(*line, dy)) {
        log_error("'set_scroll' needs x, y");
        return c;
    }
    c.dy = dy;
    return c;
}

std::optional<command> parse_create(script_reader&, line_stream& line)
{
    create_command c;
    // All five are required. The velocity only counts if both numbers read: "create a 1 2 t 3 4"
    // has a single number after the tile, so neither dx nor z is set.
    if (!read(*line, c.name, c.x, c.y, c.tileset, c.tile))
        return refuse("'create' needs id, x, y, tileset, n");
    int dx = 0, dy = 0;
    if (read(*line, dx, dy)) {
        c.dx = dx;
        c.dy = dy;
        // A z is read only after a velocity.
        int z = 0;
        if (read(*line, z))
            c.z = z;
    }
    return c;
}

std::optional<command> parse_kill(script_reader&, line_stream& line)
{
    kill_command c;
    if (!read(*line, c.name))
        return refuse("'kill' needs id");
    return c;
}

// The commands of an actor name and two numbers.
template <typename Command>
std::optional<command> parse_name_and_pair(line_stream& line, const char* message)
{
    std::string name;
    int a = 0, b = 0;
    // The command is built from the name and the two numbers in the order they were read.
    if (!read(*line, name, a, b))
        return refuse(message);
    return Command{name, a, b};
}

std::optional<command> parse_set_velocity(script_reader&, line_stream& line)
{
    return parse_name_and_pair<set_velocity_command>(line, "'set_velocity' needs id, dx, dy");
}

std::optional<command> parse_accelerate(script_reader&, line_stream& line)
{
    return parse_name_and_pair<accelerate_command>(line, "'accelerate' needs id, ddx, ddy");
}

std::optional<command> parse_move(script_reader&, line_stream& line)
{
    return parse_name_and_pair<move_command>(line, "'move' needs id, dx, dy");
}

std::optional<command> parse_set_hot_spot(script_reader&, line_stream& line)
{
    return parse_name_and_pair<set_hot_spot_command>(line, "'set_hot_spot' needs id, dx, dy");
}

std::optional<command> parse_set_appearance(script_reader&, line_stream& line)
{
    set_appearance_command c;
    if (!read(*line, c.name, c.tileset, c.tile))
        return refuse("'set_appearance' needs id, tileset, n");
    return c;
}

std::optional<command> parse_story_box(script_reader& reader, line_stream& line)
{
    story_box_command c;
    // The line stays hexadecimal: a tile number on the same line is read in
    // hexadecimal too, one on the line where a longer text ended is not.
    if (!read(*line >> std::hex, c.colour))
        return refuse("'story_box': expected color code");
    // `parse_string` may swap `line` for a later script line, so the portrait is read from the
    // line where the text ended.
    c.text = reader.parse_string(line);
    portrait_tile portrait;
    if (read(*line, portrait.tileset, portrait.tile))
        c.portrait = portrait;
    return c;
}

std::optional<command> parse_speak(script_reader& reader, line_stream& line)
{
    speak_command c;
    if (!read(*line, c.name))
        return refuse("'speak': expected speaker");
    // As in `story_box`, the colour is read in hexadecimal.
    if (!read(*line >> std::hex, c.colour))
        return refuse("'speak': expected color code");
    c.text = reader.parse_string(line);
    return c;
}

std::optional<command> parse_set_text(script_reader& reader, line_stream& line)
{
    // This cannot fail: text without brackets or an unterminated text still gives a command,
    // perhaps with empty text.
    return set_text_command{reader.parse_string(line)};
}

std::optional<command> parse_play_sound(script_reader&, line_stream& line)
{
    play_sound_command c;
    if (!read(*line, c.name))
        return refuse("'play_sound': expected name of sound");
    return c;
}

std::optional<command> parse_play_music(script_reader&, line_stream& line)
{
    play_music_command c;
    if (!read(*line, c.name))
        return refuse("'play_music': expected name of song");
    return c;
}

const std::map<std::string, parser>& parsers()
{
    // Built on the first call. The lookup is an exact string match, so the case must agree.
    static const std::map<std::string, parser> table = {
        {"level", parse_level},
        {"no_level", plain<no_level_command>},
        {"advance", parse_advance},
        {"set_view", parse_set_view},
        {"set_scroll", parse_set_scroll},
        {"create", parse_create},
        {"kill", parse_kill},
        {"kill_all", plain<kill_all_command>},
        {"set_velocity", parse_set_velocity},
        {"accelerate", parse_accelerate},
        {"move", parse_move},
        {"set_hot_spot", parse_set_hot_spot},
        {"set_appearance", parse_set_appearance},
        {"story_box", parse_story_box},
        {"speak", parse_speak},
        {"clear_speech", plain<clear_speech_command>},
        {"wait_speech", plain<wait_speech_command>},
        {"set_text", parse_set_text},
        {"clear_text", plain<clear_text_command>},
        {"play_sound", parse_play_sound},
        {"play_music", parse_play_music},
        {"stop_music", plain<stop_music_command>},
    };
    return table;
}

}

script_reader::script_reader(const std::string& text) : script(text)
{
}

std::optional<command> script_reader::next()
{
    // Blank lines, comment lines, unknown commands and lines whose arguments fail all give
    // nothing, so the loop moves on to the next line.
    for (std::string text; std::getline(script, text);)
        if (std::optional<command> c = parse_line(text))
            return c;
    return std::nullopt;
}

void script_reader::restart()
{
    // `getline` at the end of the script sets `failbit`, and `seekg` does nothing on a failed
    // stream, so the flags are cleared first.
    script.clear();
    script.seekg(0);
}

std::optional<command> script_reader::parse_line(const std::string& text)
{
    // Held by pointer so that `continue_text` can replace it with the next script line during a
    // text.
    line_stream line = std::make_unique<std::istringstream>(text);
    std::string word;
    // On a line with no word the read fails and the `||` stops before `word[0]`, so an empty word
    // is never indexed.
    if (!read(*line, word) || word[0] == '#')
        return std::nullopt;
    const auto found = parsers().find(word);
    if (found == parsers().end()) {
        log_error("unknown cutscene command '%s'", word);
        return std::nullopt;
    }
    // The parser gets this reader so that text commands can read on into later lines.
    return found->second(*this, line);
}

std::string script_reader::parse_string(line_stream& line)
{
    std::string text;
    char c = 0;
    // Without its "[" the text begins anyway: the character in its place is
    // dropped, and a line end there continues on the next line.
    if (!read(*line, c) || c != '[')
        log_error("Expected '[' to start string");
    for (;;) {
        // The line ran out inside the text: a following script line continues it after a line
        // break.
        if (!line->get(c)) {
            if (!continue_text(line))
                return text;
            text += '\n';
        } else if (c == ']') {
            // The rest of the line stays in the stream, where the parser reads it next.
            return text;
        } else if (c != '\\') {
            text += c;
        } else if (!line->get(c)) {
            // A backslash at the end of the line joins the next one.
            if (!continue_text(line))
                return text;
        } else if (c == 'n' || c == '\\') {
            // No escape gives a backslash.
            text += '\n';
        } else if (c == ']') {
            text += ']';
        } else {
            // Both the backslash and the unknown character are dropped.
            log_error("Unrecognized escape code: '\\%c'", c);
        }
    }
}

bool script_reader::continue_text(line_stream& line)
{
    std::string text;
    // At the end of the script `line` is left as it was, and the caller returns the text read so
    // far.
    if (!std::getline(script, text)) {
        log_error("Unterminated string");
        return false;
    }
    // A fresh stream has decimal formatting, so the `std::hex` set by `story_box` does not carry
    // over to this line.
    line = std::make_unique<std::istringstream>(text);
    return true;
}

}
