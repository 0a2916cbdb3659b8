/*
 * Checks how display settings pass between the [display] config section, pixory::display_settings
 * values and the display's three settings records. Loading replaces only the fields whose keys
 * parse, saving writes driver, scale and target to the user's config file, and toggle_full_screen
 * flips the configured target and saves it only when the display could reopen that way. Test
 * bodies that write keys which would stay in the run's file run inside
 * lantrix_test::in_fresh_process. The others rely on the fixture emptying the shared keys first.
 */
#include "ostrel/tessary/display/display_settings.hpp"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/tessary/display/display.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "pixory/display.hpp"
#include "pixory/video_mode.hpp"
#include "support/in_fresh_process.hpp"
#include "support/kept_settings.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// Reads the whole config file in binary mode, so the expected text can be compared with its "\n"
// bytes exactly; if the file cannot be opened the stream reads nothing and the result is empty.
std::string config_file_text()
{
    std::ifstream in(get_user_file("config"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The [display] keys that other tests write empty, whatever tests ran before
// in this process; the configuration and the records put back afterwards.
class display_settings : public testing::Test {
protected:
    // Runs before each test body, so a load never sees driver, scale, target or show_fps left by
    // an earlier test. Keys that are already empty are not set again.
    void SetUp() override
    {
        ConfigSection& section = get_config_section("display");
        for (const char* key : {"driver", "scale", "target", "show_fps"})
            if (!section.get(key).empty())
                section.set(key, "");
    }

private:
    // Constructed with the fixture, before SetUp empties any key, and destroyed after the test
    // body.
    const lantrix_test::kept_settings kept;
};

// The "open_gl" key, once written, would stay in the file of the run.
TEST_F(display_settings, loading_overrides_only_what_the_display_section_gives)
{
    lantrix_test::in_fresh_process([] {
        // Expected outcomes traced from the rows below. A non-empty driver wins over open_gl
        // ("software" with "on" stays "software"). With no driver, open_gl "on" gives "opengl",
        // and any other non-empty value ("off", "yes") gives "sdl". Scale is kept between 1 and 4
        // ("0" and "-3" give 1, "7" gives 4). Text that does not parse leaves the value at 2:
        // "abc", " 3" with its leading space, and the overflowing "99999999999". Target must be
        // exactly "window" or "full screen"; "Window" and "anything" leave full screen set.
        struct row {
            const char* driver;
            const char* open_gl;
            const char* scale;
            const char* target;
            const char* expected_driver;
            int expected_scale;
            int expected_fullscreen;
        };
        // Loaded over the driver "before", zoom 2 and full screen.
        const row rows[] = {
            {"", "", "", "", "before", 2, 1},
            {"software", "on", "3", "window", "software", 3, 0},
            {"", "on", "0", "full screen", "opengl", 1, 1},
            {"", "off", "7", "anything", "sdl", 4, 1},
            {"", "yes", "-3", "", "sdl", 1, 1},
            {"opengl", "", "abc", "window", "opengl", 2, 0},
            {"", "", " 3", "Window", "before", 2, 1},
            {"", "", "99999999999", "", "before", 2, 1},
        };
        ConfigSection& section = get_config_section("display");
        for (const row& r : rows) {
            section.set("driver", r.driver);
            section.set("open_gl", r.open_gl);
            section.set("scale", r.scale);
            section.set("target", r.target);
            // The 640 by 480 size is checked after loading, to show that loading never touches
            // width or height.
            pixory::display_settings settings(640, 480);
            // Each row starts from the same known values, so any field the row leaves alone shows
            // up as "before", 2 and full screen.
            settings.driver_name = "before";
            settings.scale = 2;
            settings.fullscreen = 1;
            load_display_settings(settings);
            // The streamed inputs name the row that failed.
            EXPECT_EQ(settings.driver_name, r.expected_driver) << r.driver << "|" << r.open_gl;
            EXPECT_EQ(settings.scale, r.expected_scale) << r.scale;
            EXPECT_EQ(settings.fullscreen != 0, r.expected_fullscreen != 0) << r.target;
            EXPECT_EQ(settings.width, 640u);
            EXPECT_EQ(settings.height, 480u);
        }
    });
}

// Other tests' sections, once made, stay in the file of the run.
TEST_F(display_settings, saving_writes_driver_target_and_scale_and_leaves_show_fps)
{
    lantrix_test::in_fresh_process([] {
        get_config_section("display").set("show_fps", "on");
        pixory::display_settings settings(640, 480);
        settings.driver_name = "software";
        settings.scale = 3;
        settings.fullscreen = 1;
        save_display_settings(settings);
        // Keys come out in alphabetical order with a blank line after the section. show_fps=on,
        // set before the save, is kept, fullscreen 1 is written as "full screen", and no open_gl
        // key is written.
        EXPECT_EQ(config_file_text(),
                  "[display]\ndriver=software\nscale=3\nshow_fps=on\ntarget=full screen\n\n");

        // A fullscreen of 0 is saved as the target "window".
        settings.fullscreen = 0;
        save_display_settings(settings);
        EXPECT_EQ(get_config_section("display").get("target"), "window");

        // A fresh value is loaded from what was just saved, which checks the round trip of all
        // three fields.
        pixory::display_settings loaded(640, 480);
        load_display_settings(loaded);
        EXPECT_EQ(loaded.driver_name, "software");
        EXPECT_EQ(loaded.scale, 3);
        EXPECT_EQ(loaded.fullscreen, 0);
    });
}

// All three records are compared with the same defaults, so before any init the configured, saved
// and actual settings agree.
TEST_F(display_settings, the_records_start_as_a_640_by_480_window_at_zoom_1_with_opengl)
{
    const display::settings_records& records = display::get_settings_records();
    for (const pixory::display_settings* s : {&records.configured, &records.saved, &records.actual}) {
        EXPECT_EQ(s->width, 640u);
        EXPECT_EQ(s->height, 480u);
        EXPECT_EQ(s->scale, 1);
        EXPECT_EQ(s->driver_name, "opengl");
        EXPECT_EQ(s->fullscreen, 0);
    }
}

TEST_F(display_settings, alt_return_switches_the_configured_target_and_saves_it)
{
    sdl_system sdl;
    pixory::display the_display;
    lantrix_test::add_data_files({{"icon.bmp", lantrix_test::icon_bmp()}});
    ConfigSection& section = get_config_section("display");
    section.set("driver", "software");
    // Start-up opens full screen while the records still hold a window.
    pixory::display_settings start = lantrix_test::software_settings();
    start.fullscreen = 1;
    display::init(start);

    // The toggle works from records.configured, not from the open display. The display is already
    // full screen, but the configured window becomes full screen, and the display stays at
    // fullscreen 1.
    display::toggle_full_screen();
    const display::settings_records& records = display::get_settings_records();
    EXPECT_EQ(records.configured.fullscreen, 1);
    EXPECT_EQ(the_display.get_settings().fullscreen, 1);
    EXPECT_EQ(section.get("target"), "full screen");
    EXPECT_EQ(section.get("driver"), "software");
    // The section's scale was emptied by SetUp, so "1" shows that the save rewrites driver and
    // scale alongside target.
    EXPECT_EQ(section.get("scale"), "1");
    EXPECT_EQ(records.saved.fullscreen, 1);

    // A second toggle goes back to a window, and both the section and the saved record follow.
    display::toggle_full_screen();
    EXPECT_EQ(records.configured.fullscreen, 0);
    EXPECT_EQ(the_display.get_settings().fullscreen, 0);
    EXPECT_EQ(section.get("target"), "window");
    EXPECT_EQ(records.saved.fullscreen, 0);
}

// SDL's video modes with every full-screen one refused.
class windows_only : public pixory::video_system {
public:
    // Installs this object as pixory's video system and keeps the one it replaced. The destructor
    // puts that one back, so nested instances must be destroyed in reverse order.
    windows_only() : previous(pixory::set_video_system(this)) {}
    ~windows_only() override { pixory::set_video_system(previous); }

    SDL_Surface* set_mode(int width, int height, int bpp, Uint32 flags) override
    {
        // Any request with SDL_FULLSCREEN fails with nullptr; windowed requests go to the previous
        // system unchanged.
        return flags & SDL_FULLSCREEN ? nullptr : previous->set_mode(width, height, bpp, flags);
    }
    // Reports no usable modes for every format and flag set.
    SDL_Rect** list_modes(int, Uint32) override { return nullptr; }

private:
    pixory::video_system* previous;
};

TEST_F(display_settings, alt_return_to_a_target_no_mode_shows_keeps_the_window_and_the_file)
{
    sdl_system sdl;
    pixory::display the_display;
    lantrix_test::add_data_files({{"icon.bmp", lantrix_test::icon_bmp()}});
    ConfigSection& section = get_config_section("display");
    section.set("driver", "software");
    section.set("target", "window");
    section.set("scale", "2");
    // Opens a window at zoom 2 under the normal video system.
    display::init(lantrix_test::software_settings(2));
    // Snapshot taken after init, so only a write made by the toggle would change it.
    const std::string file_before = config_file_text();

    // Installed after init, so only the toggle's full-screen attempt is refused.
    windows_only video;
    testing::internal::CaptureStderr();
    display::toggle_full_screen();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Unable to open the display with these settings; the previous ones are kept.\n");
    // The display keeps its window and zoom 2, the file stays byte for byte the same, and neither
    // record switches to full screen.
    EXPECT_EQ(the_display.get_settings().fullscreen, 0);
    EXPECT_EQ(the_display.get_settings().scale, 2);
    EXPECT_EQ(config_file_text(), file_before);
    const display::settings_records& records = display::get_settings_records();
    EXPECT_EQ(records.configured.fullscreen, 0);
    EXPECT_EQ(records.saved.fullscreen, 0);
}

}
