#ifndef OSTREL_TESSARY_INTERACTION_INPUT_BINDINGS_HPP
#define OSTREL_TESSARY_INTERACTION_INPUT_BINDINGS_HPP

#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/interaction/input.hpp"

// The binding tables and joystick of the input, shared with the input
// settings screens that change them.

namespace ostrel::tessary {

// The configuration keys of the inputs, in input order.
extern const char* const input_names[Input::primary_inputs];
// The fixed keys of each primary input; a row ends at its first -1.
const int key_map_width = 8;
extern const int key_map[Input::primary_inputs][key_map_width];
// The configured key of each primary input.
extern int keyboard_setup[Input::primary_inputs];
// The joystick button of fire, jump, select, inventory and menu; -1 for none.
const int button_inputs = 5;
extern int joystick_setup[button_inputs];
// The open joystick or null.
extern SDL_Joystick* joystick;

bool has_joystick();
// Closes the open joystick, if any.
void close_joystick();
// Releases every input without a strike.
void clear_input_flags();

// The short names of the connected joysticks, in SDL order.
std::vector<std::string> connected_short_names();
// SDL's name of joystick n cut to 28 characters.
std::string get_short_joystick_name(int n);
// The short name, " #" and the count of joysticks up to n with that short
// name, which tells equal pads apart.
std::string get_joystick_name(int n);
// The index of the connected joystick of that name, or -1.
int find_joystick_name(std::string name);

// A joystick name as SDL gives it (null for none) cut to 28 characters.
std::string shorten_joystick_name(const char* name);
// The same over a list of connected joysticks' short names, in SDL order.
std::string get_joystick_name(const std::vector<std::string>& short_names, int n);
int find_joystick_name(std::string name, const std::vector<std::string>& short_names);

}

#endif
