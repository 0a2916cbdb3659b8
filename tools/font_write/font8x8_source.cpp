/*
 * Builds the 2048-byte 8x8 font image from its glyph lines. font8x8_from_glyphs passes each source
 * line through for_each_source_line, turns the line's character word into a byte with
 * glyph_character and each row pattern into a bit mask with glyph_row, then stores row r of
 * character c at byte c * 8 + r.
 */
#include "font_write/font8x8_source.hpp"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "tool_files/tool_files.hpp"

namespace ostrel::tools {

namespace {

unsigned char glyph_character(const std::string& word)
{
    if (word == "space")
        return ' ';
    if (word.size() != 1)
        throw std::invalid_argument("'" + word + "' is not one character or \"space\"");
    return static_cast<unsigned char>(word[0]);
}

unsigned char glyph_row(const std::string& row)
{
    if (row.size() > 8)
        throw std::invalid_argument("row '" + row + "' is wider than 8 columns");
    unsigned char bits = 0;
    for (std::size_t column = 0; column < row.size(); ++column) {
        // Column k sets bit k, so "X.X" gives 1 + 4 = 5; columns past the pattern's end stay 0.
        if (row[column] == 'X')
            bits |= static_cast<unsigned char>(1u << column);
        else if (row[column] != '.')
            throw std::invalid_argument("row '" + row + "' holds a character other than X and .");
    }
    return bits;
}

}

std::string font8x8_from_glyphs(const std::string& text)
{
    // 256 characters times 8 rows; characters and rows that no line gives stay zero, which is
    // dark.
    std::string font(2048, '\0');
    std::vector<bool> given(256, false);
    for_each_source_line(text, [&](const std::string& line) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#')
            return;
        std::string character;
        if (keyword != "glyph" || !(words >> character))
            throw std::invalid_argument("expected \"glyph\" and a character");
        const unsigned char c = glyph_character(character);
        // given records each character already seen, so a second glyph line for the same character
        // throws instead of overwriting the first.
        if (given[c])
            throw std::invalid_argument("character given twice");
        given[c] = true;
        int row = 0;
        for (std::string pattern; words >> pattern; ++row) {
            if (row == 8)
                throw std::invalid_argument("more than 8 rows");
            font[std::size_t(c) * 8 + std::size_t(row)] = static_cast<char>(glyph_row(pattern));
        }
    });
    return font;
}

}
