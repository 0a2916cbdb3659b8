#ifndef TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_TEST_SUPPORT_HPP
#define TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_TEST_SUPPORT_HPP

// Windows, menus and fields on a 640 by 480 "software" screen on SDL's dummy
// video driver, with the fake clock of the screen loop, the game's fonts and
// an input bound to its default keys and buttons.

#include <memory>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/screen_test_support.hpp"
#include "ostrel/tessary/display/showcase_scene.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "pixory/display.hpp"
#include "screen_test_support.hpp"

namespace window_test {

class window_fixture : public screen_test::screen_fixture {
protected:
    static constexpr unsigned int background = lantrix_test::screen_background;

    static void SetUpTestSuite()
    {
        static bool added = false;
        if (!added)
            lantrix_test::add_showcase_fonts();
        added = true;
    }

    void SetUp() override
    {
        screen_fixture::SetUp();
        sdl = std::make_unique<ostrel::tessary::sdl_system>();
        the_display = std::make_unique<pixory::display>();
        the_display->open(lantrix_test::software_settings());
        ostrel::tessary::display::draw_bar(0, 0, 640, 480, background);
        for (const char* name : ostrel::tessary::input_names) {
            ostrel::tessary::get_config_section("keyboard").set(name, "");
            ostrel::tessary::get_config_section("joystick").set(name, "");
        }
        ostrel::tessary::Input::open();
        ostrel::tessary::clear_input_flags();
    }

    void TearDown() override
    {
        ostrel::tessary::Input::close();
        the_display.reset();
        sdl.reset();
        screen_fixture::TearDown();
    }

    // One step of input with the events pushed so far.
    static void step() { ostrel::tessary::Input::update(nullptr, false); }

    std::unique_ptr<ostrel::tessary::sdl_system> sdl;
    std::unique_ptr<pixory::display> the_display;
};

}

#endif
