/*
 * Checks that set_window_caption, called after SDL starts and before the video mode is set, titles
 * the real X window with the version text from the data files. The test needs an X server and
 * forces SDL's x11 driver for its run. It then asks SDL for the window's X handles and reads back
 * the window title and icon title through Xlib.
 */
#include "ostrel/tessary/main/window_caption.hpp"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None, Bool) would break its templates.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/base/sdl_system.hpp"
#include "res_pack/res_packer.hpp"
#include "support/scoped_environment_variable.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;

// What the X server holds as the window's title and icon title.
std::pair<std::string, std::string> x_window_titles()
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // On failure, a pair that can never match the expected titles is returned, so the test fails
    // with a readable value.
    if (SDL_GetWMInfo(&info) != 1)
        return {"no window information", ""};
    // SDL's display lock is held around the Xlib calls and released after the fetched strings have
    // been copied and freed.
    info.info.x11.lock_func();
    char* title = nullptr;
    char* icon_title = nullptr;
    XFetchName(info.info.x11.display, info.info.x11.wmwindow, &title);
    XGetIconName(info.info.x11.display, info.info.x11.wmwindow, &icon_title);
    std::pair<std::string, std::string> titles(title ? title : "", icon_title ? icon_title : "");
    XFree(title);
    XFree(icon_title);
    info.info.x11.unlock_func();
    return titles;
}

TEST(window_caption, x_window_is_titled_with_the_version_text)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    lantrix_test::scoped_environment_variable driver("SDL_VIDEODRIVER", "x11");
    // The archive is static, so its bytes outlive the test that adds them to data_files.
    static const std::string archive = ostrel::tools::pack_memory_res_archive({{"version.txt", "1.2.3\n"}});
    ASSERT_TRUE(data_files.add_memory_archive(archive.data(), static_cast<int>(archive.size())));
    {
        testing::internal::CaptureStderr();
        sdl_system sdl;
        set_window_caption();
        ASSERT_NE(SDL_SetVideoMode(64, 48, 0, SDL_SWSURFACE), nullptr) << SDL_GetError();
        // The trailing line feed of "1.2.3\n" is gone from the title, and the icon title carries
        // no version.
        EXPECT_EQ(x_window_titles(), std::make_pair(std::string("Lantrix Saga v1.2.3"), std::string("Lantrix Saga")));
    }
    testing::internal::GetCapturedStderr();
}

}
