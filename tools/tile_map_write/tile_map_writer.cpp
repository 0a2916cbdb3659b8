/*
 * Turns a map's text description into a tile_map_source and that into the bytes of a map file.
 * parse_tile_map_text reads the text through `description`, which splits it into words and hands
 * them out one at a time, and it fills each grid through read_grid. write_tile_map then writes the
 * header, the tile-set name, the size and every cell in order. A grid key only works after `size`,
 * because `size` is what resizes `cells`; until then map.width stays -1, which marks "no size
 * yet".
 */
#include "tile_map_write/tile_map_writer.hpp"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "ostrel/util/binary_io.hpp"

namespace ostrel::tools {

std::string write_tile_map(const tile_map_source& map)
{
    std::ostringstream out;
    save(out, map.header);
    save(out, map.tile_set);
    save(out, map.width);
    save(out, map.height);
    // A zero or negative width or height writes no cells. The product is taken in size_t so that
    // it cannot overflow int; a 3 x 2 map writes 6 cells.
    const std::size_t count =
        map.width > 0 && map.height > 0 ? std::size_t(map.width) * std::size_t(map.height) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Cells past the end of `cells` are written as a default cell, so every field is zero.
        const tile_map_cell cell = i < map.cells.size() ? map.cells[i] : tile_map_cell();
        for (std::uint16_t layer : cell.layers)
            save(out, layer);
        // The four one-byte fields always follow the four layer codes, in this fixed order.
        for (std::uint8_t byte : {cell.code, cell.bounds, cell.flags, cell.split})
            save(out, byte);
    }
    return out.str();
}

namespace {

// The words of a description, comments left out.
class description {
public:
    explicit description(const std::string& text)
    {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // Everything from the first '#' on a line is dropped before the split into words, so a
            // comment can end any line.
            std::istringstream words(line.substr(0, line.find('#')));
            for (std::string word; words >> word;)
                this->words.push_back(word);
        }
    }

    bool at_end() const { return next == words.size(); }

    std::string word(const std::string& what)
    {
        if (at_end())
            throw std::invalid_argument("expected " + what + " at the end of the text");
        return words[next++];
    }

    long long number(const std::string& what, long long min, long long max)
    {
        const std::string w = word(what);
        // "0x" on its own is too short to count as hex. It goes to the decimal path, where only
        // its "0" is used, so it is rejected.
        const bool hex = w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X');
        const std::string digits = hex ? w.substr(2) : w;
        std::size_t used = 0;
        long long v = 0;
        // std::stoll would also take a sign or spaces after "0x".
        if (!hex || std::isxdigit(static_cast<unsigned char>(digits[0]))) {
            try {
                // Both exceptions std::stoll throws, invalid_argument and out_of_range, derive
                // from logic_error. Setting used to 0 turns them into the "bad ..." message below.
                v = std::stoll(digits, &used, hex ? 16 : 10);
            } catch (const std::logic_error&) {
                used = 0;
            }
        }
        // used != digits.size() rejects trailing text: "12ab" uses only 2 characters. Decimal
        // words may carry a sign, so the min bound is what rejects "-5" for a grid value.
        if (used == 0 || used != digits.size() || v < min || v > max)
            throw std::invalid_argument("bad " + what + " '" + w + "' (" + std::to_string(min) +
                                        " to " + std::to_string(max) + ")");
        return v;
    }

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

// Reads one value of every cell, row by row, into the field that `set` names.
template <typename Set>
void read_grid(description& text, tile_map_source& map, const std::string& what, long long max,
               Set set)
{
    // Takes exactly width*height numbers in vector order, which is row by row. Giving the same
    // grid twice overwrites the first.
    if (map.width < 0)
        throw std::invalid_argument("'" + what + "' before 'size'");
    for (tile_map_cell& cell : map.cells)
        set(cell, text.number(what, 0, max));
}

}

tile_map_source parse_tile_map_text(const std::string& text)
{
    description words(text);
    tile_map_source map;
    // -1 marks a missing size, since 0 is a valid width.
    map.width = -1;
    bool has_tile_set = false;
    while (!words.at_end()) {
        const std::string key = words.word("a key");
        if (key == "tileset") {
            map.tile_set = words.word("a tile-set name");
            has_tile_set = true;
        } else if (key == "size") {
            if (map.width >= 0)
                throw std::invalid_argument("'size' given twice");
            map.width = static_cast<std::int32_t>(words.number("width", 0, 1 << 16));
            map.height = static_cast<std::int32_t>(words.number("height", 0, 1 << 16));
            // This runs once at most, so it never discards grid values already read.
            map.cells.resize(std::size_t(map.width) * std::size_t(map.height));
        } else if (key == "header") {
            // Only `header` takes the full signed 32-bit range, negative values included.
            map.header = static_cast<std::int32_t>(words.number("header", INT32_MIN, INT32_MAX));
        } else if (key == "layer") {
            // k is checked to be 0 to 3, so the lambda's index stays inside the four layers.
            const auto k = words.number("layer number", 0, 3);
            read_grid(words, map, "layer code", 0xFFFF,
                      [k](tile_map_cell& c, long long v) { c.layers[k] = std::uint16_t(v); });
        } else if (key == "code") {
            read_grid(words, map, key, 0xFF,
                      [](tile_map_cell& c, long long v) { c.code = std::uint8_t(v); });
        } else if (key == "bounds") {
            read_grid(words, map, key, 0xFF,
                      [](tile_map_cell& c, long long v) { c.bounds = std::uint8_t(v); });
        } else if (key == "flags") {
            read_grid(words, map, key, 0xFF,
                      [](tile_map_cell& c, long long v) { c.flags = std::uint8_t(v); });
        } else if (key == "split") {
            read_grid(words, map, key, 0xFF,
                      [](tile_map_cell& c, long long v) { c.split = std::uint8_t(v); });
        } else {
            throw std::invalid_argument("unknown key '" + key + "'");
        }
    }
    // Checked only after the loop, so `tileset` may come anywhere, and a repeated `tileset` keeps
    // the last name.
    if (!has_tile_set)
        throw std::invalid_argument("no 'tileset' given");
    if (map.width < 0)
        throw std::invalid_argument("no 'size' given");
    return map;
}

}
