// The software driver, opened through the display on SDL's dummy video
// driver; pixels are read back from the video surface.
#include "pixory/software/sw_driver.hpp"

#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/display.hpp"
#include "pixory/exception.hpp"
#include "pixory/headless_video.hpp"
#include "pixory/orientation_cross_check.hpp"
#include "pixory/render_context.hpp"

namespace {

using pixory::bitmap;
using pixory::display_settings;
using pixory::render_context;
using namespace lantrix_test;

// TearDown closes the display before the base class tears down the headless video it was opened
// on.
class sw_driver : public headless_video {
protected:
    void TearDown() override
    {
        screen.close();
        headless_video::TearDown();
    }

    // Every test opens a 64 by 48 display on the software driver; scale is the zoom.
    void open(int scale = 1)
    {
        display_settings s(64, 48);
        s.driver_name = "software";
        s.scale = scale;
        screen.open(s);
    }

    pixory::display screen;
};

TEST_F(sw_driver, opens_a_window_of_the_zoomed_size)
{
    open(2);
    ASSERT_TRUE(screen.is_open());
    EXPECT_EQ(screen.get_settings().driver_name, "software");
    EXPECT_EQ(screen.get_settings().scale, 2);
    // The window is zoomed to 128 by 96 while the display still reports its unzoomed width of 64.
    EXPECT_EQ(SDL_GetVideoSurface()->w, 128);
    EXPECT_EQ(SDL_GetVideoSurface()->h, 96);
    EXPECT_EQ(screen.get_width(), 64u);
}

TEST_F(sw_driver, unavailable_driver_falls_back_to_software)
{
    // The default driver name; no OpenGL is to be had on the dummy driver.
    screen.open(display_settings(64, 48));
    ASSERT_TRUE(screen.is_open());
    EXPECT_EQ(screen.get_settings().driver_name, "software");
}

TEST_F(sw_driver, full_screen_is_asked_of_the_video_mode)
{
    // fake_video_system records each video mode request, which lets the test read the flags and
    // depth that were asked for.
    fake_video_system video;
    video.accept_first = true;
    display_settings s(64, 48);
    s.driver_name = "software";
    s.fullscreen = 1;
    screen.open(s);
    ASSERT_EQ(video.requests.size(), 1u);
    EXPECT_EQ(video.requests[0].flags & SDL_FULLSCREEN, Uint32(SDL_FULLSCREEN));
    EXPECT_EQ(video.requests[0].flags & SDL_OPENGL, 0u);
    EXPECT_EQ(video.requests[0].bpp, 32);
}

TEST_F(sw_driver, no_video_mode_fails_every_zoom)
{
    fake_video_system video;
    // With every request refused and a zoom of 2, the open makes exactly two mode requests before
    // it throws, and the display stays closed.
    video.answer_none = true;
    video.accept_listed = false;
    display_settings s(64, 48);
    s.driver_name = "software";
    s.scale = 2;
    EXPECT_THROW(screen.open(s), pixory::exception);
    EXPECT_FALSE(screen.is_open());
    EXPECT_EQ(video.requests.size(), 2u);
}

TEST_F(sw_driver, images_blend_into_the_surface)
{
    open();
    screen.fill_rect(0x00FFFFFF, nullptr);
    // The top byte is transparency: 0 opaque, FF fully transparent. After translate(2, 1) the
    // pixels land at x 2 to 4 of row 1, and the half-transparent red over white gives 128 + 127
    // red and 128 green and blue.
    const bitmap picture = from_rows({{0x00FF0000, 0xFF000000, 0x807F0000}});
    render_context c(screen);
    c.translate(2, 1);
    c.render_bitmap(picture, pixory::mode_add);
    EXPECT_EQ(surface_rows(1, 1, 5, 1), (image{{0x00FFFFFF, 0x00FF0000, 0x00FFFFFF,
                                                     0x00FF8080, 0x00FFFFFF}}));
}

TEST_F(sw_driver, alpha_and_colour_transform_0_apply)
{
    open();
    const bitmap picture = from_rows({{0x00FF0000}});
    render_context c(screen);
    c.apply_alpha(128);
    c.transform_colors(pixory::color_transform(0, 0xFFFFFF, 0), pixory::color_transform());
    c.render_bitmap(picture, pixory::mode_normal);
    // Grey 76 at alpha 128 over black: 76 * 128 / 255.
    EXPECT_EQ(surface_rows(0, 0, 1, 1), (image{{0x00262626}}));
}

TEST_F(sw_driver, rectangles_are_opaque_whatever_the_transparency_byte)
{
    open(2);
    const SDL_Rect r = {1, 1, 2, 1};
    // Coordinates are in unzoomed pixels, so at zoom 2 the 2 by 1 rectangle covers surface columns
    // 2 to 5 and rows 2 and 3; the 0x80 top byte has no effect on a fill.
    screen.fill_rect(0x80FF0000, &r);
    EXPECT_EQ(surface_rows(1, 1, 7, 4), (image{
                                            {0, 0, 0, 0, 0, 0, 0},
                                            {0, 0x00FF0000, 0x00FF0000, 0x00FF0000, 0x00FF0000, 0, 0},
                                            {0, 0x00FF0000, 0x00FF0000, 0x00FF0000, 0x00FF0000, 0, 0},
                                            {0, 0, 0, 0, 0, 0, 0},
                                        }));
}

TEST_F(sw_driver, zoom_draws_the_pixel_art_enlargement)
{
    open(2);
    const unsigned int X = 0x00FFFFFF, O = 0x00000080;
    // A 2 by 2 checkerboard drawn at (1, 2) lands at surface (2, 4); the expected 4 by 4 block is
    // not plain doubling, since the diagonals run through it as single-pixel steps.
    const bitmap picture = from_rows({{X, O}, {O, X}});
    render_context c(screen);
    c.translate(1, 2);
    c.render_bitmap(picture, pixory::mode_normal);
    EXPECT_EQ(surface_rows(2, 4, 4, 4), (image{{X, X, O, O}, {X, O, X, O}, {O, X, O, X}, {O, O, X, X}}));
}

TEST_F(sw_driver, image_is_centred_in_a_larger_video_mode)
{
    fake_video_system video;
    // The only mode offered is 100 by 60, so the 64 by 48 image is centred with borders (100 - 64)
    // / 2 = 18 and (60 - 48) / 2 = 6; pixel (0, 0) lands at (18, 6) and pixel (63, 47) at (81,
    // 53).
    video.modes = {SDL_Rect{0, 0, 100, 60}};
    open();
    ASSERT_EQ(SDL_GetVideoSurface()->w, 100);
    EXPECT_EQ(screen.get_settings().border_left, 18u);
    EXPECT_EQ(screen.get_settings().border_top, 6u);
    const bitmap picture = from_rows({{0x00ABCDEF}});
    render_context c(screen);
    c.render_bitmap(picture, pixory::mode_normal);
    const SDL_Rect r = {63, 47, 1, 1};
    screen.fill_rect(0x00123456, &r);
    // Each read starts one pixel before or ends one pixel after the drawn pixel, to show the
    // border around it stays black.
    EXPECT_EQ(surface_rows(17, 5, 2, 2), (image{{0, 0}, {0, 0x00ABCDEF}}));
    EXPECT_EQ(surface_rows(81, 53, 2, 2), (image{{0x00123456, 0}, {0, 0}}));
}

TEST_F(sw_driver, update_presents_the_frame)
{
    open();
    screen.fill_rect(0x00010203, nullptr);
    screen.update();
    // The filled colour is still on the video surface after the frame is presented.
    EXPECT_EQ(surface_rows(0, 0, 1, 1), (image{{0x00010203}}));
}

TEST_F(sw_driver, every_orientation_follows_the_point_mapping)
{
    open();
    const bitmap source = from_rows(asymmetric_image());
    for (const orientation& o : all_orientations) {
        // Refilling the whole screen each pass removes the previous orientation; the check's 16 by
        // 16 corner fits the 64 by 48 surface at zoom 1.
        screen.fill_rect(0x00ABCDEF, nullptr);
        render_context c(screen);
        orient(c, o);
        c.render_bitmap(source, pixory::mode_normal);
        EXPECT_EQ(surface_rows(0, 0, 16, 16), predicted(asymmetric_image(), o, 16, 16, 0x00ABCDEF))
            << o.name();
    }
}

}
