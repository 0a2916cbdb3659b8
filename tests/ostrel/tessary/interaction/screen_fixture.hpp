#ifndef TESTS_OSTREL_TESSARY_INTERACTION_SCREEN_TEST_SUPPORT_HPP
#define TESTS_OSTREL_TESSARY_INTERACTION_SCREEN_TEST_SUPPORT_HPP

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/interaction/screen_display.hpp"
#include "ostrel/tessary/interaction/screen_platform.hpp"
#include "support/kept_settings.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace lantrix_test {

// A clock that moves only when told, or by a delay; the application is
// active unless a test says otherwise.
class fake_platform : public ostrel::tessary::screen_platform {
public:
    std::uint32_t get_ticks() override { return time; }
    std::uint8_t get_app_state() override { return app_state ? app_state() : 6; }
    void delay(std::uint32_t ms) override
    {
        if (on_delay)
            on_delay(ms);
        time += ms;
    }

    std::uint32_t time = 1000;
    std::function<std::uint8_t()> app_state;
    std::function<void(std::uint32_t)> on_delay;
};

// Writes down every display call, one line each.
class recording_display : public ostrel::tessary::screen_display {
public:
    void draw_bar(int x, int y, int w, int h, unsigned colour) override;
    void draw_text(const std::string& font, int size, int x, int y, unsigned colour,
                   const std::string& text) override;
    void show_back_buffer() override { calls.push_back("show_back_buffer"); }
    void restore() override { calls.push_back("restore"); }
    void toggle_full_screen() override { calls.push_back("toggle_full_screen"); }
    void capture_screenshot() override { calls.push_back("capture_screenshot"); }

    std::vector<std::string> calls;
};

// SDL's video (for the event queue) and joysticks under the dummy driver,
// the fake clock and the recording display, for one test.
class screen_fixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // SDL events as the keyboard and joysticks make them.
    static void push_key(bool down, int sym, int mod = 0, int unicode = 0);
    static void push_axis(int axis, int value);
    static void push_button(bool down, int button);
    static void push_event(Uint8 type);

    // Screens and their tests write settings: put back after each test.
    const kept_settings kept;
    fake_platform platform;
    recording_display display;
};

}

#endif
