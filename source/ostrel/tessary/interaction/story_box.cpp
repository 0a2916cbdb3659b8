/*
 * Runs the dialogue windows as state machines that move from typing through waiting to closing,
 * with draw reading the state and the count of shown characters. story_box and story_box_menu
 * build a box, run it at its content size, and turn run's result into their own. A closing box
 * gives a nonzero update only once every input is released, and the callers compare run's result
 * against those values.
 */
#include "ostrel/tessary/interaction/story_box.hpp"

#include <algorithm>
#include <cstdio>

#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/story_box_interaction.hpp"
#include "ostrel/tessary/interaction/tile_set/tile.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

namespace {

const unsigned int story_colour = 0xFFFF00FF;

// A null portrait takes no room, so both its sizes count as zero.
int portrait_width(const Tile* portrait)
{
    return portrait ? portrait->owner->tile_width : 0;
}

int portrait_height(const Tile* portrait)
{
    return portrait ? portrait->owner->tile_height : 0;
}

}

std::string color_quotes(const std::string& text, unsigned int colour)
{
    char hex[8];
    // Six digits exactly: a longer number would shift the markup's separator.
    std::snprintf(hex, sizeof hex, "%06x", colour & 0xFFFFFFu);
    std::string out;
    bool open = false;
    for (const char c : text) {
        if (c != '"') {
            out += c;
        } else if (!open) {
            // Example: colour 0x00FF00 and text "hi" (with quotes) give {00ff00:"hi"}. The opening
            // quote writes the markup and the quote, and the closing quote writes the quote and
            // the brace.
            out += std::string("{") + hex + ":\"";
            open = true;
        } else {
            out += "\"}";
            open = false;
        }
    }
    return out;
}

// The text wraps narrower by the portrait's width, so the text and the portrait together keep to
// the window's wrap width.
StoryBox::StoryBox(const std::string& text, int colour, bool auto_close, Tile* portrait)
    : text(window_text(color_quotes(text, static_cast<unsigned int>(colour)),
                       window_wrap_width - portrait_width(portrait))),
      portrait(portrait)
{
    border_style = auto_close;
}

int StoryBox::get_text_area_width() const
{
    return text.get_width() + portrait_width(portrait);
}

int StoryBox::get_text_area_height() const
{
    return std::max(text.get_height(), portrait_height(portrait));
}

void StoryBox::draw(int x, int y) const
{
    if (portrait)
        portrait->draw(x, y, 0, 0, 255);
    // Only while typing is the text cut to shown: waiting reuses shown as a step counter, so its
    // value must not limit the text then.
    text.draw(x + portrait_width(portrait), y, story_colour, state == typing ? shown : -1);
}

bool StoryBox::all_released()
{
    return !Input::get(Input::any_input);
}

void StoryBox::type_step()
{
    // Leaving with the menu input sets result 1, which makes story_box report false.
    if (Input::get(Input::menu)) {
        state = closing;
        result = 1;
        return;
    }
    const int count = text.get_char_count();
    // Fire sets shown to the full count, so the increment below is skipped in that step.
    if (Input::get(Input::fire))
        shown = count;
    if (shown < count)
        ++shown;
    // Held fire keeps the box typing, so the press that hurried the text
    // does not also close it.
    if (shown == count && all_released()) {
        // The count restarts at 0 because waiting counts its steps in it toward the auto-close.
        shown = 0;
        state = waiting;
    }
}

int StoryBox::update()
{
    switch (state) {
    case typing:
        type_step();
        return 0;
    case waiting:
        // No early return: the checks below may also close, and result stays 1.
        if (Input::get(Input::menu)) {
            result = 1;
            state = closing;
        }
        // Example: a text of 10 characters with auto_close closes on the 148th waiting step (2 x
        // 10 + 128). Without auto_close, the && skips the increment.
        if (border_style && ++shown >= 2 * text.get_char_count() + 128)
            state = closing;
        if (Input::get_strike(Input::any_input))
            state = closing;
        return 0;
    default:
        // This gives 1 for a normal close and 2 after the menu input. 0 keeps the box running
        // until every input is released.
        return all_released() ? result + 1 : 0;
    }
}

StoryBoxMenu::StoryBoxMenu(const std::string& text, const std::vector<std::string>& answers,
                           int colour, Tile* portrait)
    : StoryBox(text, colour, false, portrait), answers(answers, 0)
{
}

int StoryBoxMenu::get_width() const
{
    // The answers sit below the text area, so the width is the wider of the two and the height is
    // their sum.
    return std::max(get_text_area_width(), answers.get_width());
}

int StoryBoxMenu::get_height() const
{
    return get_text_area_height() + answers.get_height();
}

void StoryBoxMenu::draw(int x, int y) const
{
    StoryBox::draw(x, y);
    // At the left edge of the content, below the text and the portrait, in
    // the room the content size keeps for it.
    if (state != typing)
        answers.draw(x, y + get_text_area_height());
}

int StoryBoxMenu::update()
{
    switch (state) {
    case typing:
        type_step();
        return 0;
    case waiting: {
        const int r = answers.update();
        // -1 is a cancel and leaves choice at -1. 1 is a pick, stored one above the index so that
        // 0 can still mean "keep running".
        if (r == -1) {
            state = closing;
        } else if (r == 1) {
            choice = answers.selected + 1;
            state = closing;
        }
        return 0;
    }
    default:
        // choice is still -1 when the menu input left the box while it was typing, because
        // type_step does not set choice.
        return all_released() ? choice : 0;
    }
}

bool story_box(const std::string& text, int colour, bool auto_close, Tile* portrait)
{
    StoryBox box(text, colour, auto_close, portrait);
    return box.run(box.get_text_area_width(), box.get_text_area_height()) == 1;
}

int story_box_menu(const std::string& text, const std::vector<std::string>& answers, int colour,
                   Tile* portrait)
{
    StoryBoxMenu box(text, answers, colour, portrait);
    const int r = box.run(box.get_width(), box.get_height());
    // Example: picking the second answer (selected 1) gives choice 2, run returns 2, and the
    // function returns 1. A -1 passes through unchanged.
    return r > 0 ? r - 1 : r;
}

}
