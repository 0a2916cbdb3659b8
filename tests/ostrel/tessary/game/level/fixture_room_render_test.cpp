// Renders the fixture room under the software driver into
// "fixture_room.bmp" in the test's working folder (the build's tests
// folder), for a reviewer to look at.

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_room.hpp"
#include "ostrel/tessary/display/software_screen.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::screen_pixel;
using fixture_room_on_screen = lantrix_test::software_screen;

TEST_F(fixture_room_on_screen, renders_its_layers_into_an_image)
{
    const boost::shared_ptr<Level> room = lantrix_test::fixture_room();
    lantrix_test::draw_layers(*room, {160 * 256, 0, 40, 128});
    ASSERT_EQ(SDL_SaveBMP(SDL_GetVideoSurface(), "fixture_room.bmp"), 0) << SDL_GetError();
    // The sky shows through the empty cells of the keep, the stone floor
    // is drawn, the mist lies over it half transparent.
    EXPECT_EQ(screen_pixel(100, 10), 0x102060u);
    EXPECT_EQ(screen_pixel(100, 13 * 32 + 10), 0x808088u);
    EXPECT_NE(screen_pixel(100, 12 * 32 + 10), 0x102060u + 0x080810u * 6);
}

}
