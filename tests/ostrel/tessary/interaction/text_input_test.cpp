/*
 * Tests TextInput: editing through handle_key, the results of return, escape and joystick buttons,
 * and the colours and blinking cursor of draw. Each field gets a per-character filter (no_x
 * refuses 'x', any_character takes all) and a check on the whole text (three_or_more). As the
 * cases expect, handle_key and update return 1 for an accepted text, -1 for a cancel and 0
 * otherwise. Drawing tests set platform.time to choose the blink phase, clear the screen with the
 * background, draw, and read the pixels back.
 */
#include "ostrel/tessary/interaction/text_input.hpp"

#include <string>
#include <vector>

#include <SDL.h>

#include "support/user_dir_in_temp_folder.hpp"
#include "window_test_support.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;

bool no_x(char c)
{
    return c != 'x';
}

bool any_character(char)
{
    return true;
}

bool three_or_more(const std::string& text)
{
    return text.size() >= 3;
}

// A key event in the form handle_key takes it: the character code, then the SDL key code. typed()
// uses one value for both, which fits the plain lower-case letters used here, since SDL's letter
// key codes are their ASCII codes.
struct key {
    int unicode;
    int sym;
};

key typed(char c)
{
    return {c, c};
}

const key backspace{8, SDLK_BACKSPACE};
const key del{127, SDLK_DELETE};
const key left{0, SDLK_LEFT};
const key right{0, SDLK_RIGHT};
const key home{0, SDLK_HOME};
const key end{0, SDLK_END};

struct key_case {
    const char* what;
    int max_length;
    std::string text;
    std::vector<key> keys;
    std::string expected_text;
    int expected_cursor;
};

class text_input_keys : public lantrix_test::window_fixture {};

TEST_F(text_input_keys, edit_the_text_at_the_cursor)
{
    // Every case starts with a field of the given limit and text, no_x as filter and three_or_more
    // as check, and every key must return 0. In the full-text case, 'z' typed at position 1 of
    // "abc" with limit 3 gives "azb": the character pushed past the limit is dropped, not the
    // typed one.
    const key_case cases[] = {
        {"starts with the cursor at the end", 32, "abc", {}, "abc", 3},
        {"backspace at 0 changes nothing", 32, "abc", {home, backspace}, "abc", 0},
        {"delete at the end changes nothing", 32, "abc", {del}, "abc", 3},
        {"backspace removes before the cursor", 32, "abc", {backspace}, "ab", 2},
        {"delete removes at the cursor", 32, "abc", {left, left, del}, "ac", 1},
        {"left stops at 0, right at the end", 32, "ab", {left, left, left, right, right, right}, "ab", 2},
        {"home and end", 32, "abc", {home, right, end}, "abc", 3},
        {"typing inserts at the cursor", 32, "abc", {home, right, typed('z')}, "azbc", 2},
        {"a full text takes nothing at its end", 3, "abc", {typed('d')}, "abc", 3},
        {"a full text drops its last character for one typed inside", 3, "abc",
         {home, right, typed('z')}, "azb", 1},
        {"the filter refuses", 32, "abc", {typed('x')}, "abc", 3},
        {"control characters are never typed", 32, "abc", {{9, SDLK_TAB}, {1, SDLK_a}}, "abc", 3},
        {"codes above 126 are never typed", 32, "abc", {{233, SDLK_e}, {127, SDLK_F1}}, "abc", 3},
        {"a text longer than the limit stays whole", 2, "abcd", {left}, "abcd", 3},
        // Cut behind the cursor: the cursor stays within the text, so that
        // editing goes on.
        {"typing cuts a long text to the limit", 2, "abcd", {typed('e'), backspace}, "a", 1},
    };
    for (const key_case& c : cases) {
        TextInput field(c.max_length, c.text, no_x, three_or_more);
        for (const key& k : c.keys)
            EXPECT_EQ(field.handle_key(k.unicode, k.sym), 0) << c.what;
        EXPECT_EQ(field.text, c.expected_text) << c.what;
        EXPECT_EQ(field.get_cursor(), c.expected_cursor) << c.what;
    }
}

TEST_F(text_input_keys, return_accepts_only_a_text_that_passes_the_check)
{
    // Return on "ab" gives 0 and leaves the text alone, since the check needs three characters.
    // After 'c', both Return and keypad Enter accept, and Escape returns -1 without clearing the
    // text.
    TextInput field(32, "ab", any_character, three_or_more);
    EXPECT_EQ(field.handle_key(13, SDLK_RETURN), 0);
    EXPECT_EQ(field.text, "ab");
    EXPECT_EQ(field.handle_key('c', 'c'), 0);
    EXPECT_EQ(field.handle_key(13, SDLK_RETURN), 1);
    EXPECT_EQ(field.handle_key(0, SDLK_KP_ENTER), 1);
    EXPECT_EQ(field.handle_key(27, SDLK_ESCAPE), -1);
    EXPECT_EQ(field.text, "abc");
}

TEST_F(text_input_keys, joystick_accept_tries_once_per_press)
{
    TextInput field(32, "ab", any_character, three_or_more);
    // Fire and inventory are accept, jump and menu cancel.
    push_button(true, 0);
    step();
    EXPECT_EQ(field.update(), 0);
    // Typing 'c' makes the text pass, but button 0 is still held, so update returns 0. Accept is
    // tried once per new press, and that try came while the text was still "ab".
    field.handle_key('c', 'c');
    step();
    EXPECT_EQ(field.update(), 0) << "held, not struck again";
    push_button(false, 0);
    step();
    // After the release, button 3 is a new press, and it now accepts "abc".
    push_button(true, 3);
    step();
    EXPECT_EQ(field.update(), 1);
}

TEST_F(text_input_keys, joystick_cancel_cancels)
{
    TextInput field(32, "abc", any_character, three_or_more);
    push_button(true, 1);
    step();
    EXPECT_EQ(field.update(), -1);
}

TEST_F(text_input_keys, keyboard_keys_reach_the_field_only_through_handle_key)
{
    TextInput field(32, "abc", any_character, three_or_more);
    // Return goes through the event queue and Input counts an accept strike, yet update returns 0.
    // The field does not act on keyboard accept from Input, only on keys passed to handle_key.
    push_key(true, SDLK_RETURN, 0, 13);
    push_key(true, SDLK_SPACE, 0, ' ');
    step();
    EXPECT_EQ(Input::get_strike(Input::accept), 1);
    EXPECT_EQ(field.update(), 0);
}

class text_input_drawing : public lantrix_test::window_fixture {
protected:
    // Whether the 16 x 16 cell at (x, y) shows the colour exactly, and no
    // pixel of another hue than its shades and black.
    static bool cell_shows(int x, int y, unsigned int colour)
    {
        // A pixel fails if it has a bit outside the colour's bits: for 0xFF0000, 0x800000 passes
        // as a shade but 0x808000 fails. Background pixels are skipped, and at least one pixel
        // must equal the colour exactly.
        bool exact = false;
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const unsigned int p = screen_pixel(x + i, y + j);
                if (p == background)
                    continue;
                exact = exact || p == colour;
                if ((p & ~colour & 0xFFFFFF) != 0)
                    return false;
            }
        return exact;
    }
};

TEST_F(text_input_drawing, text_is_cyan_while_it_passes_the_check_and_red_while_not)
{
    // At time 1000 the blink is in a hidden phase (see the next test), and the cursor sits at the
    // end, away from the first cell checked here.
    platform.time = 1000;
    TextInput field(32, "ab", any_character, three_or_more);
    // "ab" fails the check, so the first character cell is drawn red; after 'c' the same cell must
    // turn cyan.
    field.draw(100, 100);
    EXPECT_TRUE(cell_shows(100, 100, 0xFF0000));
    field.handle_key('c', 'c');
    display::draw_bar(0, 0, 640, 480, background);
    field.draw(100, 100);
    EXPECT_TRUE(cell_shows(100, 100, 0x00FFFF));
}

TEST_F(text_input_drawing, cursor_block_blinks_every_100_ms_over_the_cursor_cell)
{
    TextInput field(32, "abc", any_character, three_or_more);
    // After one left the cursor is at 2, so its cell starts at 100 + 2 × 16 = 132.
    field.handle_key(0, SDLK_LEFT);
    struct row {
        std::uint32_t time;
        bool shown;
    };
    // In these rows the block shows exactly when time / 100 is odd: 1000 gives 10 (hidden), 1100
    // and 1199 give 11 (shown), and 1200 gives 12 (hidden).
    for (const row& r : {row{1000, false}, row{1100, true}, row{1199, true}, row{1200, false}}) {
        platform.time = r.time;
        display::draw_bar(0, 0, 640, 480, background);
        field.draw(100, 100);
        const auto block = lantrix_test::screen_area(132, 100, 16, 16);
        const bool all_white = block == std::vector<std::vector<unsigned int>>(
                                            16, std::vector<unsigned int>(16, 0xFFFFFF));
        EXPECT_EQ(all_white, r.shown) << r.time;
        // (148, 116) lies diagonally just past the block's bottom-right corner, so the block
        // covers only the cursor cell.
        EXPECT_NE(screen_pixel(148, 116), 0xFFFFFFu) << "one cell only";
    }
}

}
