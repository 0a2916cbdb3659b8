#ifndef OSTREL_TESSARY_FONT_FORMATTED_TEXT_HPP
#define OSTREL_TESSARY_FONT_FORMATTED_TEXT_HPP

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/font.hpp"

namespace ostrel::tessary {

// A block of text with colour markup, laid out once in one font and
// word-wrapped to a pixel width, then drawn as often as needed, optionally
// only up to a number of characters (typed out).
//
// Markup: "{" + six characters read as a hexadecimal RRGGBB + one separator
// (by convention ":") colours what follows; "}" returns to the caller's
// colour; "\n" ends a line. Runs do not nest.
class formatted_text {
public:
    // A run of characters of one colour within a line.
    struct fragment {
        std::string text;
        // 0xRRGGBB, or -1 for the caller's colour.
        int colour;

        friend bool operator==(const fragment& a, const fragment& b)
        {
            return a.text == b.text && a.colour == b.colour;
        }
    };
    using line = std::vector<fragment>;

    // No lines, no font.
    formatted_text();
    formatted_text(const std::string& text, int wrap_width, boost::shared_ptr<font> font);

    int get_width() const;
    // 0 without lines.
    int get_height() const;
    // The characters held in all lines, the total a typewriter limit counts.
    int get_char_count() const;
    const std::vector<line>& get_lines() const;

    // The top left at (x, y) in colour (0xRRGGBBAA); markup colours keep the
    // colour's alpha. At most max_chars characters, all when negative.
    void draw(int x, int y, unsigned int colour, int max_chars) const;

private:
    boost::shared_ptr<font> text_font;
    std::vector<line> lines;
    int width = 0;
    int char_count = 0;
};

}

#endif
