#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/base/sdl_system.hpp"
#include "ostrel/tessary/display/bitmap.hpp"
#include "ostrel/tessary/display/gl_screen.hpp"
#include "ostrel/tessary/display/showcase_scene.hpp"
#include "ostrel/tessary/display/software_screen.hpp"
#include "pixory/display.hpp"
#include "support/keep_gl_driver_loaded.hpp"
#include "support/scoped_environment_variable.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::draw_showcase_scene;
using lantrix_test::screen_area;
using lantrix_test::software_settings;
using area = std::vector<std::vector<unsigned int>>;

pixory::display_settings opengl_settings()
{
    pixory::display_settings s = software_settings();
    s.driver_name = "opengl";
    return s;
}

// Whether every channel of a and b is within 4 of the other. The software
// driver truncates each term of a colour matrix on its own, so
// with grey levels and added colour (up to four truncated terms) it comes out
// up to 4 below OpenGL's sums.
bool close(unsigned int a, unsigned int b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d < -4 || d > 4)
            return false;
    }
    return true;
}

class showcase : public testing::Test {
protected:
    static void SetUpTestSuite() { lantrix_test::add_showcase_fonts(); }
};

// Leaves "drawing_showcase_software.bmp" in the test's working folder (the
// build's tests folder) for a reviewer to look at.
TEST_F(showcase, software_screenshot_of_sprites_and_fonts)
{
    sdl_system sdl;
    pixory::display screen;
    screen.open(software_settings());
    draw_showcase_scene();
    const std::string path = "drawing_showcase_software.bmp";
    ASSERT_EQ(SDL_SaveBMP(SDL_GetVideoSurface(), path.c_str()), 0) << SDL_GetError();
    RecordProperty("screenshot", boost::filesystem::absolute(path).string());
    // The file holds the frame as drawn.
    SDL_Surface* shot = SDL_LoadBMP(path.c_str());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 640);
    ASSERT_EQ(shot->h, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(lantrix_test::surface_pixel(shot, x, y), lantrix_test::screen_pixel(x, y)) << x << " " << y;
    SDL_FreeSurface(shot);
    // The gems' white marks: in the top-left corner, mirrored to the
    // top-right, turned to the top-right.
    EXPECT_EQ(lantrix_test::screen_pixel(24, 30), 0xFFFFFFu);
    EXPECT_EQ(lantrix_test::screen_pixel(24 + 76 + 15, 30), 0xFFFFFFu);
    EXPECT_EQ(lantrix_test::screen_pixel(24 + 4 * 76 + 23, 30), 0xFFFFFFu);
}

// The same scenes through the "opengl" driver, under an X server.
class opengl_showcase : public showcase {
protected:
    void SetUp() override
    {
        const std::string why = lantrix_test::opengl_unavailable();
        if (!why.empty())
            GTEST_SKIP() << why;
        x11.emplace("SDL_VIDEODRIVER", "x11");
        sdl.emplace();
        screen.emplace();
    }

    void open_opengl()
    {
        screen->open(opengl_settings());
        lantrix_test::keep_gl_driver_loaded();
        ASSERT_EQ(screen->get_settings().driver_name, "opengl");
    }

    // SDL's X11 video driver in place of the dummy one the tests run with.
    std::optional<lantrix_test::scoped_environment_variable> x11;
    std::optional<sdl_system> sdl;
    std::optional<pixory::display> screen;
};

TEST_F(opengl_showcase, draws_the_scene_as_the_software_driver_does)
{
    screen->open(software_settings());
    draw_showcase_scene();
    const area software = screen_area(0, 0, 640, 480);

    open_opengl();
    draw_showcase_scene();
    const area opengl = lantrix_test::gl_frame(640, 480);
    screen->update();
    EXPECT_TRUE(lantrix_test::save_bmp(opengl, "drawing_showcase_opengl.bmp"));

    // The software driver draws additive images as normal ones: the row of
    // bars that holds them is left out.
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((y < 400 || y >= 460) && !close(software[y][x], opengl[y][x])) {
                if (++differing <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << std::hex << " software "
                                  << software[y][x] << " opengl " << opengl[y][x];
            }
    EXPECT_EQ(differing, 0);
}

TEST_F(opengl_showcase, additive_images_add_to_what_is_beneath)
{
    open_opengl();
    struct row {
        unsigned int under;
        unsigned int pixel;
        unsigned char alpha;
        unsigned int expected;
    };
    const row rows[] = {
        {0x404040, 0x00303030, 255, 0x707070},
        {0xC08040, 0x00808080, 255, 0xFFFFC0},
        {0x101010, 0x00FFFFFF, 128, 0x909090},
        {0x204060, 0xFF000000, 255, 0x204060},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        display::draw_bar(i, 0, 1, 1, rows[i].under);
        pixory::bitmap one(1, 1);
        one[0][0] = rows[i].pixel;
        bitmap(one).draw(i, 0, draw_additive, rows[i].alpha);
    }
    const area drawn = lantrix_test::gl_frame(int(std::size(rows)), 1);
    for (int i = 0; i < int(std::size(rows)); ++i)
        EXPECT_TRUE(close(drawn[0][i], rows[i].expected))
            << std::hex << drawn[0][i] << " for " << rows[i].expected;
}

}
