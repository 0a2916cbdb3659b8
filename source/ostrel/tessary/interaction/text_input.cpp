#include "ostrel/tessary/interaction/text_input.hpp"

#include <algorithm>

#include <SDL.h>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"

namespace ostrel::tessary {

namespace {

// Every character of the field's font is this wide.
const int cell = 16;

}

TextInput::TextInput(int max_length, const std::string& text, bool (*filter)(char),
                     bool (*check)(const std::string&))
    : text(text),
      max_length(max_length),
      cursor(static_cast<int>(text.size())),
      field_font(get_font("default", 16)),
      filter(filter),
      check(check)
{
}

int TextInput::handle_key(int unicode, int sym)
{
    const int length = static_cast<int>(text.size());
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return check(text) ? 1 : 0;
    case SDLK_ESCAPE:
        return -1;
    case SDLK_BACKSPACE:
        if (cursor > 0)
            text.erase(--cursor, 1);
        return 0;
    case SDLK_DELETE:
        if (cursor < length)
            text.erase(cursor, 1);
        return 0;
    case SDLK_LEFT:
        if (cursor > 0)
            --cursor;
        return 0;
    case SDLK_RIGHT:
        if (cursor < length)
            ++cursor;
        return 0;
    case SDLK_HOME:
        cursor = 0;
        return 0;
    case SDLK_END:
        cursor = length;
        return 0;
    default:
        type(unicode);
        return 0;
    }
}

void TextInput::type(int unicode)
{
    // Only printable ASCII: accented letters arrive above 127.
    if (unicode < 32 || unicode > 126 || !filter(static_cast<char>(unicode)))
        return;
    text.insert(text.begin() + cursor, static_cast<char>(unicode));
    const int longest = std::max(max_length, 0);
    if (static_cast<int>(text.size()) > longest) {
        text.resize(longest);
        // A text that started longer than max_length is cut behind the
        // cursor: the cursor stays within the text.
        cursor = std::min(cursor, longest);
    } else {
        ++cursor;
    }
}

int TextInput::update()
{
    if (Input::get_pulse(Input::accept, Input::joystick_only)) {
        if (int r = handle_key(0, SDLK_RETURN))
            return r;
    }
    if (Input::get_pulse(Input::cancel, Input::joystick_only))
        return handle_key(0, SDLK_ESCAPE);
    return 0;
}

void TextInput::draw(int x, int y) const
{
    field_font->draw_string(x, y, text, check(text) ? 0x00FFFFFF : 0xFF0000FF);
    // Blinks on the wall clock, 100 ms on and 100 ms off, over the cell at
    // the cursor.
    if ((get_screen_platform().get_ticks() / 100) % 2 == 1)
        display::draw_bar(x + cursor * cell, y, cell, cell, 0x00FFFFFF);
}

int TextInput::get_cursor() const
{
    return cursor;
}

}
