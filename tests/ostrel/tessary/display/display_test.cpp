/*
 * Checks display::init against a live pixory::display. It opens with the given settings and
 * reports the zoom and empty driver details. A missing icon stops the first opening, an icon that
 * is not a valid BMP is logged until an opening succeeds, and init asserts when no display object
 * exists. no_video_modes is installed while it lives and makes every mode request fail.
 */
#include "ostrel/tessary/display/display.hpp"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "ostrel/util/exception.hpp"
#include "pixory/display.hpp"
#include "pixory/exception.hpp"
#include "pixory/video_mode.hpp"
#include "support/in_fresh_process.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::icon_bmp;
using lantrix_test::software_settings;

// Searched for as a substring of the captured standard error.
const std::string undecodable_icon_message = "Unable to decode window icon 'icon.bmp'";

// A video system on which no mode can be set.
class no_video_modes : public pixory::video_system {
public:
    no_video_modes() : previous(pixory::set_video_system(this)) {}
    ~no_video_modes() override { pixory::set_video_system(previous); }
    SDL_Surface* set_mode(int, int, int, Uint32) override { return nullptr; }
    SDL_Rect** list_modes(int, Uint32) override { return nullptr; }

private:
    pixory::video_system* previous;
};

// The text that an action writes to standard error, where log_error writes
// too.
template <typename F>
std::string logged_by(F action)
{
    // Only output written during the action is captured and returned.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

class display_init : public testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the display is torn down
    // before the SDL system.
    sdl_system sdl;
    pixory::display the_display;
};

TEST_F(display_init, opens_the_display_with_the_settings_and_reports_the_zoom)
{
    lantrix_test::add_data_files({{"icon.bmp", icon_bmp()}});
    display::init(software_settings(2));
    EXPECT_TRUE(the_display.is_open());
    EXPECT_EQ(display::get_scale(), 2);
    // The video surface has the zoomed size: 1280 pixels wide at zoom 2.
    EXPECT_EQ(SDL_GetVideoSurface()->w, 1280);
    // Reopening on an already open display with zoom 1 updates the reported scale.
    display::init(software_settings(1));
    EXPECT_EQ(display::get_scale(), 1);
    EXPECT_EQ(display::get_details(), "");
    // These calls run on the open display without closing it.
    display::show_back_buffer();
    display::restore();
    display::capture_screenshot();
    EXPECT_TRUE(the_display.is_open());
}

// Other tests add a good "icon.bmp" for the rest of the run: the icon tests
// run where no data files were added before.
TEST_F(display_init, a_missing_icon_stops_the_first_opening)
{
    lantrix_test::in_fresh_process([this] {
        // With no icon.bmp added in this process, the first opening throws file_not_found.
        EXPECT_THROW(display::init(software_settings()), ostrel::file_not_found);
        EXPECT_FALSE(the_display.is_open());
    });
}

TEST_F(display_init, an_icon_that_is_no_bmp_is_logged_once_and_the_window_opens_without_it)
{
    lantrix_test::in_fresh_process([this] {
        lantrix_test::add_data_files({{"icon.bmp", "BM but not really a bitmap"}});
        // An opening that fails leaves the icon to be set at the next one.
        EXPECT_NE(logged_by([] {
                      no_video_modes refused;
                      // The opening fails with pixory::exception, but the icon message is still
                      // written.
                      EXPECT_THROW(display::init(software_settings()), pixory::exception);
                  }).find(undecodable_icon_message),
                  std::string::npos);
        EXPECT_NE(logged_by([] { display::init(software_settings()); }).find(undecodable_icon_message),
                  std::string::npos);
        EXPECT_TRUE(the_display.is_open());
        // Once an opening has succeeded, reopening writes nothing to standard error.
        EXPECT_EQ(logged_by([] { display::init(software_settings()); }), "");
    });
}

TEST(display_init_death, needs_the_display_object)
{
    // The block runs in a child process that has an SDL system but no pixory::display object; the
    // text of the failed assertion must appear in its output.
    EXPECT_DEATH(
        {
            lantrix_test::add_data_files({{"icon.bmp", icon_bmp()}});
            sdl_system sdl;
            display::init(software_settings());
        },
        "failed assertion `p'");
}

}
