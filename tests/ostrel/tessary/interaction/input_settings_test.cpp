/*
 * Drives the input settings pulldown with scripted key and button presses and checks what it draws
 * and what it writes. Each test writes bindings into the configuration and reopens the input
 * tables with Input::open. It then runs a window whose body calls Input::configure while the
 * script feeds it presses. Callbacks attached to presses check keyboard_setup or joystick_setup,
 * the matching file section and the drawn rows at that point. A fake joystick pointer, set by
 * open_fake_pad and reset in TearDown, makes the joystick rows usable without a real pad.
 */
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/config_file_section.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_script.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::button;
using lantrix_test::scripted_input;

// Short names for the keys the scripts press: accept chooses a row, and escape ends a wait or
// closes a window.
const int up = SDLK_UP, down = SDLK_DOWN, accept = SDLK_RETURN, escape = SDLK_ESCAPE;

// Stands for an open pad: the dummy video driver has none, and nothing here
// reaches SDL with it.
char fake_pad;

class input_settings_test : public lantrix_test::scripted_window_fixture {
protected:
    void TearDown() override
    {
        // Without this reset the fake pad would still look open in the next test.
        joystick = nullptr;
        scripted_window_fixture::TearDown();
    }

    static void open_fake_pad() { joystick = reinterpret_cast<SDL_Joystick*>(&fake_pad); }

    // The bindings written in the configuration before the tables are read.
    void start(const std::vector<std::pair<const char*, const char*>>& keyboard)
    {
        for (const auto& k : keyboard)
            get_config_section("keyboard").set(k.first, k.second);
        // Input::open reads the tables from the configuration, so it must follow the writes above
        // or the new bindings go unseen.
        Input::open();
    }

    int run(const std::vector<scripted_input>& inputs)
    {
        // The body runs the input settings until they close and then returns 0; the scripted
        // presses arrive while it waits.
        return run_inputs(
            [] {
                Input::configure();
                return 0;
            },
            inputs);
    }

    static std::vector<int> keys() { return {std::begin(keyboard_setup), std::end(keyboard_setup)}; }
    static std::vector<int> buttons() { return {std::begin(joystick_setup), std::end(joystick_setup)}; }

    // Returns the check instead of running it, so it can ride on a scripted press and run at that
    // point; it compares the table and the written section together.
    static std::function<void()> expect_keys(std::vector<int> expected, std::string file)
    {
        return [expected, file] {
            EXPECT_EQ(keys(), expected);
            EXPECT_EQ(lantrix_test::config_file_section("keyboard"), file);
        };
    }

    static std::function<void()> expect_buttons(std::vector<int> expected, std::string file)
    {
        return [expected, file] {
            EXPECT_EQ(buttons(), expected);
            EXPECT_EQ(lantrix_test::config_file_section("joystick"), file);
        };
    }

    // The rows of an input setup window of n rows, 18 pixels each, as drawn
    // at the window's place: names at the left, bindings ending 512 pixels on.
    // The selected row is cyan while the window waits for a key.
    static void expect_setup_rows(const std::vector<std::pair<std::string, std::string>>& rows, int selected,
                                  bool waiting = false)
    {
        // With 9 rows h is 162, and x is (640 - 512) / 2 = 64, so the 512-pixel window sits
        // centred in 640.
        const int h = 18 * static_cast<int>(rows.size());
        const int x = (640 - 512) / 2, y = pulldown_y(h);
        // A snapshot is taken, then the expected rows are repainted over the same area; if nothing
        // changed, the screen already showed exactly these rows.
        const auto shown = lantrix_test::screen_area(x + 16, y, 512 - 16, h);
        display::draw_bar(x + 16, y, 512 - 16, h, 0);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            // Unselected rows use 0xFFC000FF; the selected row uses 0xFFFFFFFF, or cyan while
            // waiting.
            const unsigned int colour = r != selected ? 0xFFC000FF : waiting ? 0x00FFFFFF : 0xFFFFFFFF;
            window_text(rows[r].first).draw(x + 16, y + 18 * r, colour, -1);
            const formatted_text right = window_text(rows[r].second);
            right.draw(x + 512 - right.get_width(), y + 18 * r, colour, -1);
        }
        EXPECT_EQ(lantrix_test::screen_area(x + 16, y, 512 - 16, h), shown);
    }
};

// The bindings before any change, in table order: left, right, up, down, fire, jump, select,
// inventory, menu, as the setup rows list them.
const std::vector<int> default_keys = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP,    SDLK_DOWN,  SDLK_LALT,
                                       SDLK_LCTRL, SDLK_LSHIFT, SDLK_SPACE, SDLK_ESCAPE};
// Every entry empty and in name order: the file section when nothing has been rebound.
const std::string unwritten_keyboard =
    "[keyboard]\ndown=\nfire=\ninventory=\njump=\nleft=\nmenu=\nright=\nselect=\nup=\n";

TEST_F(input_settings_test, keyboard_rows_rebind_at_once_table)
{
    struct keyboard_case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> configured;
        std::vector<scripted_input> inputs;
    };
    // Right pressed on the left row: left takes SDLK_RIGHT, and the right row, which held it,
    // falls back to SDLK_KP6, shown as "[6]".
    std::vector<int> left_on_right = default_keys;
    left_on_right[0] = SDLK_RIGHT;
    left_on_right[1] = SDLK_KP6;
    std::vector<int> menu_on_q = default_keys;
    menu_on_q[8] = SDLK_q;
    // Down and accept open the keyboard window, and the closing escapes leave it and the pulldown.
    // In the third case, up from the first row reaches menu, the last row, where escape is bound
    // instead of ending the wait.
    const keyboard_case cases[] = {
        {"the key's holder moves to its first free fixed key",
         {},
         {{down},
          {accept},
          {accept,
           [] {
               // Accept on the first row starts the wait, so left is selected and drawn cyan.
               expect_setup_rows({{"left", "left"}, {"right", "right"}, {"up", "up"}, {"down", "down"},
                                  {"fire", "left alt"}, {"jump", "left ctrl"}, {"select", "left shift"},
                                  {"inventory", "space"}, {"menu", "escape"}},
                                 0, true);
           }},
          {SDLK_RIGHT,
           [&] {
               // Called at once, since this lambda already is the script's callback.
               expect_keys(left_on_right, "[keyboard]\ndown=\nfire=\ninventory=\njump=\nleft=right\nmenu=\n"
                                          "right=[6]\nselect=\nup=\n")();
               // The wait is over, so the left row stays selected but is drawn white.
               expect_setup_rows({{"left", "right"}, {"right", "[6]"}, {"up", "up"}, {"down", "down"},
                                  {"fire", "left alt"}, {"jump", "left ctrl"}, {"select", "left shift"},
                                  {"inventory", "space"}, {"menu", "escape"}},
                                 0);
           }},
          {escape},
          {escape, expect_keys(left_on_right, "[keyboard]\ndown=\nfire=\ninventory=\njump=\nleft=right\nmenu=\n"
                                              "right=[6]\nselect=\nup=\n")}}},
        {"escape ends the wait and leaves a row but menu as it was",
         {},
         {{down},
          {accept},
          {down},
          {accept},
          {escape, expect_keys(default_keys, unwritten_keyboard)},
          {escape},
          {escape, expect_keys(default_keys, unwritten_keyboard)}}},
        {"escape binds the menu row",
         {{"menu", "q"}},
         {{down},
          {accept},
          {up},
          {accept, expect_keys(menu_on_q, "[keyboard]\ndown=\nfire=\ninventory=\njump=\nleft=\nmenu=q\n"
                                          "right=\nselect=\nup=\n")},
          {escape, expect_keys(default_keys, "[keyboard]\ndown=\nfire=\ninventory=\njump=\nleft=\nmenu=escape\n"
                                             "right=\nselect=\nup=\n")},
          {escape},
          {escape}}},
        {"the row's own key writes nothing",
         {},
         {{down}, {accept}, {accept}, {SDLK_LEFT, expect_keys(default_keys, unwritten_keyboard)}, {escape}, {escape}}},
    };
    for (const keyboard_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before each case so bindings written by an earlier case don't carry into the
        // next.
        for (const char* name : input_names)
            get_config_section("keyboard").set(name, "");
        start(c.configured);
        run(c.inputs);
    }
}

TEST_F(input_settings_test, joystick_rows_take_a_button_or_are_cleared_by_a_key)
{
    open_fake_pad();
    // Down, down and accept open the joystick window; accept on fire waits for a button. Later,
    // down and accept wait on jump, and the key x clears it, which is written as -1.
    run({{down},
         {down},
         {accept},
         {accept},
         button(2,
                [] {
                    // Button 2 goes to fire, and select is left without a button, written as none
                    // and shown as None.
                    expect_buttons({2, 1, -1, 3, 4}, "[joystick]\ndown=\nfire=2\ninventory=\njump=\nleft=\nmenu=\n"
                                                     "right=\nselect=none\nup=\n")();
                    expect_setup_rows({{"fire", "2"}, {"jump", "1"}, {"select", "None"}, {"inventory", "3"},
                                       {"menu", "4"}},
                                      0);
                }),
         {down},
         {accept},
         {SDLK_x, expect_buttons({2, -1, -1, 3, 4}, "[joystick]\ndown=\nfire=2\ninventory=\njump=-1\nleft=\nmenu=\n"
                                                    "right=\nselect=none\nup=\n")},
         {escape},
         {escape}});
}

TEST_F(input_settings_test, joystick_setup_turns_on_once_a_pad_is_open)
{
    // Accept on the disabled row opens nothing: the first escape leaves the
    // pulldown. Once a pad is open, the same row opens its window, which the
    // first escape closes.
    run({{down}, {down}, {accept}, {escape}});
    run({{down}, {down}, {accept, open_fake_pad}, {accept}, {escape}, {escape}});
}

TEST_F(input_settings_test, the_controller_list_starts_on_the_keyboard_and_writes_the_choice)
{
    get_config_section("general").set("controller", "");
    // The first pulldown row opens the controller list; its first choice, the keyboard, is written
    // to the section and the file.
    run({{accept},
         {accept,
          [] {
              EXPECT_FALSE(has_joystick());
              EXPECT_EQ(get_config_section("general").get("controller"), "keyboard");
              EXPECT_NE(lantrix_test::config_file_section("general").find("controller=keyboard\n"), std::string::npos);
          }},
         {escape}});
}

}
