/*
 * Holds the binding tables and the open joystick and fills them from the configuration in
 * Input::open. The controller comes from [general] "controller", each primary input's key from
 * [keyboard], and each button input's button from [joystick]; anything missing falls back to a
 * default. The event handling reads these globals, and the settings screens change them.
 */
#include "ostrel/tessary/interaction/input_bindings.hpp"

#include <boost/lexical_cast.hpp>

#include "ostrel/tessary/base/config_section.hpp"

namespace ostrel::tessary {

const char* const input_names[Input::primary_inputs] = {
    "left", "right", "up", "down", "fire", "jump", "select", "inventory", "menu"};

const int key_map[Input::primary_inputs][key_map_width] = {
    {SDLK_LEFT, SDLK_KP4, SDLK_a, -1, -1, -1, -1, -1},
    {SDLK_RIGHT, SDLK_KP6, SDLK_d, -1, -1, -1, -1, -1},
    {SDLK_UP, SDLK_KP8, SDLK_PAGEUP, SDLK_w, -1, -1, -1, -1},
    {SDLK_DOWN, SDLK_KP2, SDLK_PAGEDOWN, SDLK_s, -1, -1, -1, -1},
    {SDLK_LALT, SDLK_RALT, -1, -1, -1, -1, -1, -1},
    {SDLK_LCTRL, SDLK_RCTRL, -1, -1, -1, -1, -1, -1},
    {SDLK_LSHIFT, SDLK_RSHIFT, -1, -1, -1, -1, -1, -1},
    {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_TAB, -1, -1, -1, -1},
    {SDLK_ESCAPE, -1, -1, -1, -1, -1, -1, -1}};

int keyboard_setup[Input::primary_inputs] = {SDLK_LEFT,  SDLK_RIGHT, SDLK_UP,
                                             SDLK_DOWN,  SDLK_LALT,  SDLK_LCTRL,
                                             SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE};

int joystick_setup[button_inputs] = {0, 1, 2, 3, 4};

SDL_Joystick* joystick = nullptr;

void close_joystick()
{
    if (joystick) {
        SDL_JoystickClose(joystick);
        // Cleared so that has_joystick reports false and a second close does nothing.
        joystick = nullptr;
    }
}

namespace {

// "keyboard": none; empty: the first joystick, if any; otherwise the named
// one, and none without a message when it is not connected.
void load_controller_setup()
{
    close_joystick();
    std::string value = get_config_section("general").get("controller");
    if (value == "keyboard")
        return;
    // Example: an empty value with two pads connected gives index 0; a name that matches no
    // connected pad gives -1 from find_joystick_name, and no joystick is opened.
    int index = !value.empty() ? find_joystick_name(value) : SDL_NumJoysticks() != 0 ? 0 : -1;
    if (index >= 0)
        joystick = SDL_JoystickOpen(index);
}

void load_keyboard_setup()
{
    const ConfigSection& keyboard = get_config_section("keyboard");
    for (int n = 0; n < Input::primary_inputs; ++n) {
        // Reset first, so that an input missing from the configuration, or whose name matches no
        // key, falls back to the first key of its fixed row and not to an earlier value.
        keyboard_setup[n] = key_map[n][0];
        std::string value = keyboard.get(input_names[n]);
        if (value.empty())
            continue;
        // Every code is tried, so the highest code of that name wins.
        for (int k = 0; k < SDLK_LAST; ++k)
            if (value == SDL_GetKeyName(static_cast<SDLKey>(k)))
                keyboard_setup[n] = k;
    }
}

void load_joystick_setup()
{
    const ConfigSection& buttons = get_config_section("joystick");
    for (int j = 0; j < button_inputs; ++j) {
        // The default is button j, so fire gets button 0 and menu button 4 unless the
        // configuration says otherwise.
        joystick_setup[j] = j;
        std::string value = buttons.get(input_names[Input::fire + j]);
        // Anything but a whole decimal number, "none" included, is no button.
        if (!value.empty() && !boost::conversion::try_lexical_convert(value, joystick_setup[j]))
            joystick_setup[j] = -1;
    }
}

}

bool has_joystick()
{
    return joystick != nullptr;
}

void Input::open()
{
    load_controller_setup();
    load_keyboard_setup();
    load_joystick_setup();
}

void Input::close()
{
    close_joystick();
}

std::string Input::get_key_name(int n)
{
    return SDL_GetKeyName(static_cast<SDLKey>(keyboard_setup[n]));
}

}
