#ifndef OSTREL_TESSARY_INTERACTION_INPUT_HPP
#define OSTREL_TESSARY_INTERACTION_INPUT_HPP

#include <string>

namespace ostrel::tessary {

class Interaction;

// The twelve logical inputs that screens poll once per logic step, made from
// SDL's keyboard, joystick and window events: nine primary inputs, each
// bound to a configured key, fixed keys and (some) a joystick axis or
// button, and three derived from them.
class Input {
public:
    enum {
        left, right, up, down, fire, jump, select, inventory, menu,
        accept,    // inventory or fire
        cancel,    // jump or menu
        any_input  // any primary input
    };
    static const int primary_inputs = 9;
    static const int all_inputs = 12;

    enum device_filter { all_devices = 0, joystick_only = 1 };

    // One step of input: reads every pending event (with wait, blocks for the
    // first), hands key presses to the target screen when there is one, and
    // forms this step's input state. Throws quit_exception on window close,
    // Alt+F4 and Cmd+Q.
    static void update(Interaction* target, bool wait);

    // 1 while input n is held.
    static int get(int n);
    // 1 when input n became held during this step.
    static int get_strike(int n);
    // Steps that input n has been held (0 on the step it became held).
    static int get_frame(int n);
    // Struck this step, or held for a multiple of 16 steps: a held input
    // repeats every 320 ms. A derived input pulses only when struck. Any
    // filter but all_devices looks at the joystick alone.
    static int get_pulse(int n, device_filter filter = all_devices);
    // held(right) - held(left), held(down) - held(up).
    static int get_dx();
    static int get_dy();
    // The oldest key pressed this step that matched no binding, or -1.
    static int read_key();
    // The SDL key name of the configured key of input n.
    static std::string get_key_name(int n);

    // Reads the controller, keyboard and joystick bindings from the
    // configuration and opens the joystick. Needs SDL's video and joysticks.
    static void open();
    // Closes the joystick.
    static void close();

    // The input settings: the controller, the keys and the joystick buttons,
    // until the player leaves them. Every change takes effect and is written
    // to the configuration at once.
    static void configure();
};

}

#endif
