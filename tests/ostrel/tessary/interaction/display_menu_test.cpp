/*
 * Drives the display settings menu with scripted keys on top of a fake video system and checks
 * three records after each key: the settings as configured, the settings in effect and the
 * [display] section of the config file. counting_video_system takes the place of the current video
 * system for its lifetime, counts the modes that open and can refuse one width so that a change
 * fails. run_case writes the configuration, starts the display and attaches one check to each key.
 * A table test walks confirming, refusing and falling back; a second test compares the drawn rows
 * with reference rows.
 */
#include "ostrel/tessary/interaction/display_menu.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/display_settings.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/setting_texts.hpp"
#include "ostrel/tessary/interaction/config_menu_item.hpp"
#include "ostrel/tessary/interaction/window_script.hpp"
#include "pixory/video_mode.hpp"
#include "support/add_once.hpp"
#include "support/config_file_section.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::scripted_input;

// SDL's video modes, counting those set, with one window width refused.
class counting_video_system : public pixory::video_system {
public:
    // Installing in the constructor and restoring the previous system in the destructor limit the
    // replacement to this object's scope; set_mode passes the other requests on to that previous
    // system.
    counting_video_system() : previous(pixory::set_video_system(this)) {}
    ~counting_video_system() override { pixory::set_video_system(previous); }

    SDL_Surface* set_mode(int width, int height, int bpp, Uint32 flags) override
    {
        // A refused width returns null without reaching SDL, and only modes that open are counted,
        // so modes_set counts successful openings only.
        if (width == refused_width)
            return nullptr;
        SDL_Surface* surface = previous->set_mode(width, height, bpp, flags);
        if (surface)
            ++modes_set;
        return surface;
    }
    // No larger mode to fall back on.
    SDL_Rect** list_modes(int, Uint32) override { return nullptr; }

    int modes_set = 0;
    // -1 refuses nothing, since no mode is asked with a negative width.
    int refused_width = -1;

private:
    pixory::video_system* previous;
};

// Driver, target and size, as the rows show them.
std::string shown(const pixory::display_settings& s)
{
    // For example "software window 640x480": the form of the configured and in-effect columns of
    // the table.
    return display::get_backend_text(s) + " " + display::get_target_text(s) + " " +
           display::get_display_scale_text(s);
}

// The [display] section from its four values: driver, scale, show_fps and
// target, separated by blanks.
std::string display_section(const std::string& values)
{
    // For "software 1 off full screen" this gives driver software, scale 1, show_fps off, and
    // target "full screen", which getline keeps whole after skipping the blanks in front of it.
    std::istringstream in(values);
    std::string driver, scale, show_fps, target;
    in >> driver >> scale >> show_fps;
    std::getline(in >> std::ws, target);
    return "[display]\ndriver=" + driver + "\nscale=" + scale + "\nshow_fps=" + show_fps + "\ntarget=" + target +
           "\n";
}

const int up = SDLK_UP, down = SDLK_DOWN, accept = SDLK_RETURN, cancel = SDLK_ESCAPE;

class display_menu_test : public lantrix_test::scripted_window_fixture {
protected:
    void SetUp() override
    {
        scripted_window_fixture::SetUp();
        // add_once keeps the icon file from being added again by each test of the program.
        lantrix_test::add_once("display_menu_test",
                               [] { lantrix_test::add_data_files({{"icon.bmp", lantrix_test::icon_bmp()}}); });
    }

    // What holds after an input: the settings as configured and in effect,
    // the [display] section in the file, and the video modes set since the
    // menu opened.
    struct after {
        int sym;
        const char* configured;
        const char* in_effect;
        const char* file;
        // Counts only modes set since the menu opened; run_case starts the display before counting
        // begins.
        int openings;
    };

    struct display_case {
        const char* what;
        // The scale written to the configuration and used to start the display, e.g. 2 gives
        // 1280x960 in the last case.
        int start_zoom;
        int refused_width;
        std::vector<after> inputs;
    };

    // Starts the display as configured, software in a window, with no frame
    // rate shown, and runs the menu.
    void run_case(const display_case& c)
    {
        SCOPED_TRACE(c.what);
        ConfigSection& section = get_config_section("display");
        section.set("driver", "software");
        section.set("target", "window");
        section.set("scale", std::to_string(c.start_zoom));
        section.set("show_fps", "off");
        // The display starts before the counting video system exists, so this first opening is not
        // in openings.
        display::init(lantrix_test::software_settings(c.start_zoom));
        counting_video_system video;
        video.refused_width = c.refused_width;
        std::vector<scripted_input> inputs;
        for (const after& a : c.inputs)
            inputs.push_back({a.sym, [a, &video] {
                                  EXPECT_EQ(shown(display::get_settings_records().configured), a.configured);
                                  EXPECT_EQ(shown(display::get_settings()), a.in_effect);
                                  // The records' actual settings must always match those in
                                  // effect.
                                  EXPECT_EQ(shown(display::get_settings_records().actual), a.in_effect);
                                  EXPECT_EQ(lantrix_test::config_file_section("display"), display_section(a.file));
                                  EXPECT_EQ(video.modes_set, a.openings);
                              }});
        run_inputs(
            [] {
                display::config();
                return 0;
            },
            inputs);
    }
};

// The [display] section exactly as run_case writes it, in display_section's order of driver,
// scale, show_fps and target.
const char* const start = "software 1 off window";

// Every case starts on row 0 of five: Backend, Target, the size row, Show fps, then reset. Three
// ups from row 0 wrap to row 2, the same row two downs reach. A new size or driver opens at once
// (one more mode) and is written only when the question is answered yes; a no or a cancel opens
// the old size again (a second mode) and leaves the file as it was. In "a confirmed resolution is
// saved", 1280x960 is in effect but the file keeps scale 1 until the next accept writes scale 2.
TEST_F(display_menu_test, changes_are_tried_at_once_and_kept_or_undone_table)
{
    const char* const window_640 = "software window 640x480";
    const display_case cases[] = {
        {"a confirmed resolution is saved",
         1,
         -1,
         {{down, window_640, window_640, start, 0},
          {down, window_640, window_640, start, 0},
          {accept, window_640, window_640, start, 0},
          {down, window_640, window_640, start, 0},
          {accept, "software window 1280x960", "software window 1280x960", start, 1},
          {accept, "software window 1280x960", "software window 1280x960", "software 2 off window", 1},
          {cancel, "software window 1280x960", "software window 1280x960", "software 2 off window", 1}}},
        {"no restores the previous resolution and writes nothing",
         1,
         -1,
         {{down, window_640, window_640, start, 0},
          {down, window_640, window_640, start, 0},
          {accept, window_640, window_640, start, 0},
          {down, window_640, window_640, start, 0},
          {down, window_640, window_640, start, 0},
          {accept, "software window 1920x1440", "software window 1920x1440", start, 1},
          {down, "software window 1920x1440", "software window 1920x1440", start, 1},
          {accept, window_640, window_640, start, 2},
          {cancel, window_640, window_640, start, 2}}},
        {"cancelling the question counts as no",
         1,
         -1,
         {{up, window_640, window_640, start, 0},
          {up, window_640, window_640, start, 0},
          {up, window_640, window_640, start, 0},
          {accept, window_640, window_640, start, 0},
          {up, window_640, window_640, start, 0},
          {accept, "software window 2560x1920", "software window 2560x1920", start, 1},
          {cancel, window_640, window_640, start, 2},
          {cancel, window_640, window_640, start, 2}}},
        {"cancelling the driver list neither reopens nor asks",
         1,
         -1,
         {{accept, window_640, window_640, start, 0},
          {cancel, window_640, window_640, start, 0},
          {cancel, window_640, window_640, start, 0}}},
        // The dummy video driver has no OpenGL.
        {"a driver that cannot open falls back and is saved as chosen",
         1,
         -1,
         {{accept, window_640, window_640, start, 0},
          {down, window_640, window_640, start, 0},
          {accept, "opengl window 640x480", window_640, start, 1},
          {accept, "opengl window 640x480", window_640, "opengl 1 off window", 1},
          {cancel, "opengl window 640x480", window_640, "opengl 1 off window", 1}}},
        {"the target flips and is saved",
         1,
         -1,
         {{down, window_640, window_640, start, 0},
          {accept, "software screen 640x480", "software screen 640x480", start, 1},
          {accept, "software screen 640x480", "software screen 640x480", "software 1 off full screen", 1},
          {cancel, "software screen 640x480", "software screen 640x480", "software 1 off full screen", 1}}},
        {"the frame-rate switch is written at once without asking",
         1,
         -1,
         {{up, window_640, window_640, start, 0},
          {up, window_640, window_640, start, 0},
          {accept, window_640, window_640, "software 1 on window", 0},
          {accept, window_640, window_640, start, 0},
          {cancel, window_640, window_640, start, 0}}},
        {"reset reopens the configured settings and writes nothing",
         1,
         -1,
         {{up, window_640, window_640, start, 0},
          {accept, window_640, window_640, start, 1},
          {cancel, window_640, window_640, start, 1}}},
        // Without the refused width the display would close under the menu.
        {"settings that no driver opens are given up without asking",
         2,
         640,
         {{down, "software window 1280x960", "software window 1280x960", "software 2 off window", 0},
          {down, "software window 1280x960", "software window 1280x960", "software 2 off window", 0},
          {accept, "software window 1280x960", "software window 1280x960", "software 2 off window", 0},
          {up, "software window 1280x960", "software window 1280x960", "software 2 off window", 0},
          {accept, "software window 1280x960", "software window 1280x960", "software 2 off window", 1},
          {cancel, "software window 1280x960", "software window 1280x960", "software 2 off window", 1}}},
    };
    // Stderr is captured per case: the message about failing to open must appear in the
    // refused-width case and in no other.
    for (const display_case& c : cases) {
        testing::internal::CaptureStderr();
        run_case(c);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("Unable to open the display with these settings") != std::string::npos,
                  c.refused_width > 0)
            << c.what << ": " << log;
    }
}

TEST_F(display_menu_test, rows_show_a_fall_back_in_the_colours_of_differing_values)
{
    // The configuration names opengl, but the display falls back to software, so the Backend row's
    // two values differ.
    ConfigSection& section = get_config_section("display");
    section.set("driver", "opengl");
    section.set("target", "window");
    section.set("scale", "1");
    section.set("show_fps", "off");
    pixory::display_settings asked = lantrix_test::software_settings();
    asked.driver_name = "opengl";
    // The dummy video driver has no OpenGL.
    display::init(asked);
    ASSERT_EQ(display::get_settings().driver_name, "software");

    // The menu, centred: five rows beside the cursor column, each row 512
    // pixels wide.
    const int h = 5 * row_height() + 2;
    // 528 is the 512-wide rows plus the 16-pixel cursor column; x begins past that column, on the
    // rows themselves.
    const int x = (640 - 528) / 2 + 16, y = pulldown_y(h);
    // Captures the menu's row, clears it to colour 0, draws a reference row with the same label
    // and values at distance row (the cursor stays on row 0) and compares the two.
    const auto expect_row = [x, y](int row, const char* label, const char* configured, const char* in_effect) {
        const int top = y + row * row_height();
        const auto shown = lantrix_test::screen_area(x, top, 512, row_height());
        display::draw_bar(x, top, 512, row_height(), 0);
        const config_menu_item reference(
            label, [configured] { return std::string(configured); }, [in_effect] { return std::string(in_effect); },
            {}, config_menu_item::true_function);
        reference.draw(x, top, row);
        EXPECT_EQ(lantrix_test::screen_area(x, top, 512, row_height()), shown) << label;
    };
    // F5 is bound to nothing: the menu stays as it is.
    run_inputs(
        [] {
            display::config();
            return 0;
        },
        {{SDLK_F5,
          [&] {
              expect_row(0, "Backend:", "opengl", "software");
              expect_row(1, "Target:", "window", "window");
              expect_row(3, "Show fps:", "off", "off");
          }},
         {cancel}});
}

}
