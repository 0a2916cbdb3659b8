/*
 * Checks the texts shown for display settings and the show_fps switch. The backend text is the
 * driver name as it stands. The target text is "window" for a fullscreen of 0 and "screen" for any
 * other value, including 7. The fps flag reads "on" only for exactly "on", and each toggle writes
 * the flipped value to the config file.
 */
#include "ostrel/tessary/display/setting_texts.hpp"

#include <gtest/gtest.h>

#include "ostrel/tessary/base/config_section.hpp"
#include "support/config_file_section.hpp"
#include "support/kept_settings.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

TEST(setting_texts, values_of_a_settings_record_table)
{
    struct row {
        const char* driver;
        int fullscreen, scale;
        unsigned int width;
        const char *target, *resolution;
    };
    const row rows[] = {
        {"opengl", 0, 1, 640, "window", "640x480"},
        {"software", 1, 2, 640, "screen", "1280x960"},
        {"sdl", 7, 3, 320, "screen", "1920x1440"},
        {"", 0, 4, 800, "window", "2560x1920"},
    };
    for (const row& r : rows) {
        // The resolution text is 640 by 480 times the scale, whatever the width. For example,
        // width 320 at scale 3 gives "1920x1440", and width 800 at scale 4 gives "2560x1920".
        pixory::display_settings settings(r.width, r.width * 3 / 4);
        settings.driver_name = r.driver;
        settings.fullscreen = r.fullscreen;
        settings.scale = r.scale;
        EXPECT_EQ(display::get_backend_text(settings), r.driver);
        EXPECT_EQ(display::get_target_text(settings), r.target);
        EXPECT_EQ(display::get_display_scale_text(settings), r.resolution);
    }
}

TEST(setting_texts, fps_switch_reads_on_only_for_on_and_writes_at_each_toggle_table)
{
    struct row {
        const char *before, *shown, *after;
    };
    // An empty value and "yes" both read as "off", so their toggle writes "on".
    const row rows[] = {{"on", "on", "off"}, {"off", "off", "on"}, {"", "off", "on"}, {"yes", "off", "on"}};
    const lantrix_test::kept_settings kept;
    for (const row& r : rows) {
        SCOPED_TRACE(r.before);
        get_config_section("display").set("show_fps", r.before);
        EXPECT_EQ(display::get_fps_flag(), r.shown);
        display::toggle_fps_flag();
        // The written line is looked for in the config file's [display] section, not only in
        // memory.
        EXPECT_NE(lantrix_test::config_file_section("display").find(std::string("show_fps=") + r.after + "\n"),
                  std::string::npos);
        EXPECT_EQ(display::get_fps_flag(), r.after);
    }
}

}
