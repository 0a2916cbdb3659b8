#ifndef OSTREL_TESSARY_GAME_HELP_PAGE_HPP
#define OSTREL_TESSARY_GAME_HELP_PAGE_HPP

#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/formatted_text.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary {

// A text of a help page, laid out once when the page is built.
class HelpText : public formatted_text {
public:
    using formatted_text::formatted_text;
};

// The text with "00ffff:" after every "{", so that each brace group opens a
// cyan run of the marked-up text.
std::string color_help_text(const std::string& text);

// One page of the help screen: a title, texts and pictures at fixed places
// of the 640 by 480 screen, all laid out when the page is built.
class HelpPage {
public:
    struct Text {
        HelpText data;
        // The text's top left, in pixels.
        int x;
        int y;
    };
    struct Pic {
        TileSequenceId tile;
        int x;
        int y;
    };

    HelpPage();

    // Replaces the title: the text laid out 640 pixels wide, without colouring.
    void set_title(const std::string& text);
    // A text wrapped to width pixels with its top left at (x, y). "$" and a
    // letter name the key bound to an input ("$r" the right key, "$l" left,
    // "$u" up, "$d" down, "$j" jump, "$f" fire, "$s" the inventory, "$m" the
    // menu), other codes vanish; brace groups show in cyan.
    void add_text(const std::string& text, int x, int y, int width);
    // Tile index of the tile set, top left at (x, y).
    void add_pic(const std::string& tile_set, int index, int x, int y);

    // Texts in yellow, then pictures; the title centred at the top.
    void draw() const;

    std::vector<Text> texts;
    std::vector<Pic> pics;
    std::optional<formatted_text> title;

private:
    boost::shared_ptr<font> page_font;
};

}

#endif
