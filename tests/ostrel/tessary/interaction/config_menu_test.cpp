/*
 * Drives the top configuration menu with scripted keys and checks both its layout and the config
 * file. run hands the inputs to config_menu; an input can carry a check that runs once that key
 * has been handled, and expect_settings_rows uses it to compare the screen with rows built from
 * the menu's three labels. Reading the config file before and after shows what leaving a menu
 * writes.
 */
#include "ostrel/tessary/interaction/config_menu.hpp"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"
#include "window_script.hpp"

namespace {

using namespace ostrel::tessary;

const int down = SDLK_DOWN, accept = SDLK_RETURN, escape = SDLK_ESCAPE;

class config_menu_test : public lantrix_test::scripted_window_fixture {
protected:
    int run(const std::vector<lantrix_test::scripted_input>& inputs)
    {
        return run_inputs(
            [] {
                config_menu();
                return 0;
            },
            inputs);
    }

    // The user's config file as text, so the tests can compare it before and after.
    static std::string config_file() { return lantrix_test::read_file(get_user_file("config")); }

    // The settings menu, centred, the cursor on row selected.
    static void expect_settings_rows(int selected)
    {
        const std::vector<std::string> texts = {"Input", "Display", "Sound"};
        int w = 0;
        for (const std::string& t : texts)
            w = std::max(w, window_text(t).get_width());
        // Width is the widest label plus 16, height three rows plus 2, and the menu is centred on
        // the 640-pixel screen.
        w += 16;
        const int h = 3 * row_height() + 2;
        expect_menu_rows((640 - w) / 2, pulldown_y(h), w, texts, selected);
    }
};

TEST_F(config_menu_test, a_settings_screen_returns_to_the_menu_on_its_row)
{
    const std::string before = config_file();
    // Down and accept open the second row's screen; escape closes it, and the check then finds the
    // cursor back on row 1 before the last escape leaves.
    run({{down},
         {accept},
         {escape,
          [] {
              expect_settings_rows(1);
          }},
         {escape}});
    EXPECT_EQ(config_file(), before) << "leaving the display menu at once writes nothing";
}

TEST_F(config_menu_test, each_row_opens_its_screen)
{
    // Each screen opened takes one escape to close before the menu's own.
    run({{accept}, {escape, [] { expect_settings_rows(0); }}, {escape}});
    run({{down}, {down}, {accept}, {escape, [] { expect_settings_rows(2); }}, {escape}});
}

TEST_F(config_menu_test, leaving_at_once_writes_nothing)
{
    const std::string before = config_file();
    run({{escape}});
    EXPECT_EQ(config_file(), before);
}

}
