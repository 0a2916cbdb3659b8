#ifndef OSTREL_TESSARY_INTERACTION_INPUT_REBINDING_HPP
#define OSTREL_TESSARY_INTERACTION_INPUT_REBINDING_HPP

#include <string>
#include <vector>

// The changes the input settings make to the binding tables; each takes
// effect at once and is written to the configuration in the same moment.

namespace ostrel::tessary {

// Binds input row (0 to 8) to an SDL key code. Every input that has that key
// already moves to the first key of its fixed-key row that no input has; when
// one of them finds none, the rebinding stops there (moves made so far stay)
// and the row keeps its key.
void set_keyboard_setup(int row, int key);
// Binds button row (0 to 4, fire to menu) to a button number, -1 for none. A
// row that had the button loses it and is written as "none".
void set_joystick_setup(int row, int button);

// "Keyboard", then the names of the connected joysticks in SDL order.
std::vector<std::string> list_devices();
// The same over the short names of the connected joysticks.
std::vector<std::string> list_devices(const std::vector<std::string>& short_names);
// 0 the keyboard, n + 1 joystick n; a choice beyond the connected joysticks
// is the keyboard. Writes [general] "controller".
void select_device(int choice);

}

#endif
