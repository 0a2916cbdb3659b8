#ifndef TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_TEST_SUPPORT_HPP
#define TESTS_OSTREL_TESSARY_INTERACTION_WINDOW_TEST_SUPPORT_HPP

// Windows, menus and fields on a 640 by 480 "software" screen on SDL's dummy
// video driver, with the fake clock of the screen loop, the game's fonts and
// an input bound to its default keys and buttons.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/showcase_scene.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/tessary/interaction/input.hpp"
#include "ostrel/tessary/interaction/input_bindings.hpp"
#include "ostrel/tessary/interaction/tile_set/tile_set_test_support.hpp"
#include "ostrel/tessary/interaction/window_text.hpp"
#include "pixory/display.hpp"
#include "screen_fixture.hpp"
#include "support/add_once.hpp"
#include "window_driver.hpp"

namespace lantrix_test {

class window_fixture : public lantrix_test::screen_fixture {
protected:
    static constexpr unsigned int background = lantrix_test::screen_background;

    static void SetUpTestSuite() { lantrix_test::add_showcase_fonts(); }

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

    // Runs scripted steps: each holds keys pressed (+sym) or released (-sym)
    // before it and a repeat count; check(step, n) follows the n-th step.
    // Every input is released afterwards.
    template <class Step, class Check>
    static void run_script(const std::vector<Step>& steps, Check check)
    {
        int n = 0;
        for (const Step& s : steps) {
            for (const int k : s.keys)
                push_key(k > 0, k > 0 ? k : -k);
            for (int i = 0; i < s.repeat; ++i) {
                step();
                check(s, ++n);
            }
        }
        ostrel::tessary::clear_input_flags();
    }

    // Runs the window that open makes beneath a driver, pressing each key of
    // keys_at[step] before that step and releasing it before the next; a
    // printable key types its character. The window's result.
    int run_window(std::function<int()> open, std::map<int, int> keys_at)
    {
        window_driver driver(platform, std::move(open));
        driver.before_step = [keys_at](int step) {
            const auto released = keys_at.find(step - 1);
            if (released != keys_at.end())
                push_key(false, released->second);
            const auto pressed = keys_at.find(step);
            if (pressed != keys_at.end()) {
                const int sym = pressed->second;
                push_key(true, sym, 0, sym >= 32 && sym < 127 ? sym : 0);
            }
        };
        driver();
        return driver.result;
    }

    static int row_height()
    {
        const auto f = ostrel::tessary::get_window_font();
        return f->get_ascent() + f->get_descent();
    }

    // The content height of a sliding menu of that many rows.
    static int pulldown_height(int rows) { return rows * row_height() + 2; }

    // The 8-pixel moves of a sliding window of content height h from -h
    // until it is no longer above the centred position; as many take it
    // back up.
    static int pulldown_moves(int h) { return ((480 - h) / 2 + h + 7) / 8; }

    // The window's first step after sliding in: the moves, then a step
    // that opens it.
    static int first_open_step(int h) { return pulldown_moves(h) + 2; }

    std::unique_ptr<ostrel::tessary::sdl_system> sdl;
    std::unique_ptr<pixory::display> the_display;
};

// The same with the tile sets of windows and menus, and a portrait.
class tiled_window_fixture : public window_fixture {
protected:
    static void SetUpTestSuite()
    {
        window_fixture::SetUpTestSuite();
        add_window_tile_sets();
    }

    // Tile sets of the windows: "border" with tile 0 of six 8x8 pieces, each
    // of its own colour (border_colours), and no tile 1, as in a damaged
    // set; "misc16x16" whose tile 1, the menu cursor, shows two 16x16 arrows
    // in turn, cursor_colours, and whose tile 5, the spell-suppression mark
    // of the game's status display, fills its top half with mark_colour;
    // "portrait" whose tile 0 is a face.
    static void add_window_tile_sets()
    {
        lantrix_test::add_once("window_test_support", [&] {
            ostrel::tools::tile_set_description border;
            border.tile_width = 8;
            border.tile_height = 8;
            for (const unsigned int colour : border_colours)
                border.images.push_back(lantrix_test::plain_image(8, 8, colour));
            border.tiles = {{0, {1, 2, 3, 4, 5, 6}}, {2, {1}}};
            lantrix_test::add_tile_set("border", border);

            ostrel::tools::tile_set_description misc;
            misc.tile_width = 16;
            misc.tile_height = 16;
            for (const unsigned int colour : cursor_colours)
                misc.images.push_back(arrow(colour));
            std::vector<unsigned int> mark(16 * 16, 0xFF000000);
            std::fill(mark.begin(), mark.begin() + 16 * 8, mark_colour);
            misc.images.push_back(mark);
            misc.tiles = {{0, {1}}, {1, {1, 2}}, {5, {3}}};
            lantrix_test::add_tile_set("misc16x16", misc);

            ostrel::tools::tile_set_description portrait;
            portrait.tile_width = 48;
            portrait.tile_height = 64;
            portrait.images.push_back(face());
            portrait.tiles = {{0, {1}}};
            lantrix_test::add_tile_set("portrait", portrait);
        });
    }

    // An arrow pointing right, filling the left half of its rows.
    static std::vector<unsigned int> arrow(unsigned int colour)
    {
        std::vector<unsigned int> pixels(16 * 16, 0xFF000000);
        for (int y = 2; y < 14; ++y)
            for (int x = 2; x < 2 + std::min(y - 2, 13 - y) * 2 + 2; ++x)
                pixels[y * 16 + x] = colour;
        return pixels;
    }

    static constexpr unsigned int border_colours[6] = {0x00C08040, 0x00A06030, 0x00FFD080,
                                                       0x00E0B060, 0x00806020, 0x00F0C070};
    static constexpr unsigned int cursor_colours[2] = {0x00FFFFFF, 0x00FFFF00};
    static constexpr unsigned int mark_colour = 0x00FF00FF;

    // A 48 by 64 face on a blue ground.
    static std::vector<unsigned int> face()
    {
        std::vector<unsigned int> pixels(48 * 64, 0x00203880);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 48; ++x) {
                const int dx = x - 24, dy = y - 28;
                if (dx * dx * 4 + dy * dy * 2 < 800)
                    pixels[y * 48 + x] = 0x00F0C090;
                if ((dy == -4 || dy == -3) && (dx == -8 || dx == -7 || dx == 7 || dx == 8))
                    pixels[y * 48 + x] = 0x00302010;
                if (dy == 8 && dx >= -6 && dx <= 6)
                    pixels[y * 48 + x] = 0x00A04030;
            }
        return pixels;
    }
};

}

#endif
