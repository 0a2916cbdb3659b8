#ifndef TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_SCRIPT_HPP
#define TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_SCRIPT_HPP

// Inputs given one at a time to the windows that a screen opens, each far
// enough after the one before for every window it opened or closed to have
// slid into place, with a check of the state after each.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/interaction/menu_item.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "window_driver.hpp"
#include "window_test_support.hpp"

namespace lantrix_test {

// One key (or joystick button) pressed for one step and then released, and
// what must hold once its effects have settled (checked just before the next
// input, or after the run for the last ones).
struct scripted_input {
    scripted_input(int sym, std::function<void()> check = {}, bool is_button = false)
        : sym(sym), check(std::move(check)), is_button(is_button)
    {
    }

    int sym;
    std::function<void()> check;
    bool is_button;
};

// A joystick button in place of a key.
inline scripted_input button(int number, std::function<void()> check = {})
{
    return {number, std::move(check), true};
}

class scripted_window_fixture : public tiled_window_fixture {
protected:
    // Steps between inputs: more than a pulldown needs to slide out and the
    // next one to slide in.
    static const int spacing = 100;

    // Runs the window that open makes beneath a driver and gives the inputs
    // to it; the result is open's. An input left over when the driver's
    // window has closed fails the test.
    int run_inputs(std::function<int()> open, const std::vector<scripted_input>& inputs)
    {
        window_driver driver(platform, std::move(open));
        driver.max_frames = spacing * static_cast<int>(inputs.size() + 2);
        std::size_t given = 0, checked = 0;
        driver.before_frame = [&] {
            const int f = driver.frames;
            if (f < spacing || f % spacing > 1)
                return;
            const std::size_t i = static_cast<std::size_t>(f / spacing - 1);
            if (f % spacing == 1) {
                if (i < inputs.size())
                    release(inputs[i]);
                return;
            }
            for (; checked < i; ++checked)
                run_check(inputs[checked], checked);
            if (i < inputs.size()) {
                press(inputs[i]);
                given = i + 1;
            }
        };
        driver();
        EXPECT_EQ(given, inputs.size()) << "the window closed before every input was given";
        for (; checked < given; ++checked)
            run_check(inputs[checked], checked);
        clear_input_flags();
        return driver.result;
    }

    // Where a sliding window of content height h comes to rest: it moves
    // down in 8-pixel steps until it is no longer above the centre.
    static int pulldown_y(int h)
    {
        int y = -h;
        while (y < (480 - h) / 2)
            y += 8;
        return y;
    }

    static int row_height()
    {
        const auto f = ostrel::tessary::get_window_font();
        return f->get_ascent() + f->get_descent();
    }

    // The text rows of a menu whose top-left corner lies at (x, y) in a
    // window content area w wide read texts in the colours of plain rows,
    // the selected one white: compared with the texts drawn on the window's
    // black ground. Call it from a check, while the menu is open.
    static void expect_menu_rows(int x, int y, int w, const std::vector<std::string>& texts, int selected)
    {
        const int h = row_height() * static_cast<int>(texts.size());
        const auto shown = lantrix_test::screen_area(x + 16, y, w - 16, h);
        ostrel::tessary::display::draw_bar(x + 16, y, w - 16, h, 0);
        for (int i = 0; i < static_cast<int>(texts.size()); ++i)
            ostrel::tessary::window_text(texts[i]).draw(x + 16, y + i * row_height(),
                                                        ostrel::tessary::get_row_colour(true, i - selected), -1);
        EXPECT_EQ(lantrix_test::screen_area(x + 16, y, w - 16, h), shown);
    }

private:
    static void press(const scripted_input& input)
    {
        if (input.is_button)
            push_button(true, input.sym);
        else
            push_key(true, input.sym);
    }

    static void release(const scripted_input& input)
    {
        if (input.is_button)
            push_button(false, input.sym);
        else
            push_key(false, input.sym);
    }

    static void run_check(const scripted_input& input, std::size_t n)
    {
        SCOPED_TRACE("after input " + std::to_string(n + 1));
        if (input.check)
            input.check();
    }

    static void clear_input_flags() { ostrel::tessary::clear_input_flags(); }
};

}

#endif
