/*
 * Runs the keyboard and joystick binding windows, each a pulldown with one row per input that
 * shows the input's name on the left and its key or button on the right. Accept on a row waits in
 * a render loop for the next key press, or also a button press, and passes it to the rebinding
 * functions; cancel leaves. The subclasses supply only the rows and what a press does.
 */
#include "ostrel/tessary/interaction/input_setup_interaction.hpp"

#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/input_rebinding.hpp"
#include "ostrel/tessary/interaction/interaction.hpp"
#include "ostrel/tessary/interaction/menu.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"

namespace ostrel::tessary {

namespace {

const int row_height = 18;
const int cursor_width = 16;

}

void InputSetupInteraction::draw(int x, int y) const
{
    if (!cursor)
        cursor.reset(new TileSequenceId("misc16x16", 1, 0));
    // Animated on the wall clock, as the menus' cursor.
    const int frame = static_cast<int>(get_screen_platform().get_ticks() / 20);
    cursor->draw(x, y + row_height * selected_row + 1, frame, 0, 255);
    for (int r = 0; r < get_rows(); ++r) {
        // Unselected rows share one colour; the selected row takes a different colour while a
        // press is awaited.
        const unsigned int colour = r != selected_row ? 0xFFC000FF : waiting ? 0x00FFFFFF : 0xFFFFFFFF;
        const int row_y = y + row_height * r;
        window_text(get_left_line(r)).draw(x + cursor_width, row_y, colour, -1);
        const formatted_text right = window_text(get_right_line(r));
        right.draw(x + window_wrap_width - right.get_width(), row_y, colour, -1);
    }
}

int InputSetupInteraction::update()
{
    // do_it clears the input state while it waits, so the cancel check below sees no strike in a
    // step that rebinds.
    if (Input::get_strike(Input::accept))
        do_it(selected_row);
    if (Input::get_strike(Input::cancel))
        return -1;
    selected_row = move_selection(selected_row, get_rows());
    return 0;
}

void InputSetupInteraction::operator()()
{
    run_pulldown(window_wrap_width, get_rows() * row_height);
}

SDL_Event InputSetupInteraction::wait_for_press(bool buttons)
{
    // Cleared first, so the accept that started the wait is not left held once the wait ends.
    clear_input_flags();
    SDL_Event e;
    for (;;) {
        // Set only around the render, so that draw shows the selected row in its waiting colour.
        waiting = true;
        Interaction::render();
        waiting = false;
        // Events are read straight from SDL and not through Input::update; any event that is
        // neither a key press nor, with buttons, a button press is dropped.
        while (SDL_PollEvent(&e))
            if (e.type == SDL_KEYDOWN || (buttons && e.type == SDL_JOYBUTTONDOWN))
                return e;
    }
}

void KeyboardSetupInteraction::do_it(int row)
{
    const int key = wait_for_press(false).key.keysym.sym;
    // Escape is the way out of the wait; only the menu row takes it as a key.
    if (key != SDLK_ESCAPE || row == Input::menu)
        set_keyboard_setup(row, key);
}

int KeyboardSetupInteraction::get_rows() const
{
    return Input::primary_inputs;
}

std::string KeyboardSetupInteraction::get_left_line(int row) const
{
    return input_names[row];
}

std::string KeyboardSetupInteraction::get_right_line(int row) const
{
    return Input::get_key_name(row);
}

void JoystickSetupInteraction::do_it(int row)
{
    const SDL_Event e = wait_for_press(true);
    // A key press in place of a button clears the row's button.
    set_joystick_setup(row, e.type == SDL_JOYBUTTONDOWN ? e.jbutton.button : -1);
}

int JoystickSetupInteraction::get_rows() const
{
    return button_inputs;
}

std::string JoystickSetupInteraction::get_left_line(int row) const
{
    return input_names[Input::fire + row];
}

std::string JoystickSetupInteraction::get_right_line(int row) const
{
    return joystick_setup[row] < 0 ? "None" : std::to_string(joystick_setup[row]);
}

}
