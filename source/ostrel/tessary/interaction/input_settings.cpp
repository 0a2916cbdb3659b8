#include <string>

#include <boost/make_shared.hpp>

#include "ostrel/tessary/interaction/dynamic_text_menu_item.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/input_rebinding.hpp"
#include "ostrel/tessary/interaction/input_setup_interaction.hpp"
#include "ostrel/tessary/interaction/menu_interaction.hpp"

namespace ostrel::tessary {

namespace {

// The cursor starts on "Keyboard" whatever is in use.
void select_controller()
{
    const int choice = pulldown_menu(list_devices(), 0);
    if (choice >= 0)
        select_device(choice);
}

}

void Input::configure()
{
    // The windows live as long as the pulldown, so each reopens on the row
    // it was left on.
    const auto keyboard = boost::make_shared<KeyboardSetupInteraction>();
    const auto joystick = boost::make_shared<JoystickSetupInteraction>();
    // Within Input, menu names the input.
    tessary::menu m(0);
    m.add_item("Select controller", select_controller, true);
    m.add_item("Keyboard setup", [keyboard] { (*keyboard)(); }, true);
    // Asked at every draw: the row turns on once a joystick has been selected.
    m.add_item(new dynamic_text_menu_item([] { return std::string("Joystick setup"); },
                                          [joystick] { (*joystick)(); }, has_joystick, 0));
    pulldown_menu(m);
}

}
