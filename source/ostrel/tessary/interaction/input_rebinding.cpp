/*
 * Changes the key and button tables for the input settings and writes each change to the
 * configuration as it is made. Rebinding a key first moves every other input that holds that key
 * onto a free fixed key; rebinding a button takes the button away from any row that has it.
 * Choosing a device reopens the joystick and records its name.
 */
#include "ostrel/tessary/interaction/input_rebinding.hpp"

#include <algorithm>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"

namespace ostrel::tessary {

namespace {

bool is_configured(int key)
{
    return std::find(std::begin(keyboard_setup), std::end(keyboard_setup), key) !=
           std::end(keyboard_setup);
}

// The first fixed key of the input that no input has, or -1.
int free_fixed_key(int input)
{
    for (int key : key_map[input]) {
        if (key < 0)
            break;
        if (!is_configured(key))
            return key;
    }
    return -1;
}

void bind_key(int input, int key)
{
    keyboard_setup[input] = key;
    get_config_section("keyboard").set(input_names[input], SDL_GetKeyName(static_cast<SDLKey>(key)));
}

void bind_button(int row, int button, const std::string& written)
{
    joystick_setup[row] = button;
    get_config_section("joystick").set(input_names[Input::fire + row], written);
}

}

void set_keyboard_setup(int row, int key)
{
    if (keyboard_setup[row] == key)
        return;
    for (int i = 0; i < Input::primary_inputs; ++i) {
        if (keyboard_setup[i] != key)
            continue;
        // Example: binding up to Left Alt while fire holds it moves fire to Right Alt, the first
        // key of fire's fixed row that no input has.
        int moved_to = free_fixed_key(i);
        if (moved_to < 0)
            return;
        bind_key(i, moved_to);
    }
    bind_key(row, key);
}

void set_joystick_setup(int row, int button)
{
    if (joystick_setup[row] == button)
        return;
    // -1 is never taken from other rows, because any number of rows may have no button.
    if (button >= 0)
        for (int j = 0; j < button_inputs; ++j)
            if (joystick_setup[j] == button)
                bind_button(j, -1, "none");
    bind_button(row, button, std::to_string(button));
}

std::vector<std::string> list_devices()
{
    return list_devices(connected_short_names());
}

std::vector<std::string> list_devices(const std::vector<std::string>& short_names)
{
    std::vector<std::string> devices = {"Keyboard"};
    for (std::size_t n = 0; n < short_names.size(); ++n)
        devices.push_back(get_joystick_name(short_names, static_cast<int>(n)));
    return devices;
}

void select_device(int choice)
{
    close_joystick();
    // Choice 0 makes n equal -1, which, like a choice past the connected pads, stores the
    // keyboard.
    int n = choice - 1;
    if (n < 0 || n >= SDL_NumJoysticks()) {
        get_config_section("general").set("controller", "keyboard");
        return;
    }
    joystick = SDL_JoystickOpen(n);
    // The numbered name is stored, so that find_joystick_name in Input::open can tell equal pads
    // apart.
    get_config_section("general").set("controller", get_joystick_name(n));
}

}
