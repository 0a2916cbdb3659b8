/*
 * Tests rebinding of keyboard keys and joystick buttons, and how devices are listed and chosen.
 * start writes bindings into the keyboard and joystick sections, clears the controller setting and
 * opens Input, which reads them. Each table row then calls set_keyboard_setup or
 * set_joystick_setup and checks the table in memory, the key names Input reports and the section
 * in the config file. expected_section and section_in_file let the file check ignore keys that
 * other tests wrote into the same section.
 */
#include "ostrel/tessary/interaction/input_rebinding.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "screen_fixture.hpp"
#include "support/config_file_section.hpp"

namespace {

using namespace ostrel::tessary;
using written = std::map<std::string, std::string>;

// The section as written when only these keys of the inputs have values.
std::string expected_section(const std::string& name, const char* const* first, const char* const* last,
                             const written& values)
{
    // std::map keeps the keys sorted by name, so the expected lines come in that order.
    std::map<std::string, std::string> all;
    // Every input's key is listed, empty unless given a value, because start writes every input.
    for (const char* const* key = first; key != last; ++key)
        all[*key] = "";
    for (const auto& v : values)
        all[v.first] = v.second;
    std::string text = "[" + name + "]\n";
    for (const auto& v : all)
        text += v.first + "=" + v.second + "\n";
    return text;
}

// The lines of the section in the file for these keys only: other tests of
// the program may have written further keys.
std::string section_in_file(const std::string& name, const char* const* first, const char* const* last)
{
    std::istringstream lines(lantrix_test::config_file_section(name));
    std::string text, line;
    // Keeps the header line and each line whose text before '=' is one of the keys; a line without
    // '=' is compared whole.
    while (std::getline(lines, line))
        if (line == "[" + name + "]" ||
            std::find(first, last, line.substr(0, line.find('='))) != last)
            text += line + "\n";
    return text;
}

std::string expected_keyboard(const written& values)
{
    return expected_section("keyboard", std::begin(input_names), std::end(input_names), values);
}

std::string expected_joystick(const written& values)
{
    // The joystick section holds only the inputs from fire onward.
    return expected_section("joystick", input_names + Input::fire, std::end(input_names), values);
}

class input_rebinding_test : public lantrix_test::screen_fixture {
protected:
    // The bindings of the configuration, written before the tables are read.
    void start(const written& keyboard, const written& joystick = {})
    {
        // Inputs missing from the map are written as empty values.
        for (const char* name : input_names)
            get_config_section("keyboard").set(name, keyboard.count(name) ? keyboard.at(name) : "");
        for (int j = 0; j < button_inputs; ++j) {
            const char* name = input_names[Input::fire + j];
            get_config_section("joystick").set(name, joystick.count(name) ? joystick.at(name) : "");
        }
        get_config_section("general").set("controller", "");
        // Must follow the writes above, because opening reads the bindings from the configuration.
        Input::open();
    }
    void TearDown() override
    {
        // Closes the Input that start opened, before the screen fixture's own teardown.
        Input::close();
        screen_fixture::TearDown();
    }
};

TEST_F(input_rebinding_test, keys_displace_their_holders_to_a_free_fixed_key_table)
{
    struct row {
        const char* what;
        written configured;
        int row, key;
        std::vector<int> keys_after;
        written file_after;
    };
    // First row traced: binding left to the right arrow displaces right, its holder, which takes
    // its first free fixed key, keypad 6, and both moves are written. When fire and jump both hold
    // "a", each moves in input order, fire to left alt and jump to left ctrl. In the last row fire
    // has already moved when menu cannot, so left keeps its key, menu keeps "a" and fire's move
    // stays in memory and in the file.
    const row rows[] = {
        {"the holder takes its first free fixed key", {}, Input::left, SDLK_RIGHT,
         {SDLK_RIGHT, SDLK_KP6, SDLK_UP, SDLK_DOWN, SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE},
         {{"left", "right"}, {"right", "[6]"}}},
        {"a key of nobody only rebinds the row", {}, Input::fire, SDLK_x,
         {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_x, SDLK_LCTRL, SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE},
         {{"fire", "x"}}},
        {"the row's own key writes nothing", {}, Input::left, SDLK_LEFT,
         {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE},
         {}},
        // Fire's fixed keys are its own and jump's: it cannot make room.
        {"a holder without a free fixed key stops the rebinding", {{"jump", "right alt"}}, Input::left,
         SDLK_LALT,
         {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_LALT, SDLK_RALT, SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE},
         {{"jump", "right alt"}}},
        {"every holder moves, in input order", {{"fire", "a"}, {"jump", "a"}}, Input::left, SDLK_a,
         {SDLK_a, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE},
         {{"left", "a"}, {"fire", "left alt"}, {"jump", "left ctrl"}}},
        // Menu's only fixed key is held by inventory; fire's move stays.
        {"moves made before a stop stay", {{"fire", "a"}, {"menu", "a"}, {"inventory", "escape"}}, Input::left,
         SDLK_a,
         {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_LALT, SDLK_LCTRL, SDLK_LSHIFT, SDLK_ESCAPE, SDLK_a},
         {{"fire", "left alt"}, {"menu", "a"}, {"inventory", "escape"}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        start(r.configured);
        set_keyboard_setup(r.row, r.key);
        EXPECT_EQ(std::vector<int>(std::begin(keyboard_setup), std::end(keyboard_setup)), r.keys_after);
        written file = r.configured;
        for (const auto& v : r.file_after)
            file[v.first] = v.second;
        EXPECT_EQ(section_in_file("keyboard", std::begin(input_names), std::end(input_names)), expected_keyboard(file));
        // Only the primary inputs' names are compared with SDL's names for the keys in the table.
        for (int n = 0; n < Input::primary_inputs; ++n)
            EXPECT_EQ(Input::get_key_name(n), SDL_GetKeyName(static_cast<SDLKey>(r.keys_after[n])));
    }
}

TEST_F(input_rebinding_test, buttons_are_taken_from_their_holders_table)
{
    struct row {
        const char* what;
        written configured;
        int row, button;
        std::vector<int> buttons_after;
        written file_after;
    };
    // In the first row, row 0 takes button 2; index 2, its holder, is left with -1 and is written
    // "none", while a row given -1 itself is written "-1", as the second row shows.
    const row rows[] = {
        {"the holder loses the button", {}, 0, 2, {2, 1, -1, 3, 4}, {{"fire", "2"}, {"select", "none"}}},
        {"no button clears only the row", {{"jump", "-1"}}, 0, -1, {-1, -1, 2, 3, 4}, {{"fire", "-1"}}},
        {"the row's own button writes nothing", {}, 3, 3, {0, 1, 2, 3, 4}, {}},
        {"a button of nobody", {}, 4, 9, {0, 1, 2, 3, 9}, {{"menu", "9"}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        start({}, r.configured);
        set_joystick_setup(r.row, r.button);
        EXPECT_EQ(std::vector<int>(std::begin(joystick_setup), std::end(joystick_setup)), r.buttons_after);
        written file = r.configured;
        for (const auto& v : r.file_after)
            file[v.first] = v.second;
        EXPECT_EQ(section_in_file("joystick", input_names + Input::fire, std::end(input_names)), expected_joystick(file));
    }
}

TEST_F(input_rebinding_test, equal_pads_are_numbered_after_the_keyboard)
{
    // Each name is numbered by its own repeats, so two "Pad"s become #1 and #2 around "Stick #1";
    // with no names only the keyboard is listed.
    EXPECT_EQ(list_devices({"Pad", "Stick", "Pad"}),
              std::vector<std::string>({"Keyboard", "Pad #1", "Stick #1", "Pad #2"}));
    EXPECT_EQ(list_devices(), std::vector<std::string>({"Keyboard"}));
}

TEST_F(input_rebinding_test, choices_beyond_the_connected_joysticks_select_the_keyboard)
{
    // Choice 0 is the keyboard entry of list_devices; 1 and 5 lie beyond the joysticks connected
    // here, and all three leave no joystick and write "keyboard" both in memory and in the file.
    for (int choice : {0, 1, 5}) {
        start({});
        select_device(choice);
        EXPECT_FALSE(has_joystick());
        EXPECT_EQ(get_config_section("general").get("controller"), "keyboard");
        EXPECT_NE(lantrix_test::config_file_section("general").find("controller=keyboard\n"), std::string::npos);
    }
}

}
