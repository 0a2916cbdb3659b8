/*
 * Turns grid text into a tile_map_source in one pass over its lines. Each line is either a
 * command, parsed word by word, or a row of the grid being read. A key line stores a cell_key for
 * one character. The line "end" hands the buffered rows to finish_grid, which fixes the map's size
 * on the first grid and then lays each character's key over its cell through apply. Keys are
 * looked up only when a grid ends, so redefining a key changes later grids and leaves earlier ones
 * as they are.
 */
#include "map_grid/map_grid.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tool_files/tool_files.hpp"

namespace ostrel::tools {

namespace {

// The fields a character sets; absent fields stay as they are.
struct cell_key {
    // Indexed by layer number; a set entry already holds the stored value, the tile number plus
    // one.
    std::array<std::optional<std::uint16_t>, 4> layers;
    std::optional<std::uint8_t> code, bounds, flags, split;
};

// Parses a whole word as a number from 0 to max, read as hexadecimal after "0x" and a digit.
// Trailing characters ("12a"), negative values and values above max all throw. "0x" alone is read
// as decimal, where only its "0" is used, so it throws too.
long number_of(const std::string& text, long max)
{
    const bool hex = text.size() > 2 && text[0] == '0' && text[1] == 'x';
    std::size_t used = 0;
    long v = -1;
    try {
        // stol's out_of_range is a logic_error; catching it leaves used at 0, so the message below
        // names the word.
        v = std::stol(hex ? text.substr(2) : text, &used, hex ? 16 : 10);
    } catch (const std::logic_error&) {
    }
    if (used == 0 || used != text.size() - (hex ? 2 : 0) || v < 0 || v > max)
        throw std::invalid_argument("'" + text + "' is not a number from 0 to " + std::to_string(max));
    return v;
}

cell_key key_of(std::istringstream& words)
{
    cell_key key;
    for (std::string field; words >> field;) {
        const std::size_t equals = field.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("field '" + field + "' without '='");
        const std::string name = field.substr(0, equals), value = field.substr(equals + 1);
        // Only "l0" to "l3" name layers. The cap of 0xFFFE keeps the stored value within 16 bits:
        // "l2=5" stores 6 in layer 2.
        if (name.size() == 2 && name[0] == 'l' && name[1] >= '0' && name[1] <= '3')
            // The map stores the tile number + 1, 0 meaning no tile.
            key.layers[std::size_t(name[1] - '0')] = std::uint16_t(number_of(value, 0xFFFE) + 1);
        else if (name == "code")
            key.code = std::uint8_t(number_of(value, 0xFF));
        else if (name == "bounds")
            key.bounds = std::uint8_t(number_of(value, 0xFF));
        else if (name == "flags")
            key.flags = std::uint8_t(number_of(value, 0xFF));
        else if (name == "split")
            key.split = std::uint8_t(number_of(value, 4));
        else
            throw std::invalid_argument("unknown field '" + name + "'");
    }
    return key;
}

// Copies only the fields the key sets, so values from earlier grids survive wherever this key is
// silent.
void apply(const cell_key& key, tile_map_cell& cell)
{
    for (std::size_t layer = 0; layer < 4; ++layer)
        if (key.layers[layer])
            cell.layers[layer] = *key.layers[layer];
    // One braced list of pointer pairs covers the four byte fields. It compiles only while those
    // four cell fields share one type.
    for (auto [from, to] : {std::pair(&key.code, &cell.code), std::pair(&key.bounds, &cell.bounds),
                            std::pair(&key.flags, &cell.flags), std::pair(&key.split, &cell.split)})
        if (*from)
            *to = **from;
}

}

tile_map_source map_of_grids(const std::string& text)
{
    tile_map_source map;
    map.width = -1;
    bool has_tile_set = false;
    std::map<char, cell_key> keys;
    std::vector<std::string> rows;
    bool in_grid = false;

    // Cells are stored row by row, with the cell at (x, y) at index x + y * width. A grid of the
    // wrong height throws before any of its cells change.
    auto finish_grid = [&] {
        if (map.width < 0) {
            if (rows.empty() || rows[0].empty())
                throw std::invalid_argument("the first grid is empty");
            map.width = static_cast<std::int32_t>(rows[0].size());
            map.height = static_cast<std::int32_t>(rows.size());
            map.cells.resize(std::size_t(map.width) * std::size_t(map.height));
        }
        if (rows.size() != std::size_t(map.height))
            throw std::invalid_argument("a grid of " + std::to_string(rows.size()) + " rows in a map of " +
                                        std::to_string(map.height));
        for (std::size_t y = 0; y < rows.size(); ++y) {
            if (rows[y].size() != std::size_t(map.width))
                throw std::invalid_argument("grid row " + std::to_string(y + 1) + " is not " +
                                            std::to_string(map.width) + " characters wide");
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const auto key = keys.find(rows[y][x]);
                if (key == keys.end())
                    throw std::invalid_argument(std::string("no key for the character '") + rows[y][x] + "'");
                apply(key->second, map.cells[x + y * std::size_t(map.width)]);
            }
        }
        rows.clear();
    };

    for_each_source_line(text, [&](const std::string& line) {
        // Rows are taken verbatim, so "#" lines and spaces inside a grid are cells, and only an
        // exact "end" closes the grid.
        if (in_grid) {
            if (line == "end") {
                in_grid = false;
                finish_grid();
            } else {
                rows.push_back(line);
            }
            return;
        }
        std::istringstream words(line);
        std::string command;
        // A blank line reads no command and is skipped.
        if (!(words >> command) || command[0] == '#')
            return;
        if (command == "tileset") {
            if (!(words >> map.tile_set))
                throw std::invalid_argument("expected a tile-set name");
            has_tile_set = true;
        } else if (command == "header") {
            std::string value;
            words >> value;
            // A missing value leaves the word empty, and number_of rejects it.
            map.header = static_cast<std::int32_t>(number_of(value, INT32_MAX));
        } else if (command == "key") {
            std::string character;
            if (!(words >> character) || character.size() != 1)
                throw std::invalid_argument("expected one character after 'key'");
            keys[character[0]] = key_of(words);
            // Returns early because key_of has consumed every word, so the one-word-too-many check
            // below does not apply to key lines.
            return;
        } else if (command == "grid") {
            in_grid = true;
        } else {
            throw std::invalid_argument("unknown command '" + command + "'");
        }
        std::string rest;
        if (words >> rest)
            throw std::invalid_argument("'" + rest + "' is one word too many");
    });
    if (in_grid)
        throw std::invalid_argument("a grid without its line \"end\"");
    if (!has_tile_set)
        throw std::invalid_argument("no 'tileset' given");
    if (map.width < 0)
        throw std::invalid_argument("no grid given");
    return map;
}

}
