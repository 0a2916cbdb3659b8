#ifndef OSTREL_TESSARY_INTERACTION_STORY_BOX_HPP
#define OSTREL_TESSARY_INTERACTION_STORY_BOX_HPP

#include <string>
#include <vector>

namespace ostrel::tessary {

class Tile;

// The dialogue windows of scripts and cutscenes: the text typed out one
// character per step in yellow, the quoted passages in colour (0xRRGGBB),
// with an optional portrait (not owned, may be null) at the left. Fire shows
// the rest of the text at once; every close waits until all inputs are
// released, so the closing press does not reach the screen beneath.

// Closes with the next input once the text stands, or by itself after
// 2 x characters + 128 steps with auto_close (which also picks the second
// frame). False when it was left with the menu input.
bool story_box(const std::string& text, int colour, bool auto_close, Tile* portrait);
// The answers as a menu below the text once it stands: the chosen answer's
// index, or -1 when the menu was cancelled or the box was left with the
// menu input while typing.
int story_box_menu(const std::string& text, const std::vector<std::string>& answers, int colour,
                   Tile* portrait);

}

#endif
