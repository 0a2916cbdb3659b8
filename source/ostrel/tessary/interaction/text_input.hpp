#ifndef OSTREL_TESSARY_INTERACTION_TEXT_INPUT_HPP
#define OSTREL_TESSARY_INTERACTION_TEXT_INPUT_HPP

#include <string>

#include <boost/shared_ptr.hpp>

#include "ostrel/tessary/font/font.hpp"

namespace ostrel::tessary {

// A one-line text field with a cursor, held by a window that forwards its key
// presses, steps it and draws it. A filter decides which characters may be
// typed, a check whether the whole text may be accepted; the text shows cyan
// while it passes the check and red while it does not.
//
// handle_key and update give 1 when the text was accepted, -1 when the entry
// was cancelled, 0 otherwise; the window ends the entry on the first non-zero.
class TextInput {
public:
    // The text is kept whole even when longer than max_length, until a
    // character is typed. The cursor starts at its end.
    TextInput(int max_length, const std::string& text, bool (*filter)(char),
              bool (*check)(const std::string&));

    // unicode: the character the key produced (0 for none); sym: the SDL key.
    int handle_key(int unicode, int sym);
    // The joystick's accept and cancel; the keyboard reaches the field only
    // through handle_key, so that no press counts twice.
    int update();
    // The top left of the first character at (x, y).
    void draw(int x, int y) const;

    int get_cursor() const;

    // The text typed so far; the holding window reads it.
    std::string text;

private:
    void type(int unicode);

    int max_length;
    // The insertion point, 0 to the text's length.
    int cursor;
    boost::shared_ptr<font> field_font;
    bool (*filter)(char);
    bool (*check)(const std::string&);
};

}

#endif
